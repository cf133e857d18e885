// Loading positions: saved positions, the first position, the fall-back from a position that
// does not open, and the open dialog.
#include "PositionTest.h"
#include "RecordingWindows.h"
#include "archive/zlibUser.h"
#include "dataset/DatabaseFiles.h"

#include <optional>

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

    void expectFatalLoad(const std::optional<std::string>& content, const std::string& message);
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

TEST_F(LoadTest, APositionThatDoesNotOpenFallsBackToTheFirstPosition) {
    std::string damaged = readFile(savedPosition("damaged.VSG", "Damaged."));
    damaged[damaged.size() / 2] ^= 0x20;
    ScratchFolder scratch;
    writeFile(scratch / "not-a-database", "not a database");
    writeFile(scratch / "help.htm", "help");
    const fs::path noDatabase = savedGames / "nodb.VSG";
    PackFileList({scratch / "help.htm"}, noDatabase);
    const fs::path badDatabase = savedGames / "baddb.VSG";
    PackFiles({scratch / "not-a-database", "vesk.XML"}, fs::path(), fs::path(), badDatabase);
    fixture::BuildFixtureDatabase(scratch / "trigger.db", {"cottage.sql", "endless-trigger.sql"});
    const fs::path withTrigger = savedGames / "trigger.VSG";
    PackFiles({scratch / "trigger.db", "vesk.XML"}, fs::path(), fs::path(), withTrigger);
    fixture::BuildFixtureDatabase(scratch / "oid.db", {"cottage.sql", "rowid-column.sql"});
    const fs::path withOid = savedGames / "oid.VSG";
    PackFiles({scratch / "oid.db", "vesk.XML"}, fs::path(), fs::path(), withOid);

    const std::vector<std::pair<const char*, fs::path>> cases{
        {"a damaged archive", savedGames / "damaged.VSG"},
        {"no database in it", noDatabase},
        {"a database member that is no database", badDatabase},
        {"no archive at all", savedGames / "plain.VSG"},
        {"a database holding a trigger", withTrigger},
        {"a database with a column named oid", withOid},
    };
    writeFile(savedGames / "damaged.VSG", damaged);
    writeFile(savedGames / "plain.VSG", "plain text");
    for (const auto& [what, position] : cases) {
        SCOPED_TRACE(what);
        openGame();
        setComment(3, 4, "The game before.");
        state.CurrentInfo = {"damaged.VSG", savedGames, true};
        takeCalls();

        positions.LoadPosition(position, StatusBar::Main);
        EXPECT_EQ(takeCalls(),
                  joined(joined(loadingSteps("Main"),
                                {"MessageDlg Warning Ok: Load aborted - unable to load Source "
                                 "Database into Current Database.\rAttempting to restore to the "
                                 "Initial Database..."}),
                         joined(loadingSteps("Main"),
                                loadedSteps("Main", "Project loaded", "The Cottage - Untitled"))));
        EXPECT_TRUE(state.DatabaseOK);
        EXPECT_EQ(comment(1, 99), "The First Cottage");
        EXPECT_EQ(comment(3, 4), "The roses need water.");
        EXPECT_EQ(state.CurrentInfo.Folder, appDir / "Saved Games");
    }
}

// Loading empties the data folder before it unpacks; a position lying there is read whole all
// the same, or falls back when it is broken, and the program's first position stays as it is.
TEST_F(LoadTest, APositionInTheDataFolderLoadsAlthoughTheEmptyingDeletesIt) {
    const fs::path roses = savedPosition("roses.VSG", "The roses are in bloom.");
    std::string damaged = readFile(roses);
    damaged[damaged.size() / 2] ^= 0x20;
    const std::string first = readFile(initialPosition);
    const Lines fallBack{"MessageDlg Warning Ok: Load aborted - unable to load Source Database "
                         "into Current Database.\rAttempting to restore to the Initial "
                         "Database..."};
    struct Case {
        const char* what;
        fs::path position;
        bool fallsBack;
        std::string caption, note;
    };
    const std::vector<Case> cases{
        {"a position saved there", data / "roses.VSG", false, "The Cottage - roses",
         "The roses are in bloom."},
        {"a link to it from elsewhere", savedGames / "link.VSG", false, "The Cottage - link",
         "The roses are in bloom."},
        {"the copy of the first position that loading leaves there", data / "INITIAL.VOP", false,
         "The Cottage - Untitled", "The roses need water."},
        {"a damaged position there", data / "damaged.VSG", true, "The Cottage - Untitled",
         "The roses need water."},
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

        positions.LoadPosition(c.position, StatusBar::Main);
        const Lines loaded =
            joined(loadingSteps("Main"), loadedSteps("Main", "Project loaded", c.caption));
        EXPECT_EQ(takeCalls(),
                  c.fallsBack ? joined(joined(loadingSteps("Main"), fallBack), loaded) : loaded);
        EXPECT_TRUE(state.DatabaseOK);
        EXPECT_EQ(comment(3, 4), c.note);
        EXPECT_EQ(readFile(initialPosition), first);
    }
}

// Loading the first position when it is missing (no content) or does not open ends the
// program with this message.
void LoadTest::expectFatalLoad(const std::optional<std::string>& content,
                               const std::string& message) {
    fs::remove(initialPosition);
    if (content)
        writeFile(initialPosition, *content);
    takeCalls();
    EXPECT_THROW(positions.LoadPosition(initialPosition, StatusBar::StartScreen),
                 fixture::ProgramEnded);
    EXPECT_EQ(windows.callsTo("MessageDlg"), Lines{"MessageDlg Error Ok: " + message});
    EXPECT_EQ(windows.calls.back(), "CloseProgramAfterFatalError");
}

TEST_F(LoadTest, AMissingFirstPositionEndsTheProgram) {
    expectFatalLoad(std::nullopt, "Load aborted - unable to locate Initial Database.\rThis is a "
                                  "fatal error - please check your setup and re-install if "
                                  "necessary.");
}

TEST_F(LoadTest, AFirstPositionThatDoesNotOpenEndsTheProgram) {
    expectFatalLoad("not an archive", "Load aborted - invalid content of Initial Database.\rThis "
                                      "is a fatal error - please check your setup and re-install "
                                      "if necessary.");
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
