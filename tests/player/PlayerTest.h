#pragma once

#include "ModalAnswerer.h"
#include "PlayerStandIns.h"
#include "PlayerWindows.h"
#include "ScratchFolder.h"
#include "app/PlayerProgram.h"

#include <QString>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

class QComboBox;
class QTextEdit;

namespace vesk::test {

// Lets modal windows run again after the program ended the application outside its event
// loop, as the close routine does when a test calls it.
void ForgetApplicationExit();

// Types a line into the command box and presses Return, as a player enters a command.
void TypeCommand(QComboBox* box, const QString& line);

// A pane's text as it reads: plain, its line breaks and runs of blanks as single blanks.
QString ShownText(const QTextEdit* pane);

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
    // Ends the program between the cases of a table: the game database first (its open
    // transaction committed and the file closed), then the program.
    void endProgram();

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
