/*
 * Locates the running program's folder and chooses the folder for the player's files.
 * programFolder reads the /proc/self/exe link and falls back to the current directory when the
 * link cannot be read. resolveAppDir tries, in order, the VESK_APPDIR override, the program folder
 * when it is writable and not an installed one, and then a per-user data folder.
 */
#include "folder/AppDir.h"

#include <cstdlib>
#include <system_error>
#include <unistd.h>

namespace vesk {

namespace fs = std::filesystem;

fs::path programFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec)
        return fs::current_path();
    return exe.parent_path();
}

namespace {

bool isInstalledProgram(const fs::path& folder, const fs::path& installedData) {
    std::error_code ec;
    return !installedData.empty() && fs::is_directory(folder / installedData, ec);
}

} // namespace

fs::path resolveAppDir(const fs::path& folder, const fs::path& installedData) {
    if (const char* overridden = std::getenv("VESK_APPDIR"); overridden && *overridden) {
        std::error_code ec;
        // A failure to create the folder is ignored; its absolute path is returned anyway.
        fs::create_directories(overridden, ec);
        return fs::absolute(overridden);
    }
    // access with W_OK checks write permission for the real user.
    if (!folder.empty() && access(folder.c_str(), W_OK) == 0 &&
        !isInstalledProgram(folder, installedData))
        return folder;
    fs::path base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = fs::path(home) / ".local" / "share";
    else
        base = fs::temp_directory_path();
    fs::path dir = base / "vesk";
    std::error_code ec;
    // The error is discarded, so the path is returned even when the folder could not be made.
    fs::create_directories(dir, ec);
    return dir;
}

} // namespace vesk
