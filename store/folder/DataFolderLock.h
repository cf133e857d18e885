#pragma once

#include "folder/FileDescriptor.h"

#include <filesystem>
#include <string>

namespace vesk {

// Keeps a second player away from a data folder in use: an exclusive advisory lock on a hidden
// file in the folder, held while this object holds it and released on exit, even a crash.
class DataFolderLock {
public:
    DataFolderLock() = default;
    ~DataFolderLock() { release(); }
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Takes the lock on the folder (created when missing); true when taken. False when another
    // process holds it, or when the folder or the lock file cannot be made or locked:
    // failureText() then says which.
    bool acquire(const std::filesystem::path& folder);
    void release();
    bool held() const { return file_.valid(); }

    // Why the last acquire() failed: "Another VESK player is already using FOLDER." when
    // another process holds the lock; otherwise "Unable to use the data folder FOLDER: " and the
    // system's message ("Permission denied", "Read-only file system") and ".". Empty after an
    // acquire() that took the lock.
    const std::string& failureText() const { return failureText_; }

    static constexpr const char* fileName = ".vesk.lock";

private:
    FileDescriptor file_;
    std::string failureText_;
};

} // namespace vesk
