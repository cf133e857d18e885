/*
 * Holds ScratchFolder's clean-up and three file helpers. The destructor gives the owner full
 * rights on every folder in the tree, so that the TemporaryFolder member can then delete it.
 * Errors are collected in an error_code, never thrown. writeFile and readFile move whole files as
 * binary bytes and throw std::runtime_error on failure; folderEntries lists names sorted.
 */
#include "ScratchFolder.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vesk::test {

namespace fs = std::filesystem;

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    // Folders made read-only by a test must become writable again to be removed.
    for (auto& entry : fs::recursive_directory_iterator(path(), ec)) {
        // is_directory follows links, so links are skipped so that a folder outside the tree keeps
        // its permissions.
        if (entry.is_directory(ec) && !entry.is_symlink(ec))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
    }
    // The iterator does not visit the root itself.
    fs::permissions(path(), fs::perms::owner_all, fs::perm_options::add, ec);
    // The folder itself goes with its member.
}

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Checked after the write, so both a failed open and a failed write throw.
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

std::vector<std::string> folderEntries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // directory_iterator gives no fixed order; sorting makes the list comparable.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace vesk::test
