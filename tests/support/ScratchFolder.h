#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vesk::test {

// A fresh folder under the system's temporary folder, removed with everything in it.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Writes the bytes as the whole file; throws std::runtime_error when it cannot.
void writeFile(const std::filesystem::path& path, const std::string& bytes);
// The whole file; throws std::runtime_error when it cannot be read.
std::string readFile(const std::filesystem::path& path);
// Names of the entries of a folder, sorted.
std::vector<std::string> folderEntries(const std::filesystem::path& folder);

} // namespace vesk::test
