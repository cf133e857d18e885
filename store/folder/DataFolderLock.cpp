#include "folder/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vesk {

bool DataFolderLock::acquire(const std::filesystem::path& folder) {
    release();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    int fd = ::open((folder / fileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0)
        return false;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

void DataFolderLock::release() {
    if (fd_ >= 0) {
        flock(fd_, LOCK_UN);
        ::close(fd_);
        fd_ = -1;
    }
}

} // namespace vesk
