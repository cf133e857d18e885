#include "GameCallText.h"

#include <sstream>

namespace vesk::calltext {

std::string Text(ItemListBox box) {
    return box == ItemListBox::Environment ? "Environment" : "Inventory";
}

std::string Text(const ItemListEntry& entry) {
    return entry.Name + " [" + std::to_string(entry.Thing.Kind) + ":" +
           std::to_string(entry.Thing.Number) + "]";
}

std::string Text(const TMapColours& colours) {
    std::ostringstream out;
    out << colours.Background << " " << colours.Pen << " " << colours.Fill << " " << colours.Text
        << " " << colours.Highlight;
    return out.str();
}

std::string Text(const GameFontGroup& group) {
    std::string styles;
    if (group.Styles.Bold)
        styles += "B";
    if (group.Styles.Italic)
        styles += "I";
    if (group.Styles.Underline)
        styles += "U";
    if (group.Styles.StrikeOut)
        styles += "S";
    return std::to_string(group.Charset) + " " + std::to_string(group.TextColour) + " " +
           std::to_string(group.Size) + " " + group.FontName + " [" + styles + "] " +
           std::to_string(group.PanelColour);
}

std::string SetPrompt(const std::string& text) {
    return "SetPrompt: " + text;
}

std::string SetCommandHistory(const std::vector<std::string>& commands) {
    return "SetCommandHistory: " + Joined(commands);
}

std::string SetItemList(ItemListBox box, const std::vector<ItemListEntry>& entries) {
    std::vector<std::string> names;
    for (const ItemListEntry& entry : entries)
        names.push_back(Text(entry));
    return "SetItemList " + Text(box) + ": " + Joined(names);
}

std::string SetCompassButtons(const std::array<bool, 10>& enabled) {
    std::string pattern;
    for (bool on : enabled)
        pattern += on ? '1' : '0';
    return "SetCompassButtons " + pattern;
}

std::string LoadNarrative(const std::vector<std::string>& lines) {
    return "LoadNarrative: " + Joined(lines);
}

std::string ApplyNarrativeStyle(int style) {
    return "ApplyNarrativeStyle " + std::to_string(style);
}

std::string ApplyGameFonts(const GameFontGroup& conversation, const GameFontGroup& notesAndChoices,
                           const GameFontGroup& pages) {
    return "ApplyGameFonts: " + Joined({Text(conversation), Text(notesAndChoices), Text(pages)});
}

std::string SetToolsMenuVisible(bool visible) {
    return "SetToolsMenuVisible " + Text(visible);
}

std::string SetGameHelpMenu(const std::string& helpFile) {
    return "SetGameHelpMenu: " + helpFile;
}

std::string SetGameWebsiteMenu(const std::string& address) {
    return "SetGameWebsiteMenu: " + address;
}

std::string SetAboutText(const std::string& text) {
    return "SetAboutText: " + text;
}

std::string ResetGameViews() {
    return "ResetGameViews";
}

std::string AddTranscriptLine(const std::string& text) {
    return "AddTranscriptLine: " + text;
}

std::string StartNewGame() {
    return "StartNewGame";
}

std::string ShowStartScreen() {
    return "ShowStartScreen";
}

std::string PlayWave(const std::string& name) {
    return "PlayWave: " + name;
}

std::string SetupAllMapLevels() {
    return "SetupAllMapLevels";
}

std::string MeasureMapColours(const TMapColours& colours) {
    return "MeasureMapColours " + Text(colours);
}

std::string SetMapLevelTabVisible(int level, bool visible) {
    return "SetMapLevelTabVisible " + std::to_string(level) + " " + Text(visible);
}

std::string DrawRoom(int room) {
    return "DrawRoom " + std::to_string(room);
}

std::string RedrawMapLevel(int level) {
    return "RedrawMapLevel " + std::to_string(level);
}

std::string ToggleMapSelection() {
    return "ToggleMapSelection";
}

std::string SelectCurrentRoom() {
    return "SelectCurrentRoom";
}

std::string SetConversationCaption(const std::string& caption) {
    return "SetConversationCaption: " + caption;
}

std::string ShowConversationSpeaker(bool visible) {
    return "ShowConversationSpeaker " + Text(visible);
}

std::string SetConversationName(const std::string& name) {
    return "SetConversationName: " + name;
}

std::string ShowAttitude(int attitude) {
    return "ShowAttitude " + std::to_string(attitude);
}

std::string HideAttitude() {
    return "HideAttitude";
}

std::string ClearConversation() {
    return "ClearConversation";
}

std::string AddConversationLine(const std::string& html, bool highlight) {
    return std::string("AddConversationLine") + (highlight ? " highlighted" : "") + ": " + html;
}

std::string HideChoices() {
    return "HideChoices";
}

std::string ShowChoices(const std::vector<std::string>& lines) {
    return "ShowChoices: " + Joined(lines);
}

std::string RunConversation() {
    return "RunConversation";
}

std::string CloseConversation() {
    return "CloseConversation";
}

std::string RunCutScene(const std::string& caption, const std::string& html) {
    return "RunCutScene: " + Joined({caption, html});
}

std::string RunGameOver() {
    return "RunGameOver";
}

std::string FillNameList(int list) {
    return "FillNameList " + std::to_string(list);
}

std::string BuildItemTree() {
    return "BuildItemTree";
}

std::string HideItemList() {
    return "HideItemList";
}

std::string BuildProcedureTree() {
    return "BuildProcedureTree";
}

std::string RunStepDebugger() {
    return "RunStepDebugger";
}

} // namespace vesk::calltext
