#pragma once

#include <cerrno>
#include <stdexcept>
#include <string>
#include <system_error>

namespace vesk {

// Raised by the archive container and the packing routines; what() is the text shown to the
// user ("The archive file appears to be corrupted", "File (3) is corrupt", ...).
class ArchiveError : public std::runtime_error {
public:
    explicit ArchiveError(const std::string& text, std::error_code systemError = {})
        : std::runtime_error(text), systemError_(systemError) {}

    // The system's error behind the failure when a file could not be read or written (a full
    // disk, a folder without write access); empty when the archive itself is at fault.
    const std::error_code& systemError() const { return systemError_; }

private:
    std::error_code systemError_;
};

// The system's error of the last failed call (errno); empty when it names none.
inline std::error_code lastSystemError() {
    return errno == 0 ? std::error_code() : std::error_code(errno, std::generic_category());
}

} // namespace vesk
