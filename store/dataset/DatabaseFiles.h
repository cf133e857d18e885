#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace vesk {

// The files the database engine keeps beside a database file, named after it: the name, "-"
// and a suffix. A database that this program closed has none of them; one that a crash left
// open may keep its write-ahead log (its latest committed changes) or a rollback journal, which
// the next open plays back into the file of that name, even when it is another file by then.
enum class DatabaseSidecar { Journal, WriteAheadLog, SharedMemory };

// The path of that file beside `database`.
std::filesystem::path DatabaseSidecarPath(const std::filesystem::path& database,
                                          DatabaseSidecar sidecar);

// Removes every sidecar file of `database`, which must be closed, before the file is replaced
// by another: what they hold belongs to the old file. False, with `error` set, when one exists
// and cannot be removed (the ones before it may be gone).
bool RemoveDatabaseSidecars(const std::filesystem::path& database, std::error_code& error);

// Whether a file name is that of a sidecar file of a database named `databaseName`, comparing
// letters without case (ASCII and Latin-1): "vesk.xml-journal" and "VESK.xml-wal" are.
bool IsDatabaseSidecarName(std::string_view name, std::string_view databaseName);

} // namespace vesk
