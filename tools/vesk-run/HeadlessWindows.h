#pragma once

#include "GameCallText.h"
#include "conversation/ChoiceLinks.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace vesk {
struct EngineContext;
class GamePositions;
} // namespace vesk

namespace vesk::run {

class Transcript;

// The windows of a game played as text: every call that shows or changes something is written
// to the transcript in its one-line form (except LoadNarrative, SetCommandHistory,
// AddTranscriptLine and SetScreenCursor, which repeat the narrative or the echo, or show
// nothing). Set-up and entering run the engine's; a new game is started as the main window
// starts it; going back to the start screen marks the game left; the progress display never
// waits. Modal windows read their answer from the input through `awaitAnswer` (the text after
// "!"): a message dialog "ok", "yes", "no" or "button Ok|Yes|No|Cancel" (one its buttons offer),
// the conversation "link C:L" (clicks that link) or "close", the cut scene "button Continue", game
// over "button Restart", "button Exit" or "close". Any other answer ends the run with ExitNoAnswer,
// and so does a link (the exit link too) that the choices pane does not show as it stands.
// With --text the HTML of the conversation and cut-scene calls is written as plain text.
// While `autoAnswer` is set (installing), a message dialog gets OK, or the safe answer (No,
// Cancel) to a question, without reading. File dialogs are cancelled. The text of the last
// message dialog or box is kept in `lastDialogText`.
class HeadlessWindows : public calltext::GameCallTextWindows {
public:
    // Reads the next answer for the named window ("message dialog", ...): the text after "!".
    using AnswerReader = std::function<std::string(const std::string& window)>;

    HeadlessWindows(Transcript& transcript, AnswerReader awaitAnswer)
        : transcript_(transcript), awaitAnswer_(std::move(awaitAnswer)) {}

    // The engine and the positions, which set-up, entering and a new game use; set once, before
    // the first call.
    void Attach(EngineContext& ctx, GamePositions& positions) {
        ctx_ = &ctx;
        positions_ = &positions;
    }

    bool autoAnswer = false;
    std::string lastDialogText;
    // Whether the game was left for the start screen.
    bool GameLeft() const { return gameLeft_; }

    // Queries, modal answers and the calls that act as well as show (the rest only write their
    // line, as the base writes it).
    DialogResult MessageDlg(const std::string& text, DialogType type,
                            DialogButtons buttons) override;
    void ShowMessage(const std::string& text) override;
    void SetScreenCursor(ScreenCursor cursor) override;
    std::string ApplicationTitle() override;
    bool IsStartScreenVisible() override;
    bool IsStartScreenCalledBack() override;
    void SetStartScreenCalledBack(bool calledBack) override;
    void SetUpGame(StatusBar bar, int step) override;
    void EnterGame() override;
    void SetCommandHistory(const std::vector<std::string>& commands) override;
    std::string ItemListHint(ItemListBox box) override;
    void LoadNarrative(const NarrativeLines& lines) override;
    void ApplyNarrativeStyle(int style) override;
    void AddTranscriptLine(const std::string& text) override;
    void StartNewGame() override;
    void ShowStartScreen() override;
    WaveList& Waves() override;
    bool IsMapLevelTabVisible(int level) override;
    void SetMapLevelTabVisible(int level, bool visible) override;
    bool IsMapPageActive() override;
    bool IsMapLocked() override;
    void AddConversationLine(const std::string& html, bool highlight) override;
    void HideChoices() override;
    void ShowChoices(const std::vector<std::string>& lines) override;
    bool RunConversation() override;
    void CloseConversation() override;
    void RunCutScene(const std::string& caption, const std::string& html) override;
    GameOverChoice RunGameOver() override;
    void FillNameList(TNameListNumber list) override;
    bool IsViewProceduresChecked() override;
    bool IsDebugAutoProcsChecked() override;

protected:
    void WriteCall(const std::string& line) override;
    [[noreturn]] void EndProgram() override;

private:
    // A wave list that keeps nothing: the headless player plays no sound.
    class SilentWaves : public WaveList {
    public:
        void clearWaves() override {}
        void addWave(const std::string&, const Blob&) override {}
    };

    // Ends the run: the window cannot take the answer, for the reason given when there is one.
    [[noreturn]] void refuse(const std::string& window, const std::string& answer,
                             const std::string& reason = {});

    Transcript& transcript_;
    AnswerReader awaitAnswer_;
    EngineContext* ctx_ = nullptr;
    GamePositions* positions_ = nullptr;
    SilentWaves waves_;
    std::set<int> visibleLevelTabs_;
    bool startScreenVisible_ = true;
    bool startScreenCalledBack_ = false;
    bool gameLeft_ = false;
    bool conversationClosedWithOk_ = false;
    std::vector<ChoiceLink> shownLinks_; // the links of the choices pane as it stands
};

} // namespace vesk::run
