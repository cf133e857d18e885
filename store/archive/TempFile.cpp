#include "archive/TempFile.h"

#include "archive/ArchiveError.h"

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace vesk {

namespace fs = std::filesystem;

namespace {

// The name of a temporary file: "." and the target's name, then this mark and six letters or
// digits.
constexpr std::string_view tempMark = ".ZLB";
constexpr std::size_t uniquePart = 6;
// The longest file name most file systems take, in bytes.
constexpr std::size_t longestName = 255;

bool isLetterOrDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The pattern of mkostemp for a temporary file of the target: the target's name cut, at the
// start of a UTF-8 character, so that the whole name stays within longestName.
std::string tempNamePattern(const fs::path& target) {
    std::string name = target.filename().string();
    std::size_t keep = longestName - 1 - tempMark.size() - uniquePart;
    if (name.size() > keep) {
        while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80)
            --keep;
        name.resize(keep);
    }
    return "." + name + std::string(tempMark) + std::string(uniquePart, 'X');
}

// A file no process writes any longer: its lock can be taken.
bool isAbandoned(const fs::path& file) {
    const FileDescriptor opened =
        FileDescriptor::open(file, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    struct stat info {};
    return opened.valid() && fstat(opened.get(), &info) == 0 && S_ISREG(info.st_mode) &&
           flock(opened.get(), LOCK_EX | LOCK_NB) == 0;
}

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
    std::string pattern = (folder / tempNamePattern(target)).string();
    file_ = FileDescriptor(mkostemp(pattern.data(), O_CLOEXEC));
    if (!file_.valid())
        fail(lastSystemError());
    path_ = pattern;
    if (flock(file_.get(), LOCK_EX | LOCK_NB) != 0 || fchmod(file_.get(), newFileMode()) != 0) {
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

bool IsUniqueNameWithPrefix(std::string_view name, std::string_view prefix) {
    return name.size() == prefix.size() + uniquePart && name.starts_with(prefix) &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       isLetterOrDigit);
}

bool IsTempFileName(std::string_view name) {
    // "." and at least one character of the target's name before the mark.
    const std::size_t mark = name.size() - std::min(name.size(), tempMark.size() + uniquePart);
    return name.starts_with('.') && mark >= 2 &&
           IsUniqueNameWithPrefix(name.substr(mark), tempMark);
}

void RemoveStaleTempFiles(const fs::path& folder) {
    std::error_code error;
    std::vector<fs::path> stale;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (IsTempFileName(it->path().filename().string()) && isAbandoned(it->path()))
            stale.push_back(it->path());
    for (const fs::path& file : stale)
        ::unlink(file.c_str());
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
