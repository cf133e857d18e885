#pragma once

#include "StoreContext.h"

#include <filesystem>

namespace vesk {

// Installing a game file (.VSK) as the installed game: its copy becomes the first position
// INITIAL.VOP and goes to Master Files, and the data folder is filled from it.
class GameInstaller {
public:
    explicit GameInstaller(StoreContext context) : c_(context) {}

    // Installs the game file, with progress on the start screen's status bar; true when
    // installed. The file is copied and unpacked beside the installed game and checked there
    // first: a file that is no game is reported as "Invalid File to Install", and a failure of
    // the system (a full disk, a data folder without write access) as "Unable to install file"
    // with the system's error; both change nothing. Then the copy in Master Files and
    // INITIAL.VOP are replaced whole (a file is never copied onto itself), the data folder is
    // emptied and the checked files are moved into it, and the database is left closed. Should
    // that last step fail, it is reported and the data folder left empty, so that a new game
    // plays the game installed and none can be continued; "Game installed" is shown only after
    // an install that ran to its end.
    bool InstallGame(const std::filesystem::path& path);

    // Asks for a game file and installs it; true when a game was installed.
    bool ChooseGameToInstall();

    // The start screen's Install: asks before overwriting an installed game, then lets the
    // user choose one; after an install shows the game on the start screen, no longer called
    // back from a running game. True when a game was installed.
    bool InstallCommand();

private:
    StoreContext c_;
};

} // namespace vesk
