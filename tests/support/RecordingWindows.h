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
// TextWindows writes the calls as text: the store's calls here; a test fake of the engine's
// windows extends RecordingWindows<calltext::GameCallTextWindows> with that interface's queries
// and modal answers.
template <class TextWindows = calltext::StoreCallTextWindows<>>
class RecordingWindows : public TextWindows {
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

    // Queries, modal answers and hooks (the other calls only record their line).

    DialogResult MessageDlg(const std::string& text, DialogType type,
                            DialogButtons buttons) override {
        const DialogResult safeAnswer = TextWindows::MessageDlg(text, type, buttons);
        if (answers.empty())
            return safeAnswer;
        DialogResult answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::optional<std::filesystem::path> OpenFileDialog(const FileDialogOptions& options) override {
        TextWindows::OpenFileDialog(options);
        return takeFile(openFiles);
    }

    std::optional<std::filesystem::path> SaveFileDialog(const FileDialogOptions& options) override {
        TextWindows::SaveFileDialog(options);
        return takeFile(saveFiles);
    }

    void StepProgress(StatusBar bar, const std::string& caption, int percent) override {
        TextWindows::StepProgress(bar, caption, percent);
        if (onStepProgress)
            onStepProgress(caption);
    }

    std::string ApplicationTitle() override { return applicationTitle; }

    bool IsStartScreenVisible() override { return startScreenVisible; }

    bool IsStartScreenCalledBack() override { return startScreenCalledBack; }

    void SetStartScreenCalledBack(bool calledBack) override {
        TextWindows::SetStartScreenCalledBack(calledBack);
        startScreenCalledBack = calledBack;
    }

    void SetUpGame(StatusBar bar, int step) override {
        TextWindows::SetUpGame(bar, step);
        if (onSetUpGame)
            onSetUpGame(bar, step);
    }

    void EnterGame() override {
        TextWindows::EnterGame();
        if (onEnterGame)
            onEnterGame();
    }

protected:
    void WriteCall(const std::string& line) override {
        calls.push_back(line);
        if (onRecord)
            onRecord(calls.back());
    }

    [[noreturn]] void EndProgram() override {
        if (onCloseProgram)
            onCloseProgram();
        throw ProgramEnded{};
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

using RecordingStoreWindows = RecordingWindows<>;

} // namespace vesk::fixture
