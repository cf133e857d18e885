/*
 * Sets up a game the way a player does: it makes the program's folders inside a scratch folder,
 * points the shared state and the data module at them, and installs the game file. It then lets
 * the caller change the installed database, sets the game up and enters it. DatabaseFile is set
 * before the install so that `changeDatabase` receives the installed file's path. The item namer
 * is installed before set-up.
 */
#include "EnteredGame.h"

#include "folder/DataFolder.h"
#include "game/EnterGame.h"
#include "game/SetUp.h"
#include "positions/GameInstall.h"
#include "positions/PositionFiles.h"
#include "world/ItemNames.h"

#include <stdexcept>

namespace vesk::fixture {

namespace fs = std::filesystem;

EnteredGame::EnteredGame(const fs::path& gameFile,
                         const std::function<void(const fs::path& database)>& changeDatabase) {
    const fs::path appDir = folder_.path();
    for (const fs::path& made :
         {SavedGamesFolder(appDir), MasterFilesFolder(appDir), DataFolderPath(appDir)})
        fs::create_directories(made);
    state_.AppDir = appDir;
    state_.ProgressPause = 0;
    state_.Random.seed(20261213);
    dm_.DatabaseFile = GameDatabasePath(appDir);
    if (!GameInstaller(store_).InstallGame(gameFile))
        throw std::runtime_error("the game " + gameFile.string() + " does not install");
    if (changeDatabase)
        changeDatabase(dm_.DatabaseFile);
    InstallItemNamer(ctx_);
    if (!SetUpGame(ctx_, StatusBar::Main, 10))
        throw std::runtime_error("the game " + gameFile.string() + " does not open");
    EnterGame(ctx_);
    // The window calls recorded so far are cleared, so a test sees only what happens after the
    // game was entered.
    windows_.calls.clear();
}

} // namespace vesk::fixture
