/*
 * Builds, removes and recognises the engine's sidecar file names, each being the database's name,
 * then "-", then one suffix chosen by DatabaseSidecar.
 */
#include "dataset/DatabaseFiles.h"

#include "dataset/TextCase.h"

#include <array>

namespace vesk {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view separator = "-";

// Indexed by the enum's values (0 journal, 1 wal, 2 shm); the static_assert fails when the enum
// outgrows the array.
constexpr std::array<const char*, 3> suffixes = {"journal", "wal", "shm"};
static_assert(suffixes.size() == static_cast<std::size_t>(DatabaseSidecar::SharedMemory) + 1);

} // namespace

fs::path DatabaseSidecarPath(const fs::path& database, DatabaseSidecar sidecar) {
    fs::path path = database;
    path += separator;
    path += suffixes[static_cast<std::size_t>(sidecar)];
    return path;
}

// Stops at the first sidecar that cannot be removed; fs::remove sets no error for a file that does
// not exist, so absent sidecars pass.
bool RemoveDatabaseSidecars(const fs::path& database, std::error_code& error) {
    for (std::size_t index = 0; index < suffixes.size(); ++index) {
        fs::remove(DatabaseSidecarPath(database, static_cast<DatabaseSidecar>(index)), error);
        if (error)
            return false;
    }
    return true;
}

bool IsDatabaseSidecarName(std::string_view name, std::string_view databaseName) {
    // A name equal to the prefix with nothing after it, e.g. "vesk.xml-", also counts; the
    // separator is compared exactly and only the database part ignores case.
    const std::size_t prefix = databaseName.size() + separator.size();
    return name.size() >= prefix &&
           name.substr(databaseName.size(), separator.size()) == separator &&
           sameTextIgnoringLatin1Case(name.substr(0, databaseName.size()), databaseName);
}

} // namespace vesk
