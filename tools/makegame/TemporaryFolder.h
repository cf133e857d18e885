#pragma once

#include <filesystem>
#include <string_view>

namespace vesk {

// A new, empty folder in the system's temporary folder, removed with everything in it when the
// object goes. Throws std::system_error when the folder cannot be created.
class TemporaryFolder {
public:
    // The folder's name begins with `prefix` and ends with six random characters.
    explicit TemporaryFolder(std::string_view prefix = "vesk-");
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace vesk
