#pragma once

#include <stdexcept>
#include <string>

namespace vesk {

// Raised by the archive container and the packing routines; what() is the text shown to the
// user ("The archive file appears to be corrupted", "File (3) is corrupt", ...).
class ArchiveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace vesk
