#pragma once

#include <filesystem>

namespace vesk {

// The folder of the running program's executable.
std::filesystem::path programFolder();

// The folder the player keeps its files in: $VESK_APPDIR when set, else the program's own
// folder when it is writable, else a per-user data folder ($XDG_DATA_HOME/vesk or
// ~/.local/share/vesk), created when missing.
std::filesystem::path resolveAppDir(const std::filesystem::path& programFolder);

} // namespace vesk
