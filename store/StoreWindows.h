#pragma once

#include <string>

namespace vesk {

// The kind of a message dialog and the buttons it offers.
enum class DialogType { Warning, Error, Information, Confirmation };
enum class DialogButtons { Ok, YesNo, YesNoCancel };
enum class DialogResult { Ok, Yes, No, Cancel };

// What the game store asks of the windows: the player implements it with Qt, tests with a
// recording fake. Every call blocks until the user has answered. The engine's window
// interface extends this one, so that the player implements a single object.
class StoreWindows {
public:
    virtual ~StoreWindows() = default;

    // The message dialog: a text ("\r" breaks the line) of a type, with buttons.
    virtual DialogResult MessageDlg(const std::string& text, DialogType type,
                                    DialogButtons buttons) = 0;
    // A plain message box with an OK button.
    virtual void ShowMessage(const std::string& text) = 0;

    // Ends the program after an unrecoverable data error has been reported: closes the start
    // screen and runs the main window's close routine without asking to save (the game is
    // broken), so the preferences are written, the shared lists freed and the game database
    // closed (its failure ignored), and the program ends. Nothing can cancel it and it never
    // returns; a second call while the first one runs ends the program at once.
    [[noreturn]] virtual void CloseProgramAfterFatalError() = 0;
};

} // namespace vesk
