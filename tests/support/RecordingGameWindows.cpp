#include "RecordingGameWindows.h"

#include "GameCallText.h"
#include "conversation/ChoiceLinks.h"

#include <stdexcept>

namespace vesk::fixture {

namespace {

template <typename T> T takeFirst(std::deque<T>& queue, const char* what) {
    if (queue.empty())
        throw std::logic_error(std::string("No scripted answer for ") + what);
    T first = std::move(queue.front());
    queue.pop_front();
    return first;
}

} // namespace

void RecordingGameWindows::SetPrompt(const std::string& message) {
    record(calltext::SetPrompt(message));
}

void RecordingGameWindows::SetCommandHistory(const std::vector<std::string>& commands) {
    record(calltext::SetCommandHistory(commands));
}

void RecordingGameWindows::SetItemList(ItemListBox box, const std::vector<ItemListEntry>& entries) {
    record(calltext::SetItemList(box, entries));
}

std::string RecordingGameWindows::ItemListHint(ItemListBox box) {
    return box == ItemListBox::Environment ? "Environment" : "Inventory";
}

void RecordingGameWindows::SetCompassButtons(const std::array<bool, 10>& enabled) {
    record(calltext::SetCompassButtons(enabled));
}

void RecordingGameWindows::LoadNarrative(const std::vector<std::string>& lines) {
    record(calltext::LoadNarrative(lines));
}

void RecordingGameWindows::ApplyNarrativeStyle(int style) {
    record(calltext::ApplyNarrativeStyle(style));
}

void RecordingGameWindows::ApplyGameFonts(const GameFontGroup& conversation,
                                          const GameFontGroup& notesAndChoices,
                                          const GameFontGroup& pages) {
    record(calltext::ApplyGameFonts(conversation, notesAndChoices, pages));
}

void RecordingGameWindows::SetToolsMenuVisible(bool visible) {
    record(calltext::SetToolsMenuVisible(visible));
}

void RecordingGameWindows::SetGameHelpMenu(const std::string& helpFile) {
    record(calltext::SetGameHelpMenu(helpFile));
}

void RecordingGameWindows::SetGameWebsiteMenu(const std::string& address) {
    record(calltext::SetGameWebsiteMenu(address));
}

void RecordingGameWindows::SetAboutText(const std::string& message) {
    record(calltext::SetAboutText(message));
}

void RecordingGameWindows::ResetGameViews() {
    record(calltext::ResetGameViews());
}

void RecordingGameWindows::AddTranscriptLine(const std::string& message) {
    record(calltext::AddTranscriptLine(message));
}

void RecordingGameWindows::StartNewGame() {
    record(calltext::StartNewGame());
    if (onStartNewGame)
        onStartNewGame();
}

void RecordingGameWindows::ShowStartScreen() {
    record(calltext::ShowStartScreen());
    if (onShowStartScreen)
        onShowStartScreen();
}

WaveList& RecordingGameWindows::Waves() {
    return waves;
}

void RecordingGameWindows::PlayWave(const std::string& name) {
    record(calltext::PlayWave(name));
}

void RecordingGameWindows::SetupAllMapLevels() {
    record(calltext::SetupAllMapLevels());
}

TMapColours RecordingGameWindows::MeasureMapColours(const TMapColours& colours) {
    record(calltext::MeasureMapColours(colours));
    return colours;
}

bool RecordingGameWindows::IsMapLevelTabVisible(int level) {
    return visibleLevelTabs.contains(level);
}

void RecordingGameWindows::SetMapLevelTabVisible(int level, bool visible) {
    record(calltext::SetMapLevelTabVisible(level, visible));
    if (visible)
        visibleLevelTabs.insert(level);
    else
        visibleLevelTabs.erase(level);
}

void RecordingGameWindows::DrawRoom(int room) {
    record(calltext::DrawRoom(room));
}

void RecordingGameWindows::RedrawMapLevel(int level) {
    record(calltext::RedrawMapLevel(level));
}

void RecordingGameWindows::ToggleMapSelection() {
    record(calltext::ToggleMapSelection());
}

void RecordingGameWindows::SelectCurrentRoom() {
    record(calltext::SelectCurrentRoom());
}

bool RecordingGameWindows::IsMapPageActive() {
    return mapPageActive;
}

bool RecordingGameWindows::IsMapLocked() {
    return mapLocked;
}

void RecordingGameWindows::SetConversationCaption(const std::string& caption) {
    record(calltext::SetConversationCaption(caption));
}

void RecordingGameWindows::ShowConversationSpeaker(bool visible) {
    record(calltext::ShowConversationSpeaker(visible));
}

void RecordingGameWindows::SetConversationName(const std::string& name) {
    record(calltext::SetConversationName(name));
}

void RecordingGameWindows::ShowAttitude(int attitude) {
    record(calltext::ShowAttitude(attitude));
}

void RecordingGameWindows::HideAttitude() {
    record(calltext::HideAttitude());
}

void RecordingGameWindows::ClearConversation() {
    record(calltext::ClearConversation());
}

void RecordingGameWindows::AddConversationLine(const std::string& html, bool highlight) {
    record(calltext::AddConversationLine(html, highlight));
}

void RecordingGameWindows::HideChoices() {
    record(calltext::HideChoices());
}

void RecordingGameWindows::ShowChoices(const std::vector<std::string>& lines) {
    record(calltext::ShowChoices(lines));
}

bool RecordingGameWindows::RunConversation() {
    record(calltext::RunConversation());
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
    record(calltext::CloseConversation());
    conversationClosedWithOk_ = true;
}

void RecordingGameWindows::RunCutScene(const std::string& caption, const std::string& html) {
    record(calltext::RunCutScene(caption, html));
}

GameOverChoice RecordingGameWindows::RunGameOver() {
    record(calltext::RunGameOver());
    return takeFirst(gameOverChoices, "the game-over dialog");
}

void RecordingGameWindows::FillNameList(int list) {
    record(calltext::FillNameList(list));
}

void RecordingGameWindows::BuildItemTree() {
    record(calltext::BuildItemTree());
}

void RecordingGameWindows::HideItemList() {
    record(calltext::HideItemList());
}

bool RecordingGameWindows::IsViewProceduresChecked() {
    return viewProceduresChecked;
}

bool RecordingGameWindows::IsDebugAutoProcsChecked() {
    return debugAutoProcsChecked;
}

void RecordingGameWindows::BuildProcedureTree() {
    record(calltext::BuildProcedureTree());
    if (onBuildProcedureTree)
        onBuildProcedureTree();
}

void RecordingGameWindows::RunStepDebugger() {
    record(calltext::RunStepDebugger());
    std::function<void()> script = takeFirst(debuggerScripts, "the step debugger");
    script();
}

} // namespace vesk::fixture
