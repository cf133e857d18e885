#pragma once

#include "makegame/TemporaryFolder.h"

#include <filesystem>
#include <string>
#include <vector>

namespace vesk::test {

// A fresh folder under the system's temporary folder, removed with everything in it, also
// where a test made parts of it read-only.
class ScratchFolder {
public:
    ScratchFolder() = default;
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return folder_.path(); }
    std::filesystem::path operator/(const std::string& name) const { return path() / name; }

private:
    TemporaryFolder folder_{"vesk-test-"};
};

// Writes the bytes as the whole file; throws std::runtime_error when it cannot.
void writeFile(const std::filesystem::path& path, const std::string& bytes);
// The whole file; throws std::runtime_error when it cannot be read.
std::string readFile(const std::filesystem::path& path);
// Names of the entries of a folder, sorted.
std::vector<std::string> folderEntries(const std::filesystem::path& folder);

} // namespace vesk::test
