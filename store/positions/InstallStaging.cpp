#include "positions/InstallStaging.h"

#include "archive/ArchiveError.h"
#include "archive/TempFile.h"
#include "archive/ZLIBArchive.h"
#include "dataset/DatabaseError.h"
#include "folder/DataFolder.h"
#include "folder/FileDescriptor.h"
#include "gamedb/Data.h"
#include "gamedb/GameDatabase.h"
#include "positions/GamePositions.h"
#include "positions/PositionFiles.h"
#include "positions/StagingFolder.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace vesk {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void failSystem(const fs::path& gameFile, const std::error_code& error,
                             const fs::path& failed) {
    throw InstallRefused(InstallFailedText(gameFile, error, failed));
}

// A failure of the archive: the system's, at `where`, or the file's own.
[[noreturn]] void refuse(const ArchiveError& error, const fs::path& gameFile,
                         const fs::path& where) {
    if (error.systemError())
        failSystem(gameFile, error.systemError(), where);
    throw InstallRefused(InvalidGameFileText);
}

// A copy of the source in a new file beside the target, put in place by its commit(). A source
// that is no plain file is no game.
std::unique_ptr<TempFile> stageCopy(const fs::path& source, const fs::path& target,
                                    const fs::path& gameFile) {
    // Without blocking, so that a pipe or device is refused, not waited on.
    FileDescriptor input = FileDescriptor::open(source, O_RDONLY | O_NONBLOCK);
    struct stat info {};
    if (!input.valid() || fstat(input.get(), &info) != 0)
        failSystem(gameFile, lastSystemError(), source);
    if (!S_ISREG(info.st_mode))
        throw InstallRefused(InvalidGameFileText);
    try {
        auto copy = std::make_unique<TempFile>(target);
        const CopyResult result = CopyInto(input, *copy);
        if (result.readError)
            failSystem(gameFile, result.readError, source);
        return copy;
    } catch (const ArchiveError& error) {
        failSystem(gameFile, error.systemError(), target);
    }
}

// Opens the unpacked database as the game will be opened once installed (OpenGameData: the
// checks, the item names, the upgrades), so that a game that would not open is refused before
// anything is replaced; what is installed is the database so opened, untitled whatever file it
// names as its position, so that continuing it never saves over that file. Throws InstallRefused
// unless it opened: InvalidGameFileText, or InstallFailedText naming the data folder when the
// system failed to let it be read or written.
void openAsInstalled(const fs::path& file, const fs::path& gameFile, const fs::path& data) {
    try {
        OpenGameFile(
            file, [](TSKELDM& staged) { WriteSavedPositionPath(staged, Value(UntitledPosition)); });
    } catch (const DatabaseError& error) {
        if (error.systemError())
            failSystem(gameFile, error.systemError(), data);
        throw InstallRefused(InvalidGameFileText);
    } catch (const std::exception&) {
        throw InstallRefused(InvalidGameFileText);
    }
}

bool sameFile(const fs::path& a, const fs::path& b) {
    std::error_code error;
    return fs::equivalent(a, b, error);
}

} // namespace

std::string InstallFailedText(const fs::path& gameFile, const std::error_code& systemError,
                              const fs::path& failedPath) {
    std::string text = "Unable to install file\r'" + gameFile.string() + "'";
    if (systemError)
        text += "\r" + systemError.message() + ": '" + failedPath.string() + "'";
    return text;
}

StagedGame::StagedGame(const fs::path& gameFile, const fs::path& appDir)
    : gameFile_(gameFile), appDir_(appDir) {
    RemoveLeftoversBesideProgram(appDir);
    const fs::path initial = InitialPositionPath(appDir);
    initialCopy_ = stageCopy(gameFile, initial, gameFile);

    TZLBArchive archive;
    archive.CheckCRC = true;
    try {
        archive.OpenArchive(initialCopy_->path());
    } catch (const ArchiveError& error) {
        refuse(error, gameFile, initial);
    }

    const fs::path data = DataFolderPath(appDir);
    try {
        std::error_code ignored;
        fs::create_directories(data, ignored);
        unpacked_ = std::make_unique<StagingFolder>(data);
        unpacked_->unpack(archive);
    } catch (const ArchiveError& error) {
        refuse(error, gameFile, data);
    } catch (const std::system_error& error) {
        failSystem(gameFile, error.code(), data);
    }
    archive.CloseArchive();

    const fs::path database = unpacked_->databaseFile();
    const fs::path waiting = unpacked_->waitingDatabaseFile();
    std::error_code error;
    if (!fs::exists(database, error))
        throw InstallRefused(InvalidGameFileText);
    openAsInstalled(database, gameFile, data);
    if (fs::exists(waiting, error))
        openAsInstalled(waiting, gameFile, data);
}

StagedGame::~StagedGame() = default;

void StagedGame::replaceFirstPosition() {
    const fs::path initial = InitialPositionPath(appDir_);
    const fs::path master = MasterFilesFolder(appDir_) / gameFile_.filename();
    if (!sameFile(gameFile_, master)) {
        // Made again when it went while the player ran, as start-up makes it; what stands in
        // its place is reported by the copy.
        std::error_code ignored;
        fs::create_directories(master.parent_path(), ignored);
        std::unique_ptr<TempFile> masterCopy = stageCopy(initialCopy_->path(), master, gameFile_);
        try {
            masterCopy->commit(true);
        } catch (const ArchiveError& failure) {
            failSystem(gameFile_, failure.systemError(), master);
        }
    }
    try {
        initialCopy_->commit(true);
    } catch (const ArchiveError& failure) {
        failSystem(gameFile_, failure.systemError(), initial);
    }
}

void StagedGame::moveIntoDataFolder() {
    try {
        unpacked_->moveInto(DataFolderPath(appDir_), appDir_);
    } catch (const fs::filesystem_error& error) {
        failSystem(gameFile_, error.code(), error.path1());
    }
}

} // namespace vesk
