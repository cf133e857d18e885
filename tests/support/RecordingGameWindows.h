#pragma once

#include "GameCallText.h"
#include "RecordingWaveList.h"
#include "RecordingWindows.h"

#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace vesk {
struct EngineContext;
}

namespace vesk::fixture {

// A scripted stand-in for the player's windows, extending the store's recording fake (calls,
// dialog answers, status bars, progress, start screen, the fatal close). Every call that shows or
// changes something is recorded as one line of text: the call's name, its numbers and switches,
// then ": " and its texts, with the entries of a list (and several texts) joined by " | " and an
// item list entry written "name [kind:number]", so that a test compares what the engine did with
// the lines it expects; the query methods only answer, from the fields below. Modal windows act
// from queues that the test fills beforehand; a modal window whose queue is empty throws
// std::logic_error, so an unexpected window fails the test.
class RecordingGameWindows : public RecordingWindows<calltext::GameCallTextWindows> {
public:
    // ----- Answers (message dialogs take theirs from `answers`) -----

    // What the user does while the conversation window shows (typically: clicks links with
    // clickChoiceLink); the window closed with OK exactly when CloseConversation was called.
    std::deque<std::function<void()>> conversationScripts;
    // The engine that clicked links go to; set by a test that clicks links.
    EngineContext* engine = nullptr;
    std::deque<GameOverChoice> gameOverChoices;
    // What the user does while the step debugger shows.
    std::deque<std::function<void()>> debuggerScripts;
    // Run by BuildProcedureTree when set (typically: a real stepper's HandOver).
    std::function<void()> onBuildProcedureTree;
    // Run by StartNewGame and ShowStartScreen when set.
    std::function<void()> onStartNewGame;
    std::function<void()> onShowStartScreen;

    // ----- What the query methods report -----

    bool mapPageActive = false;
    bool mapLocked = false;
    bool viewProceduresChecked = false;
    bool debugAutoProcsChecked = false;
    std::set<int> visibleLevelTabs;
    RecordingWaveList waves;
    // Whether LoadNarrative records its line; a benchmark of the engine's turn turns it off, so
    // that the copy of the whole narrative into the line is not counted as the turn's work.
    bool recordsNarrative = true;

    // Queries, modal answers and hooks (the other calls only record their line).
    void LoadNarrative(const NarrativeLines& lines) override;
    std::string ItemListHint(ItemListBox box) override;
    void StartNewGame() override;
    void ShowStartScreen() override;
    WaveList& Waves() override;
    bool IsMapLevelTabVisible(int level) override;
    void SetMapLevelTabVisible(int level, bool visible) override;
    bool IsMapPageActive() override;
    bool IsMapLocked() override;
    bool RunConversation() override;
    void CloseConversation() override;
    GameOverChoice RunGameOver() override;
    bool IsViewProceduresChecked() override;
    bool IsDebugAutoProcsChecked() override;
    void BuildProcedureTree() override;
    void RunStepDebugger() override;

    // Clicks a link of the choices pane as the user does while the conversation window shows:
    // records "ClickChoiceLink: " and the address, then hands the address to the engine's
    // ClickChoiceLink. Throws std::logic_error when no conversation window shows, when it has
    // been closed with OK already, or without an engine.
    void clickChoiceLink(const std::string& address);
    // Queues a conversation script that clicks these links in turn; the window then closes
    // through its frame unless a click closed it with OK.
    void queueConversationClicks(std::vector<std::string> addresses);

private:
    bool conversationShowing_ = false;
    bool conversationClosedWithOk_ = false;
};

} // namespace vesk::fixture
