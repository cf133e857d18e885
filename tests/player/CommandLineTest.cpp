// The player's command line: a game file to install, a saved position to play, and what is
// neither.
#include "FixtureGame.h"
#include "PlayerTest.h"
#include "archive/ZLIBArchive.h"
#include "folder/DataFolder.h"
#include "mainwindow/MainWindow.h"
#include "positions/PositionFiles.h"
#include "start/StartScreen.h"

#include <QPushButton>

namespace vesk::test {
namespace {

namespace fs = std::filesystem;

const fs::path sampleGame = VESK_SAMPLE_GAME;

class CommandLineTest : public PlayerTest {
protected:
    // Starts the player on the test's folder with these parameters.
    PlayerProgram& runWith(const QStringList& arguments) {
        return runProgram(folder.path(), arguments);
    }
    static QString text(const fs::path& path) { return QString::fromStdString(path.string()); }
};

TEST_F(CommandLineTest, AGameFileInAnyCaseIsInstalledAndShown) {
    ScratchFolder games;
    fs::create_directories(games.path() / "my games");
    const fs::path file = games.path() / "my games" / "gull point.vsk";
    fs::copy_file(sampleGame, file);
    // The shell hands a path with blanks over in pieces.
    const QStringList pieces = text(file).split(' ');
    ASSERT_EQ(pieces.size(), 3);
    PlayerProgram& player = runWith(pieces);
    EXPECT_TRUE(fs::exists(GameDatabasePath(folder.path())));
    EXPECT_EQ(readFile(InitialPositionPath(folder.path())), readFile(sampleGame));
    EXPECT_EQ(readFile(MasterFilesFolder(folder.path()) / "gull point.vsk"), readFile(sampleGame));
    EXPECT_TRUE(modals.seen().empty()); // no question asked
    EXPECT_EQ(player.startScreen()->windowTitle(), "Welcome to The Light at Gull Point");
    EXPECT_TRUE(player.startScreen()->newButton()->isEnabled());
    EXPECT_TRUE(player.startScreen()->continueButton()->isEnabled());
    EXPECT_FALSE(player.mainWindow()->isVisible());
}

TEST_F(CommandLineTest, AGameFileFromMasterFilesStaysAsItIs) {
    const fs::path master = MasterFilesFolder(folder.path()) / "Lighthouse.VSK";
    fs::create_directories(master.parent_path());
    fs::copy_file(sampleGame, master);
    runWith({text(master)});
    EXPECT_EQ(readFile(master), readFile(sampleGame));
    EXPECT_TRUE(fs::exists(GameDatabasePath(folder.path())));
}

TEST_F(CommandLineTest, ASavedPositionIsLoadedAndEntered) {
    fixture::FixtureGame game;
    const fs::path position = folder.path() / "Saved Games" / "evening.VSG";
    fs::create_directories(position.parent_path());
    TZLBArchive archive;
    archive.CreateArchive(position, true);
    archive.AddFiles({{game.databaseFile(), "vesk.XML"}});
    archive.CloseArchive();
    modals.clickNext("Maybe Later...");
    PlayerProgram& player = runWith({text(position)});
    EXPECT_TRUE(player.data().Connected());
    EXPECT_TRUE(player.mainWindow()->isVisible());
    EXPECT_FALSE(player.startScreen()->isVisible());
    EXPECT_EQ(player.mainWindow()->windowTitle().toStdString(),
              player.windows().ApplicationTitle() + " - evening");
    EXPECT_EQ(modals.seen().back().Title, "Getting Started...");
}

TEST_F(CommandLineTest, AnythingElseDoesNothing) {
    fs::create_directories(folder.path() / "x.vsk");
    writeFile(folder.path() / "game.zip", readFile(sampleGame));
    struct Case {
        const char* what;
        QStringList arguments;
    } cases[] = {
        {"a folder named like a game file", {text(folder.path() / "x.vsk")}},
        {"another extension", {text(folder.path() / "game.zip")}},
        {"a missing path", {text(folder.path() / "gone.VSK")}},
        {"Start", {"Start"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerProgram& player = runWith(c.arguments);
        EXPECT_FALSE(fs::exists(GameDatabasePath(folder.path())));
        EXPECT_FALSE(fs::exists(InitialPositionPath(folder.path())));
        EXPECT_TRUE(player.startScreen()->isVisible());
        EXPECT_FALSE(player.mainWindow()->isVisible());
        EXPECT_TRUE(modals.seen().empty());
        program.reset();
    }
}

} // namespace
} // namespace vesk::test
