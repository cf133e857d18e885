#include "positions/StagingFolder.h"

#include "archive/ArchiveError.h"
#include "archive/TempFile.h"
#include "archive/ZLIBArchive.h"
#include "archive/zlibUser.h"
#include "folder/DataFolder.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace vesk {

namespace fs = std::filesystem;

namespace {

// The name of a staging folder: this prefix and six letters or digits. Earlier players named
// the folders of their installs with the second one.
constexpr std::string_view stagingPrefix = ".staging-";
constexpr std::string_view installPrefix = ".install-";

// Inside a staging folder, the folder for a member that goes beside the program. A hidden name:
// no member is unpacked under one.
constexpr const char* besideProgramName = ".program";

// The entries of a folder but the hidden ones, in name order.
std::vector<fs::path> visibleEntries(const fs::path& folder) {
    std::vector<fs::path> entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (!entry.path().filename().string().starts_with("."))
            entries.push_back(entry.path());
    std::sort(entries.begin(), entries.end());
    return entries;
}

void moveAll(const fs::path& from, const fs::path& to) {
    for (const fs::path& entry : visibleEntries(from)) {
        const fs::path target = to / entry.filename();
        std::error_code error;
        fs::rename(entry, target, error);
        if (error)
            throw fs::filesystem_error("Unable to move the file", target, error);
    }
}

} // namespace

StagingFolder::StagingFolder(const fs::path& dataFolder) {
    std::string pattern = (dataFolder / (std::string(stagingPrefix) + "XXXXXX")).string();
    if (!mkdtemp(pattern.data()))
        throw std::system_error(lastSystemError());
    path_ = pattern;
}

StagingFolder::~StagingFolder() {
    std::error_code ignored;
    // remove_all() looks at each entry without following links.
    fs::remove_all(path_, ignored);
}

fs::path StagingFolder::besideProgramFolder() const {
    return path_ / besideProgramName;
}

void StagingFolder::unpack(TZLBArchive& archive) {
    fs::create_directory(besideProgramFolder());
    UnpackGameFileTo(archive, path_, besideProgramFolder());
}

fs::path StagingFolder::databaseFile() const {
    return path_ / GameDatabasePath(fs::path()).filename();
}

fs::path StagingFolder::waitingDatabaseFile() const {
    return path_ / WaitingDatabasePath(fs::path()).filename();
}

void StagingFolder::moveInto(const fs::path& dataFolder, const fs::path& programFolder) {
    moveAll(path_, dataFolder);
    moveAll(besideProgramFolder(), programFolder);
}

void RemoveStaleStagingFolders(const fs::path& dataFolder) {
    std::error_code error;
    std::vector<fs::path> stale;
    for (fs::directory_iterator it(dataFolder, error), end; !error && it != end;
         it.increment(error))
        for (std::string_view prefix : {stagingPrefix, installPrefix})
            if (IsUniqueNameWithPrefix(it->path().filename().string(), prefix))
                stale.push_back(it->path());
    for (const fs::path& folder : stale) {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
}

} // namespace vesk
