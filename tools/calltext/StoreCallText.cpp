/*
 * Gives the one-line text of each value a window call carries, and the answer a message dialog
 * takes when nobody answers it. Each Text overload maps one enum, a bool or a file dialog's
 * options to a fixed word or text. Joined puts several texts on one line, and SafeAnswer picks the
 * answer that changes nothing for a set of buttons.
 */
#include "StoreCallText.h"

namespace vesk::calltext {

// Puts " | " only between items, so {"a", "b"} gives "a | b"; one item stays as it is, and no
// items give an empty text.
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
    // Reached only for a value that none of the cases names, which gets "?".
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

std::string Text(ScreenCursor cursor) {
    return cursor == ScreenCursor::Default ? "Default" : "Hourglass";
}

// Empty fields keep their separators, so each field always sits in the same place: an empty filter
// gives "Title |  | folder | ...".
std::string Text(const FileDialogOptions& options) {
    return Joined({options.Title, options.Filter, options.InitialFolder.string(),
                   options.DefaultExtension, options.FileName});
}

// YesNoCancel breaks out of the switch to Cancel, as does any value the switch does not name.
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

} // namespace vesk::calltext
