#pragma once

#include "StoreWindows.h"

#include <string>
#include <vector>

// The one-line form of a call into the windows, shared by the recording fake of the tests and
// the transcripts of the headless player: the call's name, its numbers and switches, then ": "
// and its texts (several texts joined by " | "). Each function gives the line of the call of
// its name.
namespace vesk::calltext {

// Texts joined by " | ".
std::string Joined(const std::vector<std::string>& items);
std::string Text(bool value);
std::string Text(StatusBar bar);
std::string Text(DialogType type);
std::string Text(DialogButtons buttons);

// The answer that leaves everything as it is, for a message dialog that nobody answers: OK for a
// message, No to a question, Cancel where it is offered.
DialogResult SafeAnswer(DialogButtons buttons);

std::string MessageDlg(const std::string& text, DialogType type, DialogButtons buttons);
std::string ShowMessage(const std::string& text);
std::string OpenFileDialog(const FileDialogOptions& options);
std::string SaveFileDialog(const FileDialogOptions& options);
std::string StartProgress(StatusBar bar, const std::string& caption);
std::string StepProgress(StatusBar bar, const std::string& caption, int percent);
std::string EndProgress(StatusBar bar);
std::string SetScreenCursor(ScreenCursor cursor);
std::string SetStatusText(int panel, const std::string& text);
std::string SetMainCaption(const std::string& caption);
std::string RedrawMainWindow();
std::string SetStartScreenStatusText(int panel, const std::string& text);
std::string SetStartScreenCalledBack(bool calledBack);
std::string ReloadWelcomePane();
std::string ShowGameInfo();
std::string SetUpGame(StatusBar bar, int step);
std::string EnterGame();
std::string CloseProgramAfterFatalError();

} // namespace vesk::calltext
