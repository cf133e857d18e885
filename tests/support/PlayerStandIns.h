#pragma once

#include "PlayerServices.h"
#include "help/DesktopOpener.h"
#include "sound/SoundOutput.h"

#include <QString>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vesk::test {

// Thrown where the real program ends the process; not a std::exception, so that nothing that
// shows ordinary errors can swallow it.
struct ProcessEnded {
    int Status;
};

// File dialogs answered from queues (empty: cancelled); the options asked with are kept.
class QueuedFileChooser final : public FileChooser {
public:
    std::deque<std::optional<std::filesystem::path>> opens;
    std::deque<std::optional<std::filesystem::path>> saves;
    std::vector<FileDialogOptions> asked;

    std::optional<std::filesystem::path> chooseOpen(QWidget*,
                                                    const FileDialogOptions& options) override;
    std::optional<std::filesystem::path> chooseSave(QWidget*,
                                                    const FileDialogOptions& options) override;
};

// The progress pause does not sleep; it only notes how long it was asked to.
class NotedPause final : public ProgressPause {
public:
    std::vector<int> pauses;
    // Run during each pause, where the display shows "Finished!".
    std::function<void()> duringPause;
    void pause(int milliseconds) override;
};

// Ending the process throws ProcessEnded and notes the status.
class ThrowingExit final : public ProcessExit {
public:
    std::vector<int> statuses;
    [[noreturn]] void exitNow(int status) override;
};

// The desktop only notes the addresses it is handed.
class RecordingDesktop final : public DesktopOpener {
public:
    std::vector<QUrl> opened;
    bool open(const QUrl& address) override;
};

// The sound output notes the sounds it is given and the names it plays.
class RecordingSounds final : public SoundOutput {
public:
    std::map<std::string, QString> prepared; // name -> WAV file
    std::vector<std::string> played;
    int clears = 0;
    void clear() override;
    void prepare(const std::string& name, const QString& wavFile) override;
    void play(const std::string& name) override;
};

} // namespace vesk::test
