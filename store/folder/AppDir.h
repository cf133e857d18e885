#pragma once

#include <filesystem>

namespace vesk {

// The folder of the running program's executable.
std::filesystem::path programFolder();

// The folder the player keeps its files in: $VESK_APPDIR when set, else the program's own
// folder when it is writable and the program is not an installed one, else a per-user data
// folder ($XDG_DATA_HOME/vesk or ~/.local/share/vesk), created when missing. The program is an
// installed one when `installedData`, taken relative to its folder, names a folder: the shared
// data folder that installing puts beside the programs' folder ("../share/vesk"). An installed
// player keeps each user's files out of the programs' folder even where the user may write it
// (installed with the prefix ~/.local).
std::filesystem::path resolveAppDir(const std::filesystem::path& programFolder,
                                    const std::filesystem::path& installedData = {});

} // namespace vesk
