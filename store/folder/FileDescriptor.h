#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <sys/types.h>

namespace vesk {

// Owns one open file descriptor and closes it when it goes, on every path. Reads and writes
// go on after a signal interrupts them, so callers see only real failures.
class FileDescriptor {
public:
    FileDescriptor() = default;
    // Takes over `fd` (-1: none).
    explicit FileDescriptor(int fd) noexcept : fd_(fd) {}
    ~FileDescriptor() { close(); }
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.release()) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    // Opens the file with open(2) `flags` (close-on-exec is added); holds none, with errno
    // set, when it cannot be opened.
    static FileDescriptor open(const std::filesystem::path& path, int flags, mode_t mode = 0);

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Gives the descriptor up without closing it.
    int release() noexcept;
    // Closes the descriptor now; false, with errno set, when the system reports an error (the
    // descriptor is gone all the same). Not retried after a signal: the system releases the
    // descriptor before it reports the interruption, so a second close could hit another file.
    bool close() noexcept;

    // Reads up to `length` bytes at the file position: the bytes read, 0 at the end of the
    // file, -1 (errno set) on failure.
    ssize_t readSome(void* buffer, std::size_t length);
    // Reads exactly `length` bytes at `offset` without moving the file position; false on
    // failure (errno set) or when the file ends first (errno 0).
    bool readExactlyAt(std::uint64_t offset, void* buffer, std::size_t length) const;
    // Writes all `length` bytes at the file position; false (errno set) on failure.
    bool writeAll(const void* data, std::size_t length);

private:
    int fd_ = -1;
};

} // namespace vesk
