#pragma once

#include "folder/FileDescriptor.h"

#include <filesystem>

namespace vesk {

// Keeps a second player away from a data folder in use: an exclusive advisory lock on a hidden
// file in the folder, held while this object holds it and released on exit, even a crash.
class DataFolderLock {
public:
    DataFolderLock() = default;
    ~DataFolderLock() { release(); }
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Takes the lock on the folder (created when missing); false when another process holds it
    // or the lock file cannot be made.
    bool acquire(const std::filesystem::path& folder);
    void release();
    bool held() const { return file_.valid(); }

    static constexpr const char* fileName = ".vesk.lock";

private:
    FileDescriptor file_;
};

} // namespace vesk
