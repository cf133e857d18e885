#pragma once

#include <filesystem>
#include <string>

namespace vesk {

// The data folder beside the program (AppDir/PData) holds the current game database vesk.xml
// and the game's unpacked files; a replacement database may wait there as vesk.abs.
std::filesystem::path DataFolderPath(const std::filesystem::path& appDir);
std::filesystem::path GameDatabasePath(const std::filesystem::path& appDir);
std::filesystem::path WaitingDatabasePath(const std::filesystem::path& appDir);

// Whether `file` would lie inside the data folder of `appDir`, directly or in a subfolder,
// once links in the folders on its way are followed. Files there are deleted whenever the
// data folder is emptied.
bool IsInDataFolder(const std::filesystem::path& file, const std::filesystem::path& appDir);

// The file of the data folder named `name` ignoring case (ASCII and Latin-1): the one named
// exactly so when there is one, else the first in name order; an empty path when none is.
std::filesystem::path FindDataFile(const std::filesystem::path& appDir, const std::string& name);

// Whether a vesk.abs (of any file type) is waiting in the data folder.
bool DatabaseIsWaiting(const std::filesystem::path& appDir);

enum class WaitingDatabase {
    None,       // no vesk.abs is waiting
    PutInPlace, // vesk.abs is now vesk.xml
    Kept,       // it could not be put in place: vesk.abs and vesk.xml stay as they were
};

// Puts a waiting vesk.abs in the place of vesk.xml with one atomic rename, so that there is
// always one whole database under the name; the game database must be closed. A journal or
// write-ahead log that a crash left beside vesk.xml goes first: it belongs to the old file, and
// the database engine would play it back into the new one.
WaitingDatabase ApplyWaitingDatabase(const std::filesystem::path& appDir);

} // namespace vesk
