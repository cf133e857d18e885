#include "PlayerServices.h"

#include "dialogs/FileDialogs.h"

#include <QThread>
#include <cstdio>
#include <cstdlib>

namespace vesk {

std::optional<std::filesystem::path>
DialogFileChooser::chooseOpen(QWidget* parent, const FileDialogOptions& options) {
    return RunFileDialog(parent, options, FileDialogMode::Open);
}

std::optional<std::filesystem::path>
DialogFileChooser::chooseSave(QWidget* parent, const FileDialogOptions& options) {
    return RunFileDialog(parent, options, FileDialogMode::Save);
}

void SleepingPause::pause(int milliseconds) {
    if (milliseconds > 0)
        QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void ImmediateExit::exitNow(int status) {
    // The preferences are written and the database is closed by now. The windows and the
    // application object are left to the system: destroying them from inside one of their own
    // events is what a normal exit cannot do.
    std::fflush(nullptr);
    std::_Exit(status);
}

} // namespace vesk
