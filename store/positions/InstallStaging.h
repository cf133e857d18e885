#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>

namespace vesk {

class StagingFolder;
class TempFile;

// Raised when an install cannot go on; what() is the message to show.
class InstallRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The message when the chosen file is no game: an archive that does not open or extract whole,
// or whose database is no game database.
inline constexpr const char* InvalidGameFileText = "Invalid File to Install";

// The message when installing failed for a reason of the system, not of the file: "Unable to
// install file" and the game file; then, when the system named its error, that error's text
// and the path it concerns ("No space left on device: '/home/me/vesk/PData'").
std::string InstallFailedText(const std::filesystem::path& gameFile,
                              const std::error_code& systemError = {},
                              const std::filesystem::path& failedPath = {});

// A game file made ready to be installed without touching the installed game: the file is
// copied once, beside INITIAL.VOP, and that copy is unpacked (its members' CRCs checked) into a
// hidden folder of the data folder, where its game database, and a waiting one, must open as
// the installed game will be opened (checked, item names built, rows upgraded). What was checked
// is what gets installed, so a file changed or swapped meanwhile is never installed unchecked.
// Whatever was not installed is removed again when the object goes.
class StagedGame {
public:
    // Throws InstallRefused: InvalidGameFileText when the file is no game, InstallFailedText
    // when the system fails to read the file, to write the copy or the unpacked files (a full
    // disk, a data folder without write access) or to let the database engine check them (a
    // disk that cannot be read). Removes first what killed players left behind (their staging
    // folders and temporary files, RemoveLeftoversBesideProgram).
    StagedGame(const std::filesystem::path& gameFile, const std::filesystem::path& appDir);
    ~StagedGame();
    StagedGame(const StagedGame&) = delete;
    StagedGame& operator=(const StagedGame&) = delete;

    // Puts the checked copy in place of INITIAL.VOP and a copy of it in the Master Files folder
    // under the game file's name (unless the game file is that very file; a missing Master
    // Files folder is made), each replaced in one
    // rename, Master Files first: when INITIAL.VOP cannot be replaced, the installed game stays
    // whole. Throws InstallRefused (InstallFailedText).
    void replaceFirstPosition();

    // Moves the unpacked files into the data folder, which should be empty, and a member
    // "INITIAL.VSK" beside the program, each in one rename. Throws InstallRefused
    // (InstallFailedText); the files moved before the failure stay.
    void moveIntoDataFolder();

private:
    std::filesystem::path gameFile_;
    std::filesystem::path appDir_;
    std::unique_ptr<TempFile> initialCopy_;
    std::unique_ptr<StagingFolder> unpacked_;
};

} // namespace vesk
