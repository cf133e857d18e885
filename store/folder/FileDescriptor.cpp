/*
 * Wraps a raw POSIX descriptor with single ownership: moves hand the number over through
 * release(), and close() runs in the destructor and before a move assignment takes a new one. The
 * read and write helpers loop until the request is complete or a real error occurs, retrying only
 * after EINTR.
 */
#include "folder/FileDescriptor.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace vesk {

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    // The self check matters here: without it, close() would shut the very descriptor about to be
    // taken over.
    if (this != &other) {
        close();
        fd_ = other.release();
    }
    return *this;
}

FileDescriptor FileDescriptor::open(const std::filesystem::path& path, int flags, mode_t mode) {
    for (;;) {
        int fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EINTR)
            return FileDescriptor(fd);
    }
}

int FileDescriptor::release() noexcept {
    int fd = fd_;
    fd_ = -1;
    return fd;
}

bool FileDescriptor::close() noexcept {
    if (fd_ < 0)
        return true;
    int fd = release();
    // An EINTR result from close is reported as success.
    return ::close(fd) == 0 || errno == EINTR;
}

ssize_t FileDescriptor::readSome(void* buffer, std::size_t length) {
    for (;;) {
        ssize_t got = ::read(fd_, buffer, length);
        if (got >= 0 || errno != EINTR)
            return got;
    }
}

bool FileDescriptor::readExactlyAt(std::uint64_t offset, void* buffer, std::size_t length) const {
    auto* bytes = static_cast<unsigned char*>(buffer);
    // Short reads add up. Asking for 10 bytes, a pread that returns 6 moves the buffer and offset
    // on by 6 and asks for the remaining 4.
    while (length > 0) {
        ssize_t got = ::pread(fd_, bytes, length, static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR)
            continue;
        if (got == 0)
            errno = 0;
        if (got <= 0)
            return false;
        bytes += got;
        length -= static_cast<std::size_t>(got);
        offset += static_cast<std::uint64_t>(got);
    }
    return true;
}

bool FileDescriptor::writeAll(const void* data, std::size_t length) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    while (length > 0) {
        ssize_t written = ::write(fd_, bytes, length);
        if (written < 0 && errno == EINTR)
            continue;
        // A write of zero bytes gets errno EIO, so the false result always has an error to report.
        if (written == 0)
            errno = EIO;
        if (written <= 0)
            return false;
        bytes += written;
        length -= static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace vesk
