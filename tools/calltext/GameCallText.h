#pragma once

#include "GameWindows.h"
#include "StoreCallText.h"

#include <array>
#include <string>
#include <vector>

// The one-line form of the engine's calls into the windows (see StoreCallText.h): an item list
// entry is written "name [kind:number]", the entries of a list are joined by " | ", a font group
// is "charset colour size name [styles] panel colour" and map colours are the five colours in
// decimal.
namespace vesk::calltext {

std::string Text(ItemListBox box);
std::string Text(const ItemListEntry& entry);
std::string Text(const TMapColours& colours);
std::string Text(const GameFontGroup& group);
std::string Text(const std::vector<ItemListEntry>& entries);
std::string Text(const std::array<bool, 10>& enabled);

// The engine's windows as text, on top of the store's (see StoreCallTextWindows): every call
// that shows or changes something writes its one-line form to WriteCall and does nothing else.
// Measuring the map colours answers them as given; the conversation window, shown modally,
// closes through its frame (not with OK), the game-over dialog with Exit. The queries are left to
// the class that derives, which overrides a call where it answers or acts and calls this one to
// write the line.
class GameCallTextWindows : public StoreCallTextWindows<GameWindows> {
public:
    // ----- Main window -----

    void SetPrompt(const std::string& text) override { WriteCall("SetPrompt: " + text); }
    void SetCommandHistory(const std::vector<std::string>& commands) override {
        WriteCall("SetCommandHistory: " + Joined(commands));
    }
    void SetItemList(ItemListBox box, const std::vector<ItemListEntry>& entries) override {
        WriteCall("SetItemList " + Text(box) + ": " + Text(entries));
    }
    void SetCompassButtons(const std::array<bool, 10>& enabled) override {
        WriteCall("SetCompassButtons " + Text(enabled));
    }
    void LoadNarrative(const NarrativeLines& lines) override {
        WriteCall("LoadNarrative: " + Joined({lines.begin(), lines.end()}));
    }
    void ApplyNarrativeStyle(int style) override {
        WriteCall("ApplyNarrativeStyle " + std::to_string(style));
    }
    void ApplyGameFonts(const GameFontGroup& conversation, const GameFontGroup& notesAndChoices,
                        const GameFontGroup& pages) override {
        WriteCall("ApplyGameFonts: " +
                  Joined({Text(conversation), Text(notesAndChoices), Text(pages)}));
    }
    void SetToolsMenuVisible(bool visible) override {
        WriteCall("SetToolsMenuVisible " + Text(visible));
    }
    void SetGameHelpMenu(const std::string& helpFile) override {
        WriteCall("SetGameHelpMenu: " + helpFile);
    }
    void SetGameWebsiteMenu(const std::string& address) override {
        WriteCall("SetGameWebsiteMenu: " + address);
    }
    void SetAboutText(const std::string& text) override { WriteCall("SetAboutText: " + text); }
    void ResetGameViews() override { WriteCall("ResetGameViews"); }
    void AddTranscriptLine(const std::string& text) override {
        WriteCall("AddTranscriptLine: " + text);
    }

    // ----- Leaving the running game -----

    void StartNewGame() override { WriteCall("StartNewGame"); }
    void ShowStartScreen() override { WriteCall("ShowStartScreen"); }

    // ----- Sounds -----

    void PlayWave(const std::string& name) override { WriteCall("PlayWave: " + name); }

    // ----- Map -----

    void SetupAllMapLevels() override { WriteCall("SetupAllMapLevels"); }
    TMapColours MeasureMapColours(const TMapColours& colours) override {
        WriteCall("MeasureMapColours " + Text(colours));
        return colours;
    }
    void SetMapLevelTabVisible(int level, bool visible) override {
        WriteCall("SetMapLevelTabVisible " + std::to_string(level) + " " + Text(visible));
    }
    void DrawRoom(int room) override { WriteCall("DrawRoom " + std::to_string(room)); }
    void RedrawMapLevel(int level) override {
        WriteCall("RedrawMapLevel " + std::to_string(level));
    }
    void ToggleMapSelection() override { WriteCall("ToggleMapSelection"); }
    void SelectCurrentRoom() override { WriteCall("SelectCurrentRoom"); }

    // ----- Conversation window -----

    void SetConversationCaption(const std::string& caption) override {
        WriteCall("SetConversationCaption: " + caption);
    }
    void ShowConversationSpeaker(bool visible) override {
        WriteCall("ShowConversationSpeaker " + Text(visible));
    }
    void SetConversationName(const std::string& name) override {
        WriteCall("SetConversationName: " + name);
    }
    void ShowAttitude(int attitude) override {
        WriteCall("ShowAttitude " + std::to_string(attitude));
    }
    void HideAttitude() override { WriteCall("HideAttitude"); }
    void ClearConversation() override { WriteCall("ClearConversation"); }
    void AddConversationLine(const std::string& html, bool highlight) override {
        WriteCall(std::string("AddConversationLine") + (highlight ? " highlighted" : "") + ": " +
                  html);
    }
    void HideChoices() override { WriteCall("HideChoices"); }
    void ShowChoices(const std::vector<std::string>& lines) override {
        WriteCall("ShowChoices: " + Joined(lines));
    }
    bool RunConversation() override {
        WriteCall("RunConversation");
        return false;
    }
    void CloseConversation() override { WriteCall("CloseConversation"); }

    // ----- Cut scene and game over -----

    void RunCutScene(const std::string& caption, const std::string& html) override {
        WriteCall("RunCutScene: " + Joined({caption, html}));
    }
    GameOverChoice RunGameOver() override {
        WriteCall("RunGameOver");
        return GameOverChoice::Exit;
    }

    // ----- Testing views -----

    void FillNameList(TNameListNumber list) override {
        WriteCall("FillNameList " + std::to_string(list));
    }
    void BuildItemTree() override { WriteCall("BuildItemTree"); }
    void HideItemList() override { WriteCall("HideItemList"); }
    void BuildProcedureTree() override { WriteCall("BuildProcedureTree"); }
    void RunStepDebugger() override { WriteCall("RunStepDebugger"); }
};

} // namespace vesk::calltext
