#pragma once

#include "ModalAnswerer.h"
#include "PlayerServices.h"
#include "PlayerWindows.h"
#include "ScratchFolder.h"
#include "app/PlayerProgram.h"
#include "help/DesktopOpener.h"
#include "sound/SoundOutput.h"

#include <QString>
#include <deque>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

class QComboBox;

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

// Lets modal windows run again after the program ended the application outside its event
// loop, as the close routine does when a test calls it.
void ForgetApplicationExit();

// Types a line into the command box and presses Return, as a player enters a command.
void TypeCommand(QComboBox* box, const QString& line);

// A test of the player program on its own folder, with the test's services and the modal
// answerer. The program is made by makeProgram() (after the test has laid out the folder) and
// started by startProgram(), which also runs the first idle moment.
class PlayerTest : public ::testing::Test {
protected:
    void TearDown() override;

    PlayerProgram& makeProgram(const std::filesystem::path& appDir,
                               const QStringList& arguments = {});
    PlayerProgram& makeProgram() { return makeProgram(folder.path()); }
    // Starts the program and lets the first idle moment run; true when it started.
    bool startProgram();
    // Makes and starts the program on a folder with these parameters.
    PlayerProgram& runProgram(const std::filesystem::path& appDir,
                              const QStringList& arguments = {});
    // Makes and starts the program on the test's folder.
    PlayerProgram& runProgram() { return runProgram(folder.path()); }

    ScratchFolder folder;
    QueuedFileChooser files;
    NotedPause pause;
    ThrowingExit exit;
    RecordingDesktop desktop;
    RecordingSounds sounds;
    ModalAnswerer modals;
    FileTypeRegistrar* fileTypes = nullptr; // none: the desktop is left alone
    std::unique_ptr<PlayerProgram> program;
};

} // namespace vesk::test
