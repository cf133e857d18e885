#pragma once

#include "ArchiveTestSupport.h"
#include "FixtureGame.h"
#include "RecordingWindows.h"
#include "StoreContext.h"
#include "StoreState.h"
#include "folder/DataFolder.h"
#include "gamedb/Data.h"
#include "gamedb/GameDatabase.h"
#include "positions/GameInstall.h"
#include "positions/GamePositions.h"
#include "positions/PositionFiles.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vesk {

using Lines = std::vector<std::string>;

// The help file of the cottage game, named in its comment row (6, 99).
inline const std::string CottageHelpName = "cottage.htm";
inline const std::string CottageHelp = "<html><body>How to play in the cottage.</body></html>";

// A test of positions and installing on a fixture game whose folder stands for the program's
// folder, with the folders beside the program, the game's help file in PData and the recording
// windows. The windows' game set-up opens the game database, as the engine's does.
class PositionTest : public ::testing::Test {
protected:
    PositionTest();

    // Opens the game as playing it would have it open.
    void openGame();
    // The calls recorded since the last look, which are forgotten.
    Lines takeCalls();
    // The text of comment row (num, type) in the open game.
    std::string comment(int num, int type);
    // Sets the text of comment row (num, type) in the open game.
    void setComment(int num, int type, const std::string& text);

    fixture::FixtureGame game;
    const std::filesystem::path appDir = game.folder();
    const std::filesystem::path data = game.dataFolder();
    const std::filesystem::path initialPosition = InitialPositionPath(appDir);
    const std::filesystem::path savedGames = SavedGamesFolder(appDir);
    const std::filesystem::path masterFiles = MasterFilesFolder(appDir);
    TSKELDM dm;
    StoreState state;
    fixture::RecordingStoreWindows windows;
    GameDatabase gameDatabase{dm, state, windows};
    StoreContext context{dm, state, gameDatabase, windows};
    GamePositions positions{context};
    GameInstaller installer{context};
};

// While it lives, a process running as root acts as an ordinary user, so that file permissions
// bind it as they bind the player's user; an ordinary user stays as it is.
class OrdinaryUser {
public:
    OrdinaryUser();
    ~OrdinaryUser();
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;

private:
    bool switched_ = false;
};

// Writes the cottage game as a game file, as the authoring program makes one: its database
// under the member name "vesk.XML", then its help file. `title` replaces the game's title, so
// that games can be told apart. Returns the bytes of the database packed.
std::string WriteCottageGameFile(const std::filesystem::path& file,
                                 const std::string& title = "The Cottage");

// The member names of an archive, in order.
Lines MemberNames(const std::filesystem::path& archive);
// The bytes of the member of that name.
std::string MemberBytes(const std::filesystem::path& archive, const std::string& name);
// The text of comment row (num, type) of a database file, or of the database member of an
// archive; "<none>" without the row.
std::string CommentOfFile(const std::filesystem::path& database, int num, int type);
std::string CommentOfArchive(const std::filesystem::path& archive, int num, int type);

} // namespace vesk
