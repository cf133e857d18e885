#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace vesk {

// The kind of a message dialog and the buttons it offers.
enum class DialogType { Warning, Error, Information, Confirmation };
enum class DialogButtons { Ok, YesNo, YesNoCancel };
enum class DialogResult { Ok, Yes, No, Cancel };

// The status bar a progress display writes to: the main window's or the start screen's.
enum class StatusBar { Main, StartScreen };

// Panels of the main window's status bar (the score's panel 2 is ScorePanel).
inline constexpr int MessagePanel = 0; // messages and hints
inline constexpr int TurnPanel = 3;    // the turn or the game clock

// The screen's mouse cursor while the program works.
enum class ScreenCursor { Default, Hourglass };

// What an open or save file dialog shows.
struct FileDialogOptions {
    std::string Title;                   // the dialog's caption; empty: the system's own
    std::string Filter;                  // "description|pattern", e.g. "VESK Game Files|*.VSK"
    std::filesystem::path InitialFolder; // the folder it opens in
    std::string DefaultExtension;        // added to a typed name without one; empty: none
    std::string FileName;                // the name it proposes; empty: none
};

// What the game store asks of the windows: the player implements it with Qt, tests with a
// recording fake. Every call blocks until the user has answered. The engine's window
// interface extends this one, so that the player implements a single object.
class StoreWindows {
public:
    virtual ~StoreWindows() = default;

    // ----- Dialogs -----

    // The message dialog: a text ("\r" breaks the line) of a type, with buttons.
    virtual DialogResult MessageDlg(const std::string& text, DialogType type,
                                    DialogButtons buttons) = 0;
    // A plain message box with an OK button.
    virtual void ShowMessage(const std::string& text) = 0;
    // The main window's open dialog: the chosen file, or none when cancelled.
    virtual std::optional<std::filesystem::path>
    OpenFileDialog(const FileDialogOptions& options) = 0;
    // The main window's save dialog: the chosen file, or none when cancelled.
    virtual std::optional<std::filesystem::path>
    SaveFileDialog(const FileDialogOptions& options) = 0;

    // ----- Progress display and cursor -----

    // Starts a progress display with a caption (hourglass cursor).
    virtual void StartProgress(StatusBar bar, const std::string& caption) = 0;
    // Shows a caption and adds a percentage, capped at 100.
    virtual void StepProgress(StatusBar bar, const std::string& caption, int percent) = 0;
    // Shows "Finished!", waits ProgressPause milliseconds and clears the display.
    virtual void EndProgress(StatusBar bar) = 0;
    // Sets the screen's mouse cursor.
    virtual void SetScreenCursor(ScreenCursor cursor) = 0;

    // ----- Main window -----

    // Sets a panel of the main status bar: 0 messages, 2 score, 3 turn or clock.
    virtual void SetStatusText(int panel, const std::string& text) = 0;
    // The application's title, which the main window's caption begins with.
    virtual std::string ApplicationTitle() = 0;
    // Sets the main window's caption.
    virtual void SetMainCaption(const std::string& caption) = 0;
    // Repaints the main window at once.
    virtual void RedrawMainWindow() = 0;

    // ----- Start screen -----

    // Sets a panel of the start screen's status bar (0 messages).
    virtual void SetStartScreenStatusText(int panel, const std::string& text) = 0;
    // Whether the start screen is visible.
    virtual bool IsStartScreenVisible() = 0;
    // Whether the start screen was called back from a running game (File > Welcome's Tag is 1).
    virtual bool IsStartScreenCalledBack() = 0;
    // Sets File > Welcome's Tag: 1 called back from a running game, 0 not.
    virtual void SetStartScreenCalledBack(bool calledBack) = 0;
    // Re-renders the start screen's pane in place.
    virtual void ReloadWelcomePane() = 0;
    // Reads the installed game's texts and shows them on the start screen.
    virtual void ShowGameInfo() = 0;

    // ----- Setting up and entering a game -----

    // The engine's game set-up of the game in the data folder, which it opens (DatabaseOK tells
    // whether it opened); progress goes to `bar` in steps of `step`.
    virtual void SetUpGame(StatusBar bar, int step) = 0;
    // The start screen's hand-over of the set-up game to the main window.
    virtual void EnterGame() = 0;

    // ----- Ending -----

    // Ends the program after an unrecoverable data error has been reported: closes the start
    // screen and runs the main window's close routine without asking to save (the game is
    // broken), so the preferences are written, the shared lists freed and the game database
    // closed (its failure ignored), and the program ends. Nothing can cancel it and it never
    // returns; a second call while the first one runs ends the program at once.
    [[noreturn]] virtual void CloseProgramAfterFatalError() = 0;
};

// Shows the hourglass cursor for as long as it lives, then the default cursor again.
class HourglassCursor {
public:
    explicit HourglassCursor(StoreWindows& windows) : windows_(windows) {
        windows_.SetScreenCursor(ScreenCursor::Hourglass);
    }
    ~HourglassCursor() { windows_.SetScreenCursor(ScreenCursor::Default); }
    HourglassCursor(const HourglassCursor&) = delete;
    HourglassCursor& operator=(const HourglassCursor&) = delete;

private:
    StoreWindows& windows_;
};

} // namespace vesk
