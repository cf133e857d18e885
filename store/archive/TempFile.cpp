#include "archive/TempFile.h"

#include "archive/ArchiveError.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace vesk {

namespace fs = std::filesystem;

namespace {

// The permissions a plain new file gets: mkstemp makes it private, but the finished file should
// look like any other file the user creates.
mode_t newFileMode() {
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

} // namespace

TempFile::TempFile(const fs::path& target) : target_(target) {
    fs::path folder = target.parent_path();
    if (folder.empty())
        folder = ".";
    std::string pattern = (folder / "ZLBXXXXXX").string();
    fd_ = mkostemp(pattern.data(), O_CLOEXEC);
    if (fd_ < 0)
        fail();
    path_ = pattern;
    if (fchmod(fd_, newFileMode()) != 0) {
        // The destructor does not run for a constructor that throws.
        ::close(fd_);
        ::unlink(path_.c_str());
        fail();
    }
}

TempFile::~TempFile() {
    if (fd_ >= 0)
        ::close(fd_);
    if (!committed_ && !path_.empty())
        ::unlink(path_.c_str());
}

void TempFile::fail() const {
    throw ArchiveError("Unable to write file (" + target_.string() + ")");
}

void TempFile::write(const void* data, std::size_t length) {
    const char* bytes = static_cast<const char*>(data);
    while (length > 0) {
        ssize_t written = ::write(fd_, bytes, length);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            fail();
        bytes += written;
        length -= static_cast<std::size_t>(written);
        size_ += static_cast<std::uint64_t>(written);
    }
}

void TempFile::truncate(std::uint64_t length) {
    if (ftruncate(fd_, static_cast<off_t>(length)) != 0 ||
        lseek(fd_, static_cast<off_t>(length), SEEK_SET) < 0)
        fail();
    size_ = length;
}

void TempFile::commit(bool flushToDisk) {
    if (flushToDisk && fsync(fd_) != 0)
        fail();
    int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0)
        fail();
    if (std::rename(path_.c_str(), target_.c_str()) != 0)
        fail();
    committed_ = true;
}

} // namespace vesk
