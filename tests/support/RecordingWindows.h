#pragma once

#include "StoreCallText.h"
#include "StoreWindows.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vesk::fixture {

// Thrown by the fake where the real windows end the program. Not a std::exception, so that
// code which drops ordinary errors cannot swallow it.
struct ProgramEnded {};

// A recording fake of the windows: each call that shows or changes something becomes one line
// of text in `calls`: the call's name, its numbers and switches, then ": " and its texts (several
// texts joined by " | "). Message dialogs take their answers from `answers`, front first; a
// dialog with an OK button alone answers OK without one, and a question with no answer queued
// gets the safe one (No, or Cancel when offered). File dialogs take theirs from `openFiles` and
// `saveFiles` (none: cancelled), and cancel when their queue is empty. The query methods only
// answer, from the fields below.
//
// Windows is the interface to fake: StoreWindows here; a test fake of an interface derived
// from it extends RecordingWindows<ThatInterface> with that interface's own calls.
template <class Windows = StoreWindows> class RecordingWindows : public Windows {
public:
    std::vector<std::string> calls;
    std::deque<DialogResult> answers;
    std::deque<std::optional<std::filesystem::path>> openFiles;
    std::deque<std::optional<std::filesystem::path>> saveFiles;
    // Runs where the real windows run the main window's close routine on the fatal path.
    std::function<void()> onCloseProgram;
    // Run by SetUpGame (given its status bar and step) and EnterGame when set, in place of the
    // engine's set-up and the start screen's hand-over.
    std::function<void(StatusBar, int)> onSetUpGame;
    // Run by StepProgress, given its caption, after the call is recorded.
    std::function<void(const std::string&)> onStepProgress;
    std::function<void()> onEnterGame;
    // Run after every recorded call, given its line: a test makes the windows act as the real
    // ones do meanwhile (the map reads the game data while it draws).
    std::function<void(const std::string&)> onRecord;

    // What the query methods report; SetStartScreenCalledBack sets its field.
    std::string applicationTitle = "VESK";
    bool startScreenVisible = false;
    bool startScreenCalledBack = false;

    // The recorded lines of the calls of this name.
    std::vector<std::string> callsTo(const std::string& name) const {
        std::vector<std::string> found;
        for (const std::string& line : calls)
            if (line.compare(0, name.size(), name) == 0 &&
                (line.size() == name.size() || line[name.size()] == ' ' ||
                 line[name.size()] == ':'))
                found.push_back(line);
        return found;
    }

    DialogResult MessageDlg(const std::string& text, DialogType type,
                            DialogButtons buttons) override {
        record(calltext::MessageDlg(text, type, buttons));
        if (!answers.empty()) {
            DialogResult answer = answers.front();
            answers.pop_front();
            return answer;
        }
        return calltext::SafeAnswer(buttons);
    }

    void ShowMessage(const std::string& text) override { record(calltext::ShowMessage(text)); }

    std::optional<std::filesystem::path> OpenFileDialog(const FileDialogOptions& options) override {
        record(calltext::OpenFileDialog(options));
        return takeFile(openFiles);
    }

    std::optional<std::filesystem::path> SaveFileDialog(const FileDialogOptions& options) override {
        record(calltext::SaveFileDialog(options));
        return takeFile(saveFiles);
    }

    void StartProgress(StatusBar bar, const std::string& caption) override {
        record(calltext::StartProgress(bar, caption));
    }

    void StepProgress(StatusBar bar, const std::string& caption, int percent) override {
        record(calltext::StepProgress(bar, caption, percent));
        if (onStepProgress)
            onStepProgress(caption);
    }

    void EndProgress(StatusBar bar) override { record(calltext::EndProgress(bar)); }

    void SetScreenCursor(ScreenCursor cursor) override {
        record(calltext::SetScreenCursor(cursor));
    }

    void SetStatusText(int panel, const std::string& text) override {
        record(calltext::SetStatusText(panel, text));
    }

    std::string ApplicationTitle() override { return applicationTitle; }

    void SetMainCaption(const std::string& caption) override {
        record(calltext::SetMainCaption(caption));
    }

    void RedrawMainWindow() override { record(calltext::RedrawMainWindow()); }

    void SetStartScreenStatusText(int panel, const std::string& text) override {
        record(calltext::SetStartScreenStatusText(panel, text));
    }

    bool IsStartScreenVisible() override { return startScreenVisible; }

    bool IsStartScreenCalledBack() override { return startScreenCalledBack; }

    void SetStartScreenCalledBack(bool calledBack) override {
        record(calltext::SetStartScreenCalledBack(calledBack));
        startScreenCalledBack = calledBack;
    }

    void ReloadWelcomePane() override { record(calltext::ReloadWelcomePane()); }

    void ShowGameInfo() override { record(calltext::ShowGameInfo()); }

    void SetUpGame(StatusBar bar, int step) override {
        record(calltext::SetUpGame(bar, step));
        if (onSetUpGame)
            onSetUpGame(bar, step);
    }

    void EnterGame() override {
        record(calltext::EnterGame());
        if (onEnterGame)
            onEnterGame();
    }

    [[noreturn]] void CloseProgramAfterFatalError() override {
        record(calltext::CloseProgramAfterFatalError());
        if (onCloseProgram)
            onCloseProgram();
        throw ProgramEnded{};
    }

protected:
    void record(std::string line) {
        calls.push_back(std::move(line));
        if (onRecord)
            onRecord(calls.back());
    }

private:
    static std::optional<std::filesystem::path>
    takeFile(std::deque<std::optional<std::filesystem::path>>& files) {
        if (files.empty())
            return std::nullopt;
        std::optional<std::filesystem::path> file = files.front();
        files.pop_front();
        return file;
    }
};

using RecordingStoreWindows = RecordingWindows<StoreWindows>;

} // namespace vesk::fixture
