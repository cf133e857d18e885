#pragma once

#include "folder/FileDescriptor.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace vesk {

// A new file made safely (exclusive creation, unique name) in the folder of the file it will
// replace, so that the finished file can be renamed over the target in one step. Its name tells
// it as this program's and as the target's: hidden, the target's name, ".ZLB" and six letters
// or digits (".roses.VSG.ZLBa1B2c3"; a long target name is cut). Removed again unless it was
// committed, so that no path leaves it behind. While it is being written the file holds an
// advisory lock, so that a process killed before it could remove the file is told from one
// still writing (RemoveStaleTempFiles).
class TempFile {
public:
    // Throws ArchiveError "Unable to write file (%s)" with the target, and the system's error,
    // when it cannot be made; so do the operations below when they fail.
    explicit TempFile(const std::filesystem::path& target);
    ~TempFile();
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    const FileDescriptor& file() const { return file_; }
    const std::filesystem::path& path() const { return path_; }
    // Bytes written so far.
    std::uint64_t size() const { return size_; }

    // Appends the bytes; throws ArchiveError on failure.
    void write(const void* data, std::size_t length);
    // Cuts the file back to `length` bytes and continues writing there.
    void truncate(std::uint64_t length);
    // Optionally flushes the data to the disk, then renames the file over the target (a link
    // at the target is replaced, not followed). Throws ArchiveError on failure.
    void commit(bool flushToDisk);

private:
    [[noreturn]] void fail(std::error_code systemError) const;

    std::filesystem::path target_;
    std::filesystem::path path_;
    FileDescriptor file_;
    std::uint64_t size_ = 0;
    bool committed_ = false;
};

// Whether the name is the prefix and six letters or digits, as mkstemp and mkdtemp make them.
bool IsUniqueNameWithPrefix(std::string_view name, std::string_view prefix);

// Whether the name is one that TempFile gives its files.
bool IsTempFileName(std::string_view name);

// Removes the temporary files that processes killed while writing left in the folder: plain
// files named as TempFile names them (IsTempFileName) whose lock no process holds. Links,
// folders, files of other names and files still being written stay; failures are ignored.
void RemoveStaleTempFiles(const std::filesystem::path& folder);

// How copying a file into a TempFile ended.
struct CopyResult {
    bool tooLong = false;      // the input held more bytes than allowed
    std::error_code readError; // the system's error when reading the input failed
    bool copied() const { return !tooLong && !readError; }
};

// Appends what is left of `input` to `copy`, until the input ends, reading fails, or the copy
// holds more than `maxSize` bytes; the caller drops a copy that did not end with copied().
// Throws ArchiveError when writing fails.
CopyResult CopyInto(FileDescriptor& input, TempFile& copy, std::uint64_t maxSize = UINT64_MAX);

} // namespace vesk
