/*
 * Finds the data folder and its two database files under an application folder, answers path
 * questions about that folder, and puts a waiting replacement database in place. Filesystem errors
 * come back through std::error_code, and the path checks answer false or an empty path instead of
 * throwing. ApplyWaitingDatabase first asks DatabaseIsWaiting, then removes the old database's
 * side files, then renames.
 */
#include "folder/DataFolder.h"

#include "dataset/DatabaseFiles.h"
#include "dataset/TextCase.h"

#include <algorithm>
#include <system_error>
#include <vector>

namespace vesk {

namespace fs = std::filesystem;

fs::path DataFolderPath(const fs::path& appDir) {
    return appDir / "PData";
}

fs::path GameDatabasePath(const fs::path& appDir) {
    return DataFolderPath(appDir) / "vesk.xml";
}

fs::path WaitingDatabasePath(const fs::path& appDir) {
    return DataFolderPath(appDir) / "vesk.abs";
}

bool IsInDataFolder(const fs::path& file, const fs::path& appDir) {
    std::error_code error;
    const fs::path data = fs::weakly_canonical(DataFolderPath(appDir), error);
    if (error)
        return false;
    const fs::path folder = fs::weakly_canonical(fs::absolute(file, error).parent_path(), error);
    if (error)
        return false;
    // The comparison is by path component, not by character. With data /app/PData, a file in
    // /app/PData/sub matches, while /app/PDataX differs in its component PDataX and gives false.
    return std::mismatch(data.begin(), data.end(), folder.begin(), folder.end()).first ==
           data.end();
}

fs::path FindDataFile(const fs::path& appDir, const std::string& name) {
    const fs::path folder = DataFolderPath(appDir);
    std::error_code error;
    if (fs::is_regular_file(folder / name, error))
        return folder / name;
    std::vector<fs::path> matches;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (sameTextIgnoringLatin1Case(it->path().filename().string(), name) &&
            fs::is_regular_file(it->path(), error))
            matches.push_back(it->path());
    // An exact name wins without any scan. Among the case-blind matches, std::min_element takes
    // the lowest path in path order. An error at any step ends the scan with the matches found so
    // far.
    return matches.empty() ? fs::path() : *std::min_element(matches.begin(), matches.end());
}

bool DatabaseIsWaiting(const fs::path& appDir) {
    std::error_code error;
    return fs::symlink_status(WaitingDatabasePath(appDir), error).type() !=
           fs::file_type::not_found;
}

WaitingDatabase ApplyWaitingDatabase(const fs::path& appDir) {
    if (!DatabaseIsWaiting(appDir))
        return WaitingDatabase::None;
    const fs::path current = GameDatabasePath(appDir);
    std::error_code error;
    if (!RemoveDatabaseSidecars(current, error))
        return WaitingDatabase::Kept;
    // rename() replaces vesk.xml in one step; it is never deleted first.
    fs::rename(WaitingDatabasePath(appDir), current, error);
    return error ? WaitingDatabase::Kept : WaitingDatabase::PutInPlace;
}

} // namespace vesk
