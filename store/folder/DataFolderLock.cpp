/*
 * Takes and drops an exclusive flock on a lock file inside the data folder. The open descriptor is
 * kept in a FileDescriptor, and the lock lasts as long as that descriptor is held.
 */
#include "folder/DataFolderLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <system_error>
#include <utility>

namespace vesk {

namespace {

std::error_code lastError() {
    return {errno, std::generic_category()};
}

} // namespace

bool DataFolderLock::acquire(const std::filesystem::path& folder) {
    // Dropping any lock already held first means this object never keeps more than one descriptor.
    release();
    failureText_.clear();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error) {
        FileDescriptor file =
            FileDescriptor::open(folder / fileName, O_RDWR | O_CREAT | O_NOFOLLOW, 0644);
        if (!file.valid()) {
            error = lastError();
        } else if (flock(file.get(), LOCK_EX | LOCK_NB) == 0) {
            file_ = std::move(file);
            return true;
        } else if (errno == EWOULDBLOCK) {
            failureText_ = "Another VESK player is already using " + folder.string() + ".";
            return false;
        } else {
            error = lastError();
        }
    }
    failureText_ =
        "Unable to use the data folder " + folder.string() + ": " + error.message() + ".";
    return false;
}

void DataFolderLock::release() {
    if (file_.valid()) {
        flock(file_.get(), LOCK_UN);
        file_.close();
    }
}

} // namespace vesk
