// The player's command line: a game file to install, a saved position to play, and what is
// neither.
#include "FixtureGame.h"
#include "PlayerTest.h"
#include "RowTexts.h"
#include "UnreadablePositions.h"
#include "archive/ZLIBArchive.h"
#include "dataset/Database.h"
#include "folder/DataFolder.h"
#include "mainwindow/MainWindow.h"
#include "positions/PositionFiles.h"
#include "start/StartScreen.h"
#include "widgets/HtmlPane.h"

#include <QPushButton>
#include <sstream>

namespace vesk::test {
namespace {

namespace fs = std::filesystem;

// The sample game's path comes from the build, through VESK_SAMPLE_GAME.
const fs::path sampleGame = VESK_SAMPLE_GAME;

class CommandLineTest : public PlayerTest {
protected:
    // Starts the player on the test's folder with these parameters.
    PlayerProgram& runWith(const QStringList& arguments) {
        return runProgram(folder.path(), arguments);
    }
    static QString text(const fs::path& path) { return QString::fromStdString(path.string()); }

    // What the start screen shows: whether it shows, its caption, each button's place (or
    // "hidden") and the pane's page.
    std::string startScreenLook() const {
        const StartScreen& start = *program->startScreen();
        std::ostringstream look;
        look << (start.isVisible() ? "shown" : "hidden") << ", \""
             << start.windowTitle().toStdString() << "\"";
        for (const QPushButton* button :
             {start.installButton(), start.newButton(), start.loadButton(), start.continueButton(),
              start.helpButton()}) {
            look << ", " << button->text().toStdString() << " ";
            if (button->isVisibleTo(&start))
                look << "at " << button->x() << (button->isEnabled() ? "" : " disabled");
            else
                look << "hidden";
        }
        look << ", page " << start.pane()->page().toStdString();
        return look.str();
    }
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
    // Installing creates the game database and writes two byte-identical copies of the file: the
    // initial position and the copy in master files.
    EXPECT_TRUE(fs::exists(GameDatabasePath(folder.path())));
    EXPECT_EQ(readFile(InitialPositionPath(folder.path())), readFile(sampleGame));
    EXPECT_EQ(readFile(MasterFilesFolder(folder.path()) / "gull point.vsk"), readFile(sampleGame));
    EXPECT_TRUE(modals.seen().empty()); // no question asked
    EXPECT_EQ(player.startScreen()->windowTitle(), "Welcome to The Light at Gull Point");
    EXPECT_TRUE(player.startScreen()->newButton()->isEnabled());
    EXPECT_TRUE(player.startScreen()->continueButton()->isEnabled());
    // The start screen is shown while the main window stays hidden, so installing does not begin
    // the game.
    EXPECT_FALSE(player.mainWindow()->isVisible());
}

TEST_F(CommandLineTest, AGameFileFromMasterFilesStaysAsItIs) {
    // A file already in master files, with an upper-case extension, is installed from where it is
    // and left byte for byte as it was.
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
    // The position is an archive that holds the fixture's database under the name vesk.XML.
    archive.CreateArchive(position, true);
    archive.AddFiles({{game.databaseFile(), "vesk.XML"}});
    archive.CloseArchive();
    // The answer is queued before the run because loading shows the tutorial offer, whose title is
    // checked below.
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
    // The folder named like a game file and the zip holding a real game check that both the kind
    // of entry and the extension decide, not the content.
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
        // The program is reset after each case while the data folder is kept, so each case also
        // shows that no earlier case installed anything.
        program.reset();
    }
}

TEST_F(CommandLineTest, AnArgumentThatLeadsNowhereLeavesTheStartScreenAsWithoutOne) {
    fixture::FixtureGame game;
    writeFile(folder.path() / "bad.vsk", "no game at all");
    runProgram(game.folder());
    // The look of a start without arguments is the baseline that every case below must reproduce
    // exactly.
    const std::string withoutArguments = startScreenLook();
    // This check makes sure the baseline shows the Install button in its place, so the comparisons
    // are not between two looks that lack it.
    EXPECT_NE(withoutArguments.find("Install at 36"), std::string::npos) << withoutArguments;
    program.reset();

    struct Case {
        const char* what;
        QStringList arguments;
        const char* answer; // to the message it shows; none: it shows none
    } cases[] = {
        {"a word", {"nonsense"}, nullptr},
        {"a game file that is no game, its error answered",
         {text(folder.path() / "bad.vsk")},
         "OK"},
        {"a position that is not there", {text(folder.path() / "gone.VSG")}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An answer is queued only where a message is expected. allAnswered then confirms that the
        // message did appear and was answered.
        if (c.answer)
            modals.clickNext(c.answer);
        runProgram(game.folder(), c.arguments);
        EXPECT_TRUE(modals.allAnswered());
        EXPECT_EQ(startScreenLook(), withoutArguments);
        EXPECT_FALSE(program->mainWindow()->isVisible());
        program.reset();
    }
}

// A position handed over on the command line that will not load (a half-finished download
// double-clicked) is reported, and the start screen shows the installed game as a start without
// parameters does: the game that Continue plays keeps its rows.
TEST_F(CommandLineTest, APositionThatDoesNotLoadLeavesTheGameToContinue) {
    fixture::FixtureGame game;
    ScratchFolder downloads;
    const std::vector<fixture::UnreadablePosition> unreadable =
        fixture::WriteUnreadablePositions(downloads.path());
    // Each call opens its own connection to the fixture's database file, so the rows are read
    // straight from the file.
    const auto rows = [&game] {
        Database database;
        database.open(game.databaseFile());
        return fixture::GameRowTexts(database);
    };
    const std::vector<std::string> before = rows();
    runProgram(game.folder());
    const std::string withoutArguments = startScreenLook();
    program.reset();

    for (const fixture::UnreadablePosition& position : unreadable) {
        SCOPED_TRACE(position.what);
        // The count taken before the run lets the test check that this position produced exactly
        // one new modal.
        const std::size_t seen = modals.seen().size();
        modals.clickNext("OK");
        runProgram(game.folder(), {text(position.file)});
        EXPECT_TRUE(modals.allAnswered());
        ASSERT_EQ(modals.seen().size(), seen + 1);
        EXPECT_EQ(modals.seen().back().Text,
                  "Load aborted - unable to load Source Database into Current Database.");
        EXPECT_EQ(startScreenLook(), withoutArguments);
        EXPECT_FALSE(program->mainWindow()->isVisible());
        // The program is ended before the rows are read again, so the comparison sees the database
        // as the player left it.
        endProgram();
        EXPECT_EQ(rows(), before);
    }
}

} // namespace
} // namespace vesk::test
