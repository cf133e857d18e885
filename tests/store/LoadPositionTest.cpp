// Loading positions: saved positions, the first position, positions that will not load, and
// the open dialog.
#include "FailingDatabaseReads.h"
#include "GameDatabaseTest.h"
#include "PositionTest.h"
#include "RecordingWindows.h"
#include "RowTexts.h"
#include "UnreadablePositions.h"
#include "archive/ZLIBArchive.h"
#include "archive/zlibUser.h"
#include "dataset/DatabaseFiles.h"

namespace vesk {
namespace {

namespace fs = std::filesystem;
using namespace test;

class LoadTest : public PositionTest {
protected:
    void SetUp() override {
        WriteCottageGameFile(initialPosition, "The First Cottage");
        openGame();
    }

    // Saves the open game, whose note on room 3 then reads `note`, to the Saved Games folder.
    fs::path savedPosition(const std::string& name, const std::string& note) {
        setComment(3, 4, note);
        const fs::path file = savedGames / name;
        EXPECT_TRUE(positions.SavePosition(file, false));
        takeCalls();
        return file;
    }
};

Lines loadingSteps(const std::string& bar) {
    return {"RedrawMainWindow", "StepProgress " + bar + " 10: Loading VESK game position...",
            "StepProgress " + bar + " 5: Expanding Database...",
            "StepProgress " + bar + " 5: Verifying content..."};
}

Lines loadedSteps(const std::string& bar, const std::string& status, const std::string& caption) {
    return {"StepProgress " + bar + " 5: Initialising...", "SetUpGame " + bar + " 5",
            "SetStatusText 0: " + status, "SetMainCaption: " + caption, "EndProgress " + bar};
}

Lines joined(Lines first, const Lines& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

TEST_F(LoadTest, LoadingASavedPositionRestoresItsGame) {
    const fs::path roses = savedPosition("roses.VSG", "The roses are in bloom.");
    setComment(3, 4, "Played on after saving.");
    fs::remove(data / CottageHelpName);
    state.CurrentInfo = {"roses.VSG", savedGames, true};

    positions.LoadPosition(roses, StatusBar::Main);
    EXPECT_EQ(takeCalls(), joined(loadingSteps("Main"),
                                  loadedSteps("Main", "Project loaded", "The Cottage - roses")));
    EXPECT_TRUE(state.DatabaseOK);
    EXPECT_EQ(comment(3, 4), "The roses are in bloom.");
    EXPECT_EQ(state.CurrentInfo.Folder, savedGames);
    // Every member goes into the data folder: the database, the help file and the copy of
    // the first position.
    dm.Disconnect();
    EXPECT_EQ(folderEntries(data), (Lines{"INITIAL.VOP", "cottage.htm", "vesk.xml"}));
    EXPECT_EQ(readFile(data / "INITIAL.VOP"), readFile(initialPosition));
}

// The game a position holds may name any file as its position (comment row (2, 99)); loading
// makes the loaded file current, under its own name and folder, and the row is written from it.
// The first position gives an untitled game.
TEST_F(LoadTest, TheLoadedFileIsTheCurrentPositionWhateverItsGameNames) {
    ScratchFolder elsewhere;
    writeFile(elsewhere / "thesis.txt", "my thesis");
    setComment(2, 99, (elsewhere / "thesis.txt").string());
    dm.Disconnect();
    const fs::path evening = elsewhere / "evening.VSG";
    PackFiles({game.databaseFile(), "vesk.XML"}, fs::path(), fs::path(), evening);
    PackFiles({game.databaseFile(), "vesk.XML"}, fs::path(), fs::path(), initialPosition);
    struct Case {
        const char* what;
        fs::path position;
        std::string fileName;
        fs::path folder;
        std::string row;
    };
    const std::vector<Case> cases{
        {"a saved position", evening, "evening.VSG", elsewhere.path(), evening.string()},
        {"a saved position named from the working folder",
         evening.lexically_relative(fs::current_path()), "evening.VSG", elsewhere.path(),
         evening.string()},
        {"the first position", initialPosition, "Untitled", savedGames, "Untitled"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        state.CurrentInfo = {"other.VSG", appDir, true};
        positions.LoadPosition(c.position, StatusBar::Main);
        ASSERT_TRUE(state.DatabaseOK);
        EXPECT_EQ(state.CurrentInfo.FileName, c.fileName);
        EXPECT_EQ(state.CurrentInfo.Folder, c.folder);
        EXPECT_EQ(comment(2, 99), c.row);
    }
    EXPECT_EQ(readFile(elsewhere / "thesis.txt"), "my thesis");
}

TEST_F(LoadTest, TheCaptionCutsOnlyAnUpperCaseVsg) {
    const fs::path lower = savedPosition("roses.vsg", "Lower case.");
    windows.startScreenVisible = true;

    positions.LoadPosition(lower, StatusBar::StartScreen);
    EXPECT_EQ(takeCalls(), joined(loadingSteps("StartScreen"),
                                  loadedSteps("StartScreen", "", "The Cottage - roses.vsg")));
}

TEST_F(LoadTest, AMissingPositionIsReportedAndChangesNothing) {
    const fs::path gone = savedGames / "gone.VSG";
    // The open game is its file and the write-ahead log beside it.
    const fs::path log = DatabaseSidecarPath(game.databaseFile(), DatabaseSidecar::WriteAheadLog);
    const std::string database = readFile(game.databaseFile()) + readFile(log);
    state.CurrentInfo = {"game.VSG", savedGames, true};
    for (bool startScreen : {false, true}) {
        SCOPED_TRACE(startScreen ? "start screen" : "main window");
        windows.startScreenVisible = startScreen;
        const StatusBar bar = startScreen ? StatusBar::StartScreen : StatusBar::Main;
        const std::string barName = startScreen ? "StartScreen" : "Main";

        positions.LoadPosition(gone, bar);
        EXPECT_EQ(
            takeCalls(),
            (Lines{"RedrawMainWindow",
                   "StepProgress " + barName + " 10: Loading VESK game position...",
                   "MessageDlg Warning Ok: Load aborted - unable to locate file " + gone.string(),
                   (startScreen ? "SetStartScreenStatusText 0: " : "SetStatusText 0: ") +
                       std::string("Load aborted"),
                   "EndProgress " + barName}));
        EXPECT_TRUE(dm.Connected());
        EXPECT_EQ(comment(1, 99), "The Cottage");
        EXPECT_EQ(state.CurrentInfo.FileName, "game.VSG");
        EXPECT_TRUE(state.CurrentInfo.Modified);
    }
    EXPECT_EQ(readFile(game.databaseFile()) + readFile(log), database);
}

// What loading shows when a position is refused: the game in progress, or the start screen,
// stays as it was.
Lines abortedSteps(const std::string& bar, bool startScreen) {
    return {"MessageDlg Warning Ok: Load aborted - unable to load Source Database into Current "
            "Database.",
            (startScreen ? "SetStartScreenStatusText 0: " : "SetStatusText 0: ") +
                std::string("Load aborted"),
            "EndProgress " + bar};
}

// A position that will not load is refused before anything of the game in progress is touched:
// its database stays open with its rows, its files in the data folder, its name and its state.
TEST_F(LoadTest, APositionThatDoesNotLoadLeavesTheGameInProgress) {
    std::string damaged = readFile(savedPosition("good.VSG", "Saved well."));
    damaged[damaged.size() / 2] ^= 0x20;
    ScratchFolder scratch;
    writeFile(scratch / "not-a-database", "not a database");
    writeFile(scratch / "help.htm", "help");
    PackFileList({scratch / "help.htm"}, savedGames / "nodb.VSG");
    PackFiles({scratch / "not-a-database", "vesk.XML"}, fs::path(), fs::path(),
              savedGames / "baddb.VSG");
    fixture::BuildFixtureDatabase(scratch / "oid.db", {"cottage.sql", "rowid-column.sql"});
    PackFiles({scratch / "oid.db", "vesk.XML"}, fs::path(), fs::path(), savedGames / "oid.VSG");
    // A good database under its member name, beside a waiting database that does not open.
    fixture::BuildFixtureDatabase(scratch / "cottage.db", {"cottage.sql"});
    fixture::BuildFixtureDatabase(scratch / "vesk.abs", {"cottage.sql", "endless-trigger.sql"});
    TZLBArchive waiting;
    waiting.CreateArchive(savedGames / "waiting.VSG");
    waiting.AddFiles({{scratch / "cottage.db", "vesk.XML"}, scratch / "vesk.abs"});
    waiting.CloseArchive();
    writeFile(savedGames / "damaged.VSG", damaged);
    writeFile(savedGames / "plain.VSG", "plain text");

    std::vector<fixture::UnreadablePosition> cases =
        fixture::WriteUnreadablePositions(scratch.path());
    const std::vector<fixture::UnreadablePosition> more{
        {"a damaged position", savedGames / "damaged.VSG"},
        {"no archive at all", savedGames / "plain.VSG"},
        {"no database in it", savedGames / "nodb.VSG"},
        {"a database member that is no database", savedGames / "baddb.VSG"},
        {"a database with a column named oid", savedGames / "oid.VSG"},
        {"a waiting database that does not open", savedGames / "waiting.VSG"},
    };
    cases.insert(cases.end(), more.begin(), more.end());
    openGame();
    setComment(3, 4, "The game in progress.");
    const Lines rows = fixture::GameRowTexts(dm.SkeletonDB);
    const Lines files = folderEntries(data);
    for (const fixture::UnreadablePosition& c : cases) {
        SCOPED_TRACE(c.what);
        state.CurrentInfo = {"game.VSG", savedGames, true};
        takeCalls();

        EXPECT_FALSE(positions.LoadPosition(c.file, StatusBar::Main));
        EXPECT_EQ(takeCalls(), joined(loadingSteps("Main"), abortedSteps("Main", false)));
        ASSERT_TRUE(dm.Connected());
        EXPECT_TRUE(state.DatabaseOK);
        EXPECT_EQ(fixture::GameRowTexts(dm.SkeletonDB), rows);
        EXPECT_EQ(folderEntries(data), files);
        EXPECT_EQ(state.CurrentInfo.FileName, "game.VSG");
        EXPECT_EQ(state.CurrentInfo.Folder, savedGames);
        EXPECT_TRUE(state.CurrentInfo.Modified);
    }

    // Loaded from the start screen with no game running, the data folder keeps the game that
    // Continue would play, and nothing is opened.
    dm.Disconnect();
    const std::string closed = readFile(game.databaseFile());
    const Lines closedFiles = folderEntries(data);
    windows.startScreenVisible = true;
    takeCalls();
    EXPECT_FALSE(positions.LoadPosition(savedGames / "damaged.VSG", StatusBar::StartScreen));
    EXPECT_EQ(takeCalls(), joined(loadingSteps("StartScreen"), abortedSteps("StartScreen", true)));
    EXPECT_FALSE(dm.Connected());
    EXPECT_EQ(readFile(game.databaseFile()), closed);
    EXPECT_EQ(folderEntries(data), closedFiles);
}

// A position that passed its check but does not open once it is in place (the game before is
// gone by then) falls back to the first position. The set-up leaves out the check of the file
// just checked only while it is unchanged: here a view was added to it in between.
TEST_F(LoadTest, APositionThatFailsOnceInPlaceFallsBackToTheFirstPosition) {
    const fs::path roses = savedPosition("roses.VSG", "The roses are in bloom.");
    bool changed = false;
    windows.onSetUpGame = [&](StatusBar, int) {
        if (!changed)
            RunOnGameFile(game.databaseFile(), "CREATE VIEW lit_rooms AS SELECT * FROM r");
        changed = true;
        gameDatabase.OpenGameDatabase();
    };
    takeCalls();

    EXPECT_TRUE(positions.LoadPosition(roses, StatusBar::Main));
    EXPECT_EQ(takeCalls(),
              joined(joined(loadingSteps("Main"),
                            {"StepProgress Main 5: Initialising...", "SetUpGame Main 5",
                             "MessageDlg Warning Ok: Load aborted - unable to load Source Database "
                             "into Current Database.\rAttempting to restore to the Initial "
                             "Database..."}),
                     joined(loadingSteps("Main"),
                            loadedSteps("Main", "Project loaded", "The Cottage - Untitled"))));
    EXPECT_EQ(comment(1, 99), "The First Cottage");
    EXPECT_EQ(state.CurrentInfo.FileName, "Untitled");
}

// Loading empties the data folder once the position passed; a position lying there is read
// whole all the same, or refused when it is broken, and the program's first position stays as
// it is.
TEST_F(LoadTest, APositionInTheDataFolderLoadsAlthoughTheEmptyingDeletesIt) {
    const fs::path roses = savedPosition("roses.VSG", "The roses are in bloom.");
    std::string damaged = readFile(roses);
    damaged[damaged.size() / 2] ^= 0x20;
    const std::string first = readFile(initialPosition);
    struct Case {
        const char* what;
        fs::path position;
        bool refused;
        std::string caption, note;
    };
    const std::vector<Case> cases{
        {"a position saved there", data / "roses.VSG", false, "The Cottage - roses",
         "The roses are in bloom."},
        {"a link to it from elsewhere", savedGames / "link.VSG", false, "The Cottage - link",
         "The roses are in bloom."},
        {"the copy of the first position that loading leaves there", data / "INITIAL.VOP", false,
         "The Cottage - Untitled", "The roses need water."},
        {"a damaged position there", data / "damaged.VSG", true, "", "The roses need water."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openGame();
        fs::copy_file(roses, data / "roses.VSG", fs::copy_options::overwrite_existing);
        fs::copy_file(initialPosition, data / "INITIAL.VOP", fs::copy_options::overwrite_existing);
        writeFile(data / "damaged.VSG", damaged);
        fs::remove(savedGames / "link.VSG");
        fs::create_symlink(data / "roses.VSG", savedGames / "link.VSG");
        takeCalls();

        EXPECT_EQ(positions.LoadPosition(c.position, StatusBar::Main), !c.refused);
        EXPECT_EQ(takeCalls(),
                  joined(loadingSteps("Main"),
                         c.refused ? abortedSteps("Main", false)
                                   : loadedSteps("Main", "Project loaded", c.caption)));
        EXPECT_TRUE(state.DatabaseOK);
        EXPECT_EQ(comment(3, 4), c.note);
        EXPECT_EQ(readFile(initialPosition), first);
    }
}

TEST_F(LoadTest, AMissingFirstPositionEndsTheProgram) {
    fs::remove(initialPosition);
    takeCalls();
    EXPECT_THROW(positions.LoadPosition(initialPosition, StatusBar::StartScreen),
                 fixture::ProgramEnded);
    EXPECT_EQ(windows.callsTo("MessageDlg"),
              Lines{"MessageDlg Error Ok: Load aborted - unable to locate Initial Database.\rThis "
                    "is a fatal error - please check your setup and re-install if necessary."});
    EXPECT_EQ(windows.calls.back(), "CloseProgramAfterFatalError");
}

// A damaged first position ends the program and leaves the game in progress in the data folder,
// to be continued at the next start; that start offers no new game on the same file. Another
// file in its place (the game installed again) is offered again.
TEST_F(LoadTest, ADamagedFirstPositionEndsTheProgramAndLeavesTheGameInProgress) {
    const std::string first = readFile(initialPosition);
    ScratchFolder scratch;
    fixture::BuildFixtureDatabase(scratch / "trigger.db", {"cottage.sql", "endless-trigger.sql"});
    PackFiles({scratch / "trigger.db", "vesk.XML"}, fs::path(), fs::path(), scratch / "refused");
    const std::vector<std::pair<const char*, std::string>> cases{
        {"not an archive", "not an archive"},
        {"zero bytes", ""},
        {"a truncated first position", first.substr(0, first.size() / 2)},
        {"a database the check refuses", readFile(scratch / "refused")},
    };
    setComment(3, 4, "The game in progress.");
    const Lines rows = fixture::GameRowTexts(dm.SkeletonDB);
    const Lines files = folderEntries(data);
    Lines filesAfter = files;
    filesAfter.insert(filesAfter.begin(), ".refused-initial-position");
    for (const auto& [what, content] : cases) {
        SCOPED_TRACE(what);
        // Each case a program of its own: one fatal error ends one program.
        GameDatabase database{dm, state, windows};
        GamePositions loader{{dm, state, database, windows}};
        fs::remove(initialPosition);
        writeFile(initialPosition, content);
        takeCalls();
        EXPECT_THROW(loader.LoadPosition(initialPosition, StatusBar::StartScreen),
                     fixture::ProgramEnded);
        EXPECT_EQ(windows.callsTo("MessageDlg"),
                  Lines{"MessageDlg Error Ok: Load aborted - invalid content of Initial "
                        "Database.\rThis is a fatal error - please check your setup and "
                        "re-install if necessary."});
        ASSERT_TRUE(dm.Connected());
        EXPECT_EQ(fixture::GameRowTexts(dm.SkeletonDB), rows);
        EXPECT_EQ(folderEntries(data), filesAfter);
        EXPECT_TRUE(IsInitialPositionRefused(appDir));
    }

    fs::remove(initialPosition);
    writeFile(initialPosition, first);
    EXPECT_FALSE(IsInitialPositionRefused(appDir));
    EXPECT_TRUE(positions.LoadPosition(initialPosition, StatusBar::StartScreen));
    EXPECT_EQ(comment(1, 99), "The First Cottage");
}

// A first position that cannot be read for the system's reason (a disk that fails while its
// database is checked) ends the program too, but is no sign of a damaged file: a new game is
// offered on it again.
TEST_F(LoadTest, AFirstPositionTheSystemFailsToReadIsOfferedAgain) {
    {
        FailingDatabaseReads failing("/.staging-");
        EXPECT_THROW(positions.LoadPosition(initialPosition, StatusBar::StartScreen),
                     fixture::ProgramEnded);
    }
    EXPECT_EQ(windows.callsTo("MessageDlg"),
              Lines{"MessageDlg Error Ok: Load aborted - invalid content of Initial "
                    "Database.\rThis is a fatal error - please check your setup and re-install "
                    "if necessary."});
    EXPECT_TRUE(dm.Connected());
    EXPECT_FALSE(IsInitialPositionRefused(appDir));
}

// Loading tells the first position by its file name: a damaged copy named INITIAL.VOP, such
// as the one every load leaves in the data folder, ends the program as the first position
// would. The first position beside the program is untouched, so a new game plays it.
TEST_F(LoadTest, ADamagedCopyNamedAsTheFirstPositionEndsTheProgramButLeavesTheFirst) {
    const std::string first = readFile(initialPosition);
    const fs::path copy = data / "INITIAL.VOP";
    writeFile(copy, "a damaged copy");
    takeCalls();
    EXPECT_THROW(positions.LoadPosition(copy, StatusBar::StartScreen), fixture::ProgramEnded);
    EXPECT_EQ(windows.callsTo("MessageDlg"),
              Lines{"MessageDlg Error Ok: Load aborted - invalid content of Initial "
                    "Database.\rThis is a fatal error - please check your setup and re-install "
                    "if necessary."});
    EXPECT_EQ(readFile(initialPosition), first);
    EXPECT_FALSE(IsInitialPositionRefused(appDir));

    positions.LoadPosition(initialPosition, StatusBar::StartScreen);
    EXPECT_TRUE(state.DatabaseOK);
    EXPECT_EQ(comment(1, 99), "The First Cottage");
}

TEST_F(LoadTest, RestoringTheFirstPositionStartsAnUntitledGameAndEntersIt) {
    setComment(3, 4, "Played a while.");
    state.CurrentInfo = {"roses.VSG", savedGames, true};

    positions.RestoreInitialPosition();
    EXPECT_EQ(takeCalls(),
              joined(joined({"StartProgress Main: Restoring initial position..."},
                            joined(loadingSteps("Main"), loadedSteps("Main", "Project loaded",
                                                                     "The Cottage - Untitled"))),
                     {"SetStatusText 0: Initial position loaded", "EnterGame"}));
    EXPECT_EQ(state.CurrentInfo.FileName, "Untitled");
    EXPECT_EQ(state.CurrentInfo.Folder, appDir / "Saved Games");
    EXPECT_EQ(comment(1, 99), "The First Cottage");
}

TEST_F(LoadTest, TheOpenDialog) {
    const std::string dialog = "OpenFileDialog: Select a game position to open | Saved VESK "
                               "Games|*.VSG | " +
                               savedGames.string() + " | VSG | ";
    const fs::path roses = savedPosition("roses.VSG", "Saved.");

    EXPECT_FALSE(positions.OpenPositionDialog(StatusBar::Main));
    EXPECT_EQ(takeCalls(), Lines{dialog});

    // Game files are refused by their extension in any case, and nothing is loaded.
    for (const char* name : {"cottage.VSK", "cottage.vsk"}) {
        SCOPED_TRACE(name);
        WriteCottageGameFile(savedGames / name);
        windows.openFiles.push_back(savedGames / name);
        EXPECT_FALSE(positions.OpenPositionDialog(StatusBar::Main));
        EXPECT_EQ(takeCalls(), (Lines{dialog, "MessageDlg Error Ok: Invalid File to Open"}));
        EXPECT_TRUE(dm.Connected());
    }

    windows.openFiles.push_back(roses);
    EXPECT_TRUE(positions.OpenPositionDialog(StatusBar::Main));
    EXPECT_EQ(takeCalls(),
              joined({dialog, "StartProgress Main: Open Game Position"},
                     joined(loadingSteps("Main"),
                            loadedSteps("Main", "Project loaded", "The Cottage - roses"))));

    windows.startScreenVisible = true;
    windows.openFiles.push_back(roses);
    EXPECT_TRUE(positions.OpenPositionDialog(StatusBar::StartScreen));
    EXPECT_EQ(takeCalls(), joined({dialog, "StartProgress StartScreen: Loading data..."},
                                  joined(loadingSteps("StartScreen"),
                                         loadedSteps("StartScreen", "", "The Cottage - roses"))));
}

} // namespace
} // namespace vesk
