/*
 * Creates a folder with a unique name under the system's temporary folder through mkdtemp, and
 * removes it with everything in it in the destructor.
 */
#include "makegame/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace vesk {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder(std::string_view prefix) {
    std::string pattern = (fs::temp_directory_path() / (std::string(prefix) + "XXXXXX")).string();
    // mkdtemp replaces the trailing XXXXXX in the buffer itself, so afterwards pattern holds the
    // path of the folder it created.
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "Cannot create a temporary folder");
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Errors are ignored because a destructor must not throw.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

} // namespace vesk
