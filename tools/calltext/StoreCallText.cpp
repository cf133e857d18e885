#include "StoreCallText.h"

namespace vesk::calltext {

namespace {

std::string dialogText(const FileDialogOptions& options) {
    return Joined({options.Title, options.Filter, options.InitialFolder.string(),
                   options.DefaultExtension, options.FileName});
}

} // namespace

std::string Joined(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (index > 0)
            text += " | ";
        text += items[index];
    }
    return text;
}

std::string Text(bool value) {
    return value ? "true" : "false";
}

std::string Text(StatusBar bar) {
    return bar == StatusBar::Main ? "Main" : "StartScreen";
}

std::string Text(DialogType type) {
    switch (type) {
    case DialogType::Warning:
        return "Warning";
    case DialogType::Error:
        return "Error";
    case DialogType::Information:
        return "Information";
    case DialogType::Confirmation:
        return "Confirmation";
    }
    return "?";
}

std::string Text(DialogButtons buttons) {
    switch (buttons) {
    case DialogButtons::Ok:
        return "Ok";
    case DialogButtons::YesNo:
        return "YesNo";
    case DialogButtons::YesNoCancel:
        return "YesNoCancel";
    }
    return "?";
}

DialogResult SafeAnswer(DialogButtons buttons) {
    switch (buttons) {
    case DialogButtons::Ok:
        return DialogResult::Ok;
    case DialogButtons::YesNo:
        return DialogResult::No;
    case DialogButtons::YesNoCancel:
        break;
    }
    return DialogResult::Cancel;
}

std::string MessageDlg(const std::string& text, DialogType type, DialogButtons buttons) {
    return "MessageDlg " + Text(type) + " " + Text(buttons) + ": " + text;
}

std::string ShowMessage(const std::string& text) {
    return "ShowMessage: " + text;
}

std::string OpenFileDialog(const FileDialogOptions& options) {
    return "OpenFileDialog: " + dialogText(options);
}

std::string SaveFileDialog(const FileDialogOptions& options) {
    return "SaveFileDialog: " + dialogText(options);
}

std::string StartProgress(StatusBar bar, const std::string& caption) {
    return "StartProgress " + Text(bar) + ": " + caption;
}

std::string StepProgress(StatusBar bar, const std::string& caption, int percent) {
    return "StepProgress " + Text(bar) + " " + std::to_string(percent) + ": " + caption;
}

std::string EndProgress(StatusBar bar) {
    return "EndProgress " + Text(bar);
}

std::string SetScreenCursor(ScreenCursor cursor) {
    return std::string("SetScreenCursor ") +
           (cursor == ScreenCursor::Default ? "Default" : "Hourglass");
}

std::string SetStatusText(int panel, const std::string& text) {
    return "SetStatusText " + std::to_string(panel) + ": " + text;
}

std::string SetMainCaption(const std::string& caption) {
    return "SetMainCaption: " + caption;
}

std::string RedrawMainWindow() {
    return "RedrawMainWindow";
}

std::string SetStartScreenStatusText(int panel, const std::string& text) {
    return "SetStartScreenStatusText " + std::to_string(panel) + ": " + text;
}

std::string SetStartScreenCalledBack(bool calledBack) {
    return "SetStartScreenCalledBack " + Text(calledBack);
}

std::string ReloadWelcomePane() {
    return "ReloadWelcomePane";
}

std::string ShowGameInfo() {
    return "ShowGameInfo";
}

std::string SetUpGame(StatusBar bar, int step) {
    return "SetUpGame " + Text(bar) + " " + std::to_string(step);
}

std::string EnterGame() {
    return "EnterGame";
}

std::string CloseProgramAfterFatalError() {
    return "CloseProgramAfterFatalError";
}

} // namespace vesk::calltext
