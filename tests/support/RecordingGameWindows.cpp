#include "RecordingGameWindows.h"

#include "conversation/ChoiceLinks.h"

#include <sstream>
#include <stdexcept>

namespace vesk::fixture {

namespace {

std::string joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) {
        if (!text.empty())
            text += " | ";
        text += item;
    }
    return text;
}

std::string text(bool value) {
    return value ? "true" : "false";
}

std::string text(ItemListBox box) {
    return box == ItemListBox::Environment ? "Environment" : "Inventory";
}

std::string text(const ItemListEntry& entry) {
    return entry.Name + " [" + std::to_string(entry.Thing.Kind) + ":" +
           std::to_string(entry.Thing.Number) + "]";
}

std::string text(const TMapColours& colours) {
    std::ostringstream out;
    out << colours.Background << " " << colours.Pen << " " << colours.Fill << " " << colours.Text
        << " " << colours.Highlight;
    return out.str();
}

std::string text(const GameFontGroup& group) {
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

template <typename T> T takeFirst(std::deque<T>& queue, const char* what) {
    if (queue.empty())
        throw std::logic_error(std::string("No scripted answer for ") + what);
    T first = std::move(queue.front());
    queue.pop_front();
    return first;
}

} // namespace

void RecordingGameWindows::SetPrompt(const std::string& message) {
    record("SetPrompt: " + message);
}

void RecordingGameWindows::SetCommandHistory(const std::vector<std::string>& commands) {
    record("SetCommandHistory: " + joined(commands));
}

void RecordingGameWindows::SetItemList(ItemListBox box, const std::vector<ItemListEntry>& entries) {
    std::vector<std::string> names;
    for (const ItemListEntry& entry : entries)
        names.push_back(text(entry));
    record("SetItemList " + text(box) + ": " + joined(names));
}

std::string RecordingGameWindows::ItemListHint(ItemListBox box) {
    return box == ItemListBox::Environment ? "Environment" : "Inventory";
}

void RecordingGameWindows::SetCompassButtons(const std::array<bool, 10>& enabled) {
    std::string pattern;
    for (bool on : enabled)
        pattern += on ? '1' : '0';
    record("SetCompassButtons " + pattern);
}

void RecordingGameWindows::LoadNarrative(const std::vector<std::string>& lines) {
    record("LoadNarrative: " + joined(lines));
}

void RecordingGameWindows::ApplyNarrativeStyle(int style) {
    record("ApplyNarrativeStyle " + std::to_string(style));
}

void RecordingGameWindows::ApplyGameFonts(const GameFontGroup& conversation,
                                          const GameFontGroup& notesAndChoices,
                                          const GameFontGroup& pages) {
    record("ApplyGameFonts: " + joined({text(conversation), text(notesAndChoices), text(pages)}));
}

void RecordingGameWindows::SetToolsMenuVisible(bool visible) {
    record("SetToolsMenuVisible " + text(visible));
}

void RecordingGameWindows::SetGameHelpMenu(const std::string& helpFile) {
    record("SetGameHelpMenu: " + helpFile);
}

void RecordingGameWindows::SetGameWebsiteMenu(const std::string& address) {
    record("SetGameWebsiteMenu: " + address);
}

void RecordingGameWindows::SetAboutText(const std::string& message) {
    record("SetAboutText: " + message);
}

void RecordingGameWindows::ResetGameViews() {
    record("ResetGameViews");
}

void RecordingGameWindows::AddTranscriptLine(const std::string& message) {
    record("AddTranscriptLine: " + message);
}

void RecordingGameWindows::StartNewGame() {
    record("StartNewGame");
    if (onStartNewGame)
        onStartNewGame();
}

void RecordingGameWindows::ShowStartScreen() {
    record("ShowStartScreen");
    if (onShowStartScreen)
        onShowStartScreen();
}

WaveList& RecordingGameWindows::Waves() {
    return waves;
}

void RecordingGameWindows::PlayWave(const std::string& name) {
    record("PlayWave: " + name);
}

void RecordingGameWindows::SetupAllMapLevels() {
    record("SetupAllMapLevels");
}

TMapColours RecordingGameWindows::MeasureMapColours(const TMapColours& colours) {
    record("MeasureMapColours " + text(colours));
    return colours;
}

bool RecordingGameWindows::IsMapLevelTabVisible(int level) {
    return visibleLevelTabs.contains(level);
}

void RecordingGameWindows::SetMapLevelTabVisible(int level, bool visible) {
    record("SetMapLevelTabVisible " + std::to_string(level) + " " + text(visible));
    if (visible)
        visibleLevelTabs.insert(level);
    else
        visibleLevelTabs.erase(level);
}

void RecordingGameWindows::DrawRoom(int room) {
    record("DrawRoom " + std::to_string(room));
}

void RecordingGameWindows::RedrawMapLevel(int level) {
    record("RedrawMapLevel " + std::to_string(level));
}

void RecordingGameWindows::ToggleMapSelection() {
    record("ToggleMapSelection");
}

void RecordingGameWindows::SelectCurrentRoom() {
    record("SelectCurrentRoom");
}

bool RecordingGameWindows::IsMapPageActive() {
    return mapPageActive;
}

bool RecordingGameWindows::IsMapLocked() {
    return mapLocked;
}

void RecordingGameWindows::SetConversationCaption(const std::string& caption) {
    record("SetConversationCaption: " + caption);
}

void RecordingGameWindows::ShowConversationSpeaker(bool visible) {
    record("ShowConversationSpeaker " + text(visible));
}

void RecordingGameWindows::SetConversationName(const std::string& name) {
    record("SetConversationName: " + name);
}

void RecordingGameWindows::ShowAttitude(int attitude) {
    record("ShowAttitude " + std::to_string(attitude));
}

void RecordingGameWindows::HideAttitude() {
    record("HideAttitude");
}

void RecordingGameWindows::ClearConversation() {
    record("ClearConversation");
}

void RecordingGameWindows::AddConversationLine(const std::string& html, bool highlight) {
    record(std::string("AddConversationLine") + (highlight ? " highlighted" : "") + ": " + html);
}

void RecordingGameWindows::HideChoices() {
    record("HideChoices");
}

void RecordingGameWindows::ShowChoices(const std::vector<std::string>& lines) {
    record("ShowChoices: " + joined(lines));
}

bool RecordingGameWindows::RunConversation() {
    record("RunConversation");
    std::function<void()> script = takeFirst(conversationScripts, "the conversation window");
    conversationClosedWithOk_ = false;
    conversationShowing_ = true;
    try {
        script();
    } catch (...) {
        conversationShowing_ = false;
        throw;
    }
    conversationShowing_ = false;
    bool closedWithOk = conversationClosedWithOk_;
    conversationClosedWithOk_ = false;
    return closedWithOk;
}

void RecordingGameWindows::clickChoiceLink(const std::string& address) {
    if (!conversationShowing_ || conversationClosedWithOk_)
        throw std::logic_error("Link " + address + " clicked without a conversation window");
    if (engine == nullptr)
        throw std::logic_error("Link " + address + " clicked without an engine");
    record("ClickChoiceLink: " + address);
    ClickChoiceLink(*engine, address);
}

void RecordingGameWindows::queueConversationClicks(std::vector<std::string> addresses) {
    conversationScripts.push_back([this, addresses = std::move(addresses)] {
        for (const std::string& address : addresses)
            clickChoiceLink(address);
    });
}

void RecordingGameWindows::CloseConversation() {
    record("CloseConversation");
    conversationClosedWithOk_ = true;
}

void RecordingGameWindows::RunCutScene(const std::string& caption, const std::string& html) {
    record("RunCutScene: " + joined({caption, html}));
}

GameOverChoice RecordingGameWindows::RunGameOver() {
    record("RunGameOver");
    return takeFirst(gameOverChoices, "the game-over dialog");
}

void RecordingGameWindows::FillNameList(int list) {
    record("FillNameList " + std::to_string(list));
}

void RecordingGameWindows::BuildItemTree() {
    record("BuildItemTree");
}

void RecordingGameWindows::HideItemList() {
    record("HideItemList");
}

bool RecordingGameWindows::IsViewProceduresChecked() {
    return viewProceduresChecked;
}

bool RecordingGameWindows::IsDebugAutoProcsChecked() {
    return debugAutoProcsChecked;
}

void RecordingGameWindows::BuildProcedureTree() {
    record("BuildProcedureTree");
    if (onBuildProcedureTree)
        onBuildProcedureTree();
}

void RecordingGameWindows::RunStepDebugger() {
    record("RunStepDebugger");
    std::function<void()> script = takeFirst(debuggerScripts, "the step debugger");
    script();
}

} // namespace vesk::fixture
