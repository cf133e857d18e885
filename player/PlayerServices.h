#pragma once

#include "StoreWindows.h"

#include <filesystem>
#include <optional>

class QWidget;

namespace vesk {

// What leaves the program's windows for the desktop goes through these small interfaces, so
// that tests put stand-ins in their place.

// Asks the user for a file in a file dialog.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    // The chosen file to open, or none when the dialog was cancelled.
    virtual std::optional<std::filesystem::path> chooseOpen(QWidget* parent,
                                                            const FileDialogOptions& options) = 0;
    // The chosen file to save to, or none when the dialog was cancelled.
    virtual std::optional<std::filesystem::path> chooseSave(QWidget* parent,
                                                            const FileDialogOptions& options) = 0;
};

// The wait of the progress display after "Finished!": the window thread sleeps.
class ProgressPause {
public:
    virtual ~ProgressPause() = default;
    virtual void pause(int milliseconds) = 0;
};

// Ends the process at once with an exit status, after an unrecoverable error.
class ProcessExit {
public:
    virtual ~ProcessExit() = default;
    [[noreturn]] virtual void exitNow(int status) = 0;
};

class DesktopOpener;
class FileTypeRegistrar;
class SoundOutput;

// The services one player program uses; they outlive it.
struct PlayerServices {
    FileChooser& Files;
    ProgressPause& Pause;
    ProcessExit& Exit;
    DesktopOpener& Desktop; // opens the game's help file and web site
    SoundOutput& Sounds;    // plays the game's sounds
    // Registers game files with the desktop when the start screen is made; none: the desktop
    // is left alone (tests).
    FileTypeRegistrar* FileTypes = nullptr;
};

// The real services: Qt's file dialogs, a sleep of the window thread, the end of the process.
class DialogFileChooser final : public FileChooser {
public:
    std::optional<std::filesystem::path> chooseOpen(QWidget* parent,
                                                    const FileDialogOptions& options) override;
    std::optional<std::filesystem::path> chooseSave(QWidget* parent,
                                                    const FileDialogOptions& options) override;
};

class SleepingPause final : public ProgressPause {
public:
    void pause(int milliseconds) override;
};

class ImmediateExit final : public ProcessExit {
public:
    [[noreturn]] void exitNow(int status) override;
};

} // namespace vesk
