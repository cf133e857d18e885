#pragma once

#include "StoreWindows.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace vesk::fixture {

// Thrown by the fake where the real windows end the program. Not a std::exception, so that
// code which drops ordinary errors cannot swallow it.
struct ProgramEnded {};

// A recording fake of the windows: each call becomes one line of text in `calls`, and dialogs
// take their answers from `answers`, front first. A dialog with an OK button alone answers OK
// without one; a question with no answer queued gets the safe one (No, or Cancel when offered).
//
// Windows is the interface to fake: StoreWindows here; a test fake of an interface derived
// from it extends RecordingWindows<ThatInterface> with that interface's own calls.
template <class Windows = StoreWindows> class RecordingWindows : public Windows {
public:
    std::vector<std::string> calls;
    std::deque<DialogResult> answers;
    // Runs where the real windows run the main window's close routine on the fatal path.
    std::function<void()> onCloseProgram;

    DialogResult MessageDlg(const std::string& text, DialogType type,
                            DialogButtons buttons) override {
        record("MessageDlg " + typeName(type) + " " + buttonsName(buttons) + ": " + text);
        if (!answers.empty()) {
            DialogResult answer = answers.front();
            answers.pop_front();
            return answer;
        }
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

    void ShowMessage(const std::string& text) override { record("ShowMessage: " + text); }

    [[noreturn]] void CloseProgramAfterFatalError() override {
        record("CloseProgramAfterFatalError");
        if (onCloseProgram)
            onCloseProgram();
        throw ProgramEnded{};
    }

protected:
    void record(std::string line) { calls.push_back(std::move(line)); }

private:
    static std::string typeName(DialogType type) {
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
    static std::string buttonsName(DialogButtons buttons) {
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
};

using RecordingStoreWindows = RecordingWindows<StoreWindows>;

} // namespace vesk::fixture
