#pragma once

#include <filesystem>

namespace vesk {

class TZLBArchive;

// A new hidden folder in the data folder into which a game file or a position is unpacked and
// checked before it replaces anything; its files are moved into the data folder, each in one
// rename on the same file system, only once all of them passed. Removed with what it still holds
// when it goes, so that nothing unpacked is left behind by a refusal or a failure.
class StagingFolder {
public:
    // Makes the folder in `dataFolder`. Throws std::system_error when it cannot be made.
    explicit StagingFolder(const std::filesystem::path& dataFolder);
    ~StagingFolder();
    StagingFolder(const StagingFolder&) = delete;
    StagingFolder& operator=(const StagingFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Unpacks the archive as the data folder is filled from it (UnpackGameFileTo): the data
    // folder's files into this folder, a member "INITIAL.VSK" into a hidden folder inside it.
    // Throws ArchiveError (or std::system_error when the inner folder cannot be made).
    void unpack(TZLBArchive& archive);

    // The unpacked game database, and the waiting database that replaces it when the game is
    // opened; either may be missing.
    std::filesystem::path databaseFile() const;
    std::filesystem::path waitingDatabaseFile() const;

    // Moves the unpacked files into `dataFolder`, which should be empty, and a member
    // "INITIAL.VSK" into `programFolder`, each in one rename. Throws
    // std::filesystem::filesystem_error naming the file that could not be moved or the folder
    // that could not be read; the files moved before the failure stay.
    void moveInto(const std::filesystem::path& dataFolder,
                  const std::filesystem::path& programFolder);

private:
    std::filesystem::path besideProgramFolder() const;

    std::filesystem::path path_;
};

// Removes the staging folders that a player killed while it installed a game or loaded a
// position left in the data folder; the data folder must be this player's own (DataFolderLock).
// A link of such a name is removed itself, never what it points to; failures are ignored.
void RemoveStaleStagingFolders(const std::filesystem::path& dataFolder);

} // namespace vesk
