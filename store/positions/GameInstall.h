#pragma once

#include "StoreContext.h"

#include <filesystem>

namespace vesk {

// Whether a file can be installed as a game: an archive whose database member ("vesk.XML" in
// any case) extracts whole, its CRC checked, into a scratch folder and passes the checks of a
// game database there, as does a waiting replacement "vesk.abs" when the archive holds one.
bool IsInstallableGameFile(const std::filesystem::path& path);

// Installing a game file (.VSK) as the installed game: its copy becomes the first position
// INITIAL.VOP and goes to Master Files, and the data folder is filled from it.
class GameInstaller {
public:
    explicit GameInstaller(StoreContext context) : c_(context) {}

    // Installs the game file, with progress on the start screen's status bar; true when
    // installed. The file is checked first: one that cannot be installed is reported as
    // "Invalid File to Install" and changes nothing. Then INITIAL.VOP and the copy in Master
    // Files are replaced whole (a file is never copied onto itself), the data folder is emptied
    // and filled from the new first position, and the database is left closed.
    bool InstallGame(const std::filesystem::path& path);

    // Asks for a game file and installs it; true when a game was installed.
    bool ChooseGameToInstall();

    // The start screen's Install: asks before overwriting an installed game, then lets the
    // user choose one; after an install shows the game on the start screen, no longer called
    // back from a running game.
    void InstallCommand();

private:
    StoreContext c_;
};

} // namespace vesk
