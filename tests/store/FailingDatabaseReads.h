#pragma once

#include <cerrno>
#include <sqlite3.h>
#include <string_view>

namespace vesk {

// While it lives, every read of a database file whose path holds `marker` fails as on a disk
// that cannot be read (EIO): a layer put in front of the database engine's own file system.
class FailingDatabaseReads {
public:
    explicit FailingDatabaseReads(const char* marker) {
        marker_ = marker;
        failed_ = false;
        real_ = sqlite3_vfs_find(nullptr);
        vfs_ = *real_;
        vfs_.zName = "failing-reads";
        vfs_.xOpen = open;
        vfs_.xGetLastError = lastError;
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~FailingDatabaseReads() { sqlite3_vfs_unregister(&vfs_); }
    FailingDatabaseReads(const FailingDatabaseReads&) = delete;
    FailingDatabaseReads& operator=(const FailingDatabaseReads&) = delete;

private:
    static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags,
                    int* outFlags) {
        const int rc = real_->xOpen(real_, name, file, flags, outFlags);
        if (rc == SQLITE_OK && name && file->pMethods &&
            std::string_view(name).find(marker_) != std::string_view::npos) {
            methods_ = *file->pMethods;
            methods_.xRead = failRead;
            file->pMethods = &methods_;
        }
        return rc;
    }
    static int failRead(sqlite3_file*, void*, int, sqlite3_int64) {
        failed_ = true;
        return SQLITE_IOERR_READ;
    }
    static int lastError(sqlite3_vfs*, int length, char* text) {
        return failed_ ? EIO : real_->xGetLastError(real_, length, text);
    }

    static inline const char* marker_ = nullptr;
    static inline bool failed_ = false;
    static inline sqlite3_vfs* real_ = nullptr;
    static inline sqlite3_vfs vfs_{};
    static inline sqlite3_io_methods methods_{};
};

} // namespace vesk
