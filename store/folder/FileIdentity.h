#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace vesk {

// What tells one state of a file from another: the file itself (device and number), its size
// and its times of change. Whatever writes the file, replaces it or changes its attributes
// changes one of them; the time of its inode's change cannot be set back.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t number = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNanoseconds = 0;
    std::int64_t changedNanoseconds = 0;

    bool operator==(const FileIdentity&) const = default;
    // The identity as one line of numbers, and back; none for a line that is no identity.
    std::string text() const;
    static std::optional<FileIdentity> fromText(const std::string& line);
};

// The identity of the file at the path (links followed); none when it is not there.
std::optional<FileIdentity> IdentityOf(const std::filesystem::path& file);

} // namespace vesk
