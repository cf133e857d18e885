#pragma once

#include "StoreWindows.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The one-line form of a call into the windows, shared by the recording fake of the tests and
// the transcripts of the headless player: the call's name, its numbers and switches, then ": "
// and its texts (several texts joined by " | ").
namespace vesk::calltext {

// Texts joined by " | ".
std::string Joined(const std::vector<std::string>& items);
std::string Text(bool value);
std::string Text(StatusBar bar);
std::string Text(DialogType type);
std::string Text(DialogButtons buttons);
std::string Text(ScreenCursor cursor);
// A file dialog's title, filter, initial folder, default extension and proposed name, joined.
std::string Text(const FileDialogOptions& options);

// The answer that leaves everything as it is, for a message dialog that nobody answers: OK for a
// message, No to a question, Cancel where it is offered.
DialogResult SafeAnswer(DialogButtons buttons);

// Windows (StoreWindows, or an interface derived from it) as text: every call of the store
// that shows or changes something writes its one-line form to WriteCall, the one sink, and does
// nothing else. A modal window is written, then closes as one that nobody answers: a message
// dialog with its safe answer, a file dialog cancelled. Closing the program after a fatal error
// writes its line, then ends the program through EndProgram. The queries are left to the class
// that derives, as are the answers of modal windows: it overrides a call, calls this one to
// write the line and then answers or acts.
template <class Windows = StoreWindows> class StoreCallTextWindows : public Windows {
public:
    // ----- Dialogs -----

    DialogResult MessageDlg(const std::string& text, DialogType type,
                            DialogButtons buttons) override {
        WriteCall("MessageDlg " + Text(type) + " " + Text(buttons) + ": " + text);
        return SafeAnswer(buttons);
    }
    void ShowMessage(const std::string& text) override { WriteCall("ShowMessage: " + text); }
    std::optional<std::filesystem::path> OpenFileDialog(const FileDialogOptions& options) override {
        WriteCall("OpenFileDialog: " + Text(options));
        return std::nullopt;
    }
    std::optional<std::filesystem::path> SaveFileDialog(const FileDialogOptions& options) override {
        WriteCall("SaveFileDialog: " + Text(options));
        return std::nullopt;
    }

    // ----- Progress display and cursor -----

    void StartProgress(StatusBar bar, const std::string& caption) override {
        WriteCall("StartProgress " + Text(bar) + ": " + caption);
    }
    void StepProgress(StatusBar bar, const std::string& caption, int percent) override {
        WriteCall("StepProgress " + Text(bar) + " " + std::to_string(percent) + ": " + caption);
    }
    void EndProgress(StatusBar bar) override { WriteCall("EndProgress " + Text(bar)); }
    void SetScreenCursor(ScreenCursor cursor) override {
        WriteCall("SetScreenCursor " + Text(cursor));
    }

    // ----- Main window -----

    void SetStatusText(int panel, const std::string& text) override {
        WriteCall("SetStatusText " + std::to_string(panel) + ": " + text);
    }
    void SetMainCaption(const std::string& caption) override {
        WriteCall("SetMainCaption: " + caption);
    }
    void RedrawMainWindow() override { WriteCall("RedrawMainWindow"); }

    // ----- Start screen -----

    void SetStartScreenStatusText(int panel, const std::string& text) override {
        WriteCall("SetStartScreenStatusText " + std::to_string(panel) + ": " + text);
    }
    void SetStartScreenCalledBack(bool calledBack) override {
        WriteCall("SetStartScreenCalledBack " + Text(calledBack));
    }
    void ReloadWelcomePane() override { WriteCall("ReloadWelcomePane"); }
    void ShowGameInfo() override { WriteCall("ShowGameInfo"); }

    // ----- Setting up and entering a game -----

    void SetUpGame(StatusBar bar, int step) override {
        WriteCall("SetUpGame " + Text(bar) + " " + std::to_string(step));
    }
    void EnterGame() override { WriteCall("EnterGame"); }

    // ----- Ending -----

    [[noreturn]] void CloseProgramAfterFatalError() override {
        WriteCall("CloseProgramAfterFatalError");
        EndProgram();
        // It never returns; should it, the program ends here all the same.
        std::abort();
    }

protected:
    // Takes the one-line form of each call, in the order the calls come.
    virtual void WriteCall(const std::string& line) = 0;
    // Ends the program after CloseProgramAfterFatalError has written its line; never returns.
    [[noreturn]] virtual void EndProgram() = 0;
};

} // namespace vesk::calltext
