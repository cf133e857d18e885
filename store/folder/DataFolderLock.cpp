#include "folder/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <utility>

namespace vesk {

bool DataFolderLock::acquire(const std::filesystem::path& folder) {
    release();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    FileDescriptor file =
        FileDescriptor::open(folder / fileName, O_RDWR | O_CREAT | O_NOFOLLOW, 0644);
    if (!file.valid() || flock(file.get(), LOCK_EX | LOCK_NB) != 0)
        return false;
    file_ = std::move(file);
    return true;
}

void DataFolderLock::release() {
    if (file_.valid()) {
        flock(file_.get(), LOCK_UN);
        file_.close();
    }
}

} // namespace vesk
