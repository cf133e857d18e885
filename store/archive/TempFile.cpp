#include "archive/TempFile.h"

#include "archive/ArchiveError.h"

#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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
    file_ = FileDescriptor(mkostemp(pattern.data(), O_CLOEXEC));
    if (!file_.valid())
        fail(lastSystemError());
    path_ = pattern;
    if (fchmod(file_.get(), newFileMode()) != 0) {
        const std::error_code error = lastSystemError();
        // The destructor does not run for a constructor that throws.
        file_.close();
        ::unlink(path_.c_str());
        fail(error);
    }
}

TempFile::~TempFile() {
    file_.close();
    if (!committed_ && !path_.empty())
        ::unlink(path_.c_str());
}

void TempFile::fail(std::error_code systemError) const {
    throw ArchiveError("Unable to write file (" + target_.string() + ")", systemError);
}

void TempFile::write(const void* data, std::size_t length) {
    if (!file_.writeAll(data, length))
        fail(lastSystemError());
    size_ += length;
}

void TempFile::truncate(std::uint64_t length) {
    if (ftruncate(file_.get(), static_cast<off_t>(length)) != 0 ||
        lseek(file_.get(), static_cast<off_t>(length), SEEK_SET) < 0)
        fail(lastSystemError());
    size_ = length;
}

void TempFile::commit(bool flushToDisk) {
    if (flushToDisk && fsync(file_.get()) != 0)
        fail(lastSystemError());
    if (!file_.close())
        fail(lastSystemError());
    if (std::rename(path_.c_str(), target_.c_str()) != 0)
        fail(lastSystemError());
    committed_ = true;
}

CopyResult CopyInto(FileDescriptor& input, TempFile& copy, std::uint64_t maxSize) {
    std::vector<char> buffer(256 * 1024);
    for (;;) {
        const ssize_t got = input.readSome(buffer.data(), buffer.size());
        if (got < 0) {
            const std::error_code error = lastSystemError();
            return {false, error ? error : std::make_error_code(std::errc::io_error)};
        }
        if (got == 0)
            return {};
        copy.write(buffer.data(), static_cast<std::size_t>(got));
        if (copy.size() > maxSize)
            return {true, {}};
    }
}

} // namespace vesk
