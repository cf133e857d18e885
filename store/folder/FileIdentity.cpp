/*
 * Captures a file's device, inode number, size and nanosecond modification and status-change times
 * from stat. It turns them into one text line and back, so a stored identity can be compared with
 * a fresh one.
 */
#include "folder/FileIdentity.h"

#include <sstream>
#include <sys/stat.h>

namespace vesk {

namespace {

constexpr std::int64_t nanosecondsPerSecond = 1000000000;

std::int64_t nanoseconds(const timespec& time) {
    // Whole seconds are scaled and the nanoseconds added: 2 s and 500 ns give 2000000500.
    return static_cast<std::int64_t>(time.tv_sec) * nanosecondsPerSecond + time.tv_nsec;
}

} // namespace

std::string FileIdentity::text() const {
    std::ostringstream line;
    line << device << ' ' << number << ' ' << size << ' ' << modifiedNanoseconds << ' '
         << changedNanoseconds;
    return line.str();
}

std::optional<FileIdentity> FileIdentity::fromText(const std::string& line) {
    std::istringstream numbers(line);
    FileIdentity identity;
    // Reads the five numbers in the order text() writes them. Any missing or non-numeric field
    // fails the whole parse.
    if (!(numbers >> identity.device >> identity.number >> identity.size >>
          identity.modifiedNanoseconds >> identity.changedNanoseconds))
        return std::nullopt;
    return identity;
}

std::optional<FileIdentity> IdentityOf(const std::filesystem::path& file) {
    struct stat info {};
    if (stat(file.c_str(), &info) != 0)
        return std::nullopt;
    return FileIdentity{static_cast<std::uint64_t>(info.st_dev),
                        static_cast<std::uint64_t>(info.st_ino),
                        static_cast<std::int64_t>(info.st_size), nanoseconds(info.st_mtim),
                        nanoseconds(info.st_ctim)};
}

} // namespace vesk
