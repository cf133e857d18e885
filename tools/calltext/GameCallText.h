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

std::string SetPrompt(const std::string& text);
std::string SetCommandHistory(const std::vector<std::string>& commands);
std::string SetItemList(ItemListBox box, const std::vector<ItemListEntry>& entries);
std::string SetCompassButtons(const std::array<bool, 10>& enabled);
std::string LoadNarrative(const std::vector<std::string>& lines);
std::string ApplyNarrativeStyle(int style);
std::string ApplyGameFonts(const GameFontGroup& conversation, const GameFontGroup& notesAndChoices,
                           const GameFontGroup& pages);
std::string SetToolsMenuVisible(bool visible);
std::string SetGameHelpMenu(const std::string& helpFile);
std::string SetGameWebsiteMenu(const std::string& address);
std::string SetAboutText(const std::string& text);
std::string ResetGameViews();
std::string AddTranscriptLine(const std::string& text);
std::string StartNewGame();
std::string ShowStartScreen();
std::string PlayWave(const std::string& name);
std::string SetupAllMapLevels();
std::string MeasureMapColours(const TMapColours& colours);
std::string SetMapLevelTabVisible(int level, bool visible);
std::string DrawRoom(int room);
std::string RedrawMapLevel(int level);
std::string ToggleMapSelection();
std::string SelectCurrentRoom();
std::string SetConversationCaption(const std::string& caption);
std::string ShowConversationSpeaker(bool visible);
std::string SetConversationName(const std::string& name);
std::string ShowAttitude(int attitude);
std::string HideAttitude();
std::string ClearConversation();
std::string AddConversationLine(const std::string& html, bool highlight);
std::string HideChoices();
std::string ShowChoices(const std::vector<std::string>& lines);
std::string RunConversation();
std::string CloseConversation();
std::string RunCutScene(const std::string& caption, const std::string& html);
std::string RunGameOver();
std::string FillNameList(int list);
std::string BuildItemTree();
std::string HideItemList();
std::string BuildProcedureTree();
std::string RunStepDebugger();

} // namespace vesk::calltext
