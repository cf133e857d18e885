/*
 * Sets up an application that keeps running with no window shown, and shows any std::exception
 * escaping an event handler in an error box.
 */
#include "app/PlayerApplication.h"

#include "dialogs/MessageBoxes.h"

#include <exception>

namespace vesk {

PlayerApplication::PlayerApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName("VESK_P");
    setQuitOnLastWindowClosed(false);
}

bool PlayerApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        RunMessageDialog(activeWindow(), error.what(), DialogType::Error, DialogButtons::Ok);
    }
    // An event whose handler threw counts as unhandled.
    return false;
}

} // namespace vesk
