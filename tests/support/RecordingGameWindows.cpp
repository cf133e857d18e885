/*
 * Implements the scripted overrides of the game windows fake. Most overrides first let the base
 * text windows record their line, then answer from a public field, run an optional hook, or run
 * the next queued script. The modal windows (conversation, game over, step debugger) draw their
 * answer through takeFirst, so an empty queue fails the test. Two private flags tie
 * RunConversation, CloseConversation and clickChoiceLink together: a click is accepted only while
 * a conversation script runs and before CloseConversation.
 */
#include "RecordingGameWindows.h"

#include "GameCallText.h"
#include "conversation/ChoiceLinks.h"

#include <stdexcept>

namespace vesk::fixture {

namespace {

// Moves out the front of the queue; on an empty queue it throws, naming `what`, instead of
// returning a default answer.
template <typename T> T takeFirst(std::deque<T>& queue, const char* what) {
    if (queue.empty())
        throw std::logic_error(std::string("No scripted answer for ") + what);
    T first = std::move(queue.front());
    queue.pop_front();
    return first;
}

} // namespace

// With recordsNarrative off, nothing is recorded, not even the call's name.
void RecordingGameWindows::LoadNarrative(const NarrativeLines& lines) {
    if (recordsNarrative)
        GameCallTextWindows::LoadNarrative(lines);
}

// Answers without recording a line.
std::string RecordingGameWindows::ItemListHint(ItemListBox box) {
    return calltext::Text(box);
}

void RecordingGameWindows::StartNewGame() {
    // The hook runs after the line is recorded, so lines it causes follow this one.
    GameCallTextWindows::StartNewGame();
    if (onStartNewGame)
        onStartNewGame();
}

void RecordingGameWindows::ShowStartScreen() {
    GameCallTextWindows::ShowStartScreen();
    if (onShowStartScreen)
        onShowStartScreen();
}

WaveList& RecordingGameWindows::Waves() {
    return waves;
}

bool RecordingGameWindows::IsMapLevelTabVisible(int level) {
    return visibleLevelTabs.contains(level);
}

void RecordingGameWindows::SetMapLevelTabVisible(int level, bool visible) {
    GameCallTextWindows::SetMapLevelTabVisible(level, visible);
    // Keeps visibleLevelTabs in step with the last call; inserting or erasing an existing level
    // changes nothing.
    if (visible)
        visibleLevelTabs.insert(level);
    else
        visibleLevelTabs.erase(level);
}

bool RecordingGameWindows::IsMapPageActive() {
    return mapPageActive;
}

bool RecordingGameWindows::IsMapLocked() {
    return mapLocked;
}

bool RecordingGameWindows::RunConversation() {
    GameCallTextWindows::RunConversation();
    // The line is recorded before the script is taken, so it is in `calls` even when the queue is
    // empty and this throws.
    std::function<void()> script = takeFirst(conversationScripts, "the conversation window");
    // Cleared before the script runs, so a CloseConversation from an earlier window does not count
    // for this one.
    conversationClosedWithOk_ = false;
    conversationShowing_ = true;
    try {
        script();
    } catch (...) {
        // A throwing script leaves no window showing, so later clicks throw too.
        conversationShowing_ = false;
        throw;
    }
    conversationShowing_ = false;
    bool closedWithOk = conversationClosedWithOk_;
    conversationClosedWithOk_ = false;
    return closedWithOk;
}

void RecordingGameWindows::clickChoiceLink(const std::string& address) {
    // A click after CloseConversation in the same script is rejected.
    if (!conversationShowing_ || conversationClosedWithOk_)
        throw std::logic_error("Link " + address + " clicked without a conversation window");
    if (engine == nullptr)
        throw std::logic_error("Link " + address + " clicked without an engine");
    // Recorded before the engine acts, so this line precedes the lines its reaction records.
    WriteCall("ClickChoiceLink: " + address);
    ClickChoiceLink(*engine, address);
}

void RecordingGameWindows::queueConversationClicks(std::vector<std::string> addresses) {
    // The lambda holds `this`, so the script must run while these windows still exist.
    conversationScripts.push_back([this, addresses = std::move(addresses)] {
        for (const std::string& address : addresses)
            clickChoiceLink(address);
    });
}

void RecordingGameWindows::CloseConversation() {
    GameCallTextWindows::CloseConversation();
    // Only marks the close; RunConversation reports it once the script returns.
    conversationClosedWithOk_ = true;
}

GameOverChoice RecordingGameWindows::RunGameOver() {
    GameCallTextWindows::RunGameOver();
    return takeFirst(gameOverChoices, "the game-over dialog");
}

bool RecordingGameWindows::IsViewProceduresChecked() {
    return viewProceduresChecked;
}

bool RecordingGameWindows::IsDebugAutoProcsChecked() {
    return debugAutoProcsChecked;
}

void RecordingGameWindows::BuildProcedureTree() {
    GameCallTextWindows::BuildProcedureTree();
    if (onBuildProcedureTree)
        onBuildProcedureTree();
}

void RecordingGameWindows::RunStepDebugger() {
    GameCallTextWindows::RunStepDebugger();
    std::function<void()> script = takeFirst(debuggerScripts, "the step debugger");
    script();
}

} // namespace vesk::fixture
