// Closing the game database, emptying the data folder and the fatal-error path.
#include "GameDatabaseTest.h"
#include "folder/DataFolderLock.h"

#include <fstream>
#include <sqlite3.h>

namespace vesk {
namespace {

namespace fs = std::filesystem;

// The recorded text of the error dialog shown when the database cannot be closed.
const std::string closeFailedDialog =
    "MessageDlg Error Ok: Unable to close Current DB - verify file attributes.\r"
    "This is a fatal error - please check your setup and re-install if necessary.";

// Keeps the database from closing while it lives: an unfinished statement of its own.
class CloseBlocker {
public:
    explicit CloseBlocker(Database& db) {
        // The statement is prepared on the same handle as the database, and nothing steps or
        // finalizes it until the destructor runs.
        sqlite3_prepare_v2(db.handle(), "SELECT 1", -1, &statement_, nullptr);
    }
    // Once finalized, the database can close again, so TearDown's Disconnect works after the
    // blocker is gone.
    ~CloseBlocker() { sqlite3_finalize(statement_); }
    // Copying would finalize the same statement twice.
    CloseBlocker(const CloseBlocker&) = delete;
    CloseBlocker& operator=(const CloseBlocker&) = delete;

private:
    sqlite3_stmt* statement_ = nullptr;
};

class CloseGameDatabaseTest : public GameDatabaseTest {
protected:
    // ASSERT_TRUE stops the test here if the database did not open, so no test runs against a
    // closed one.
    void SetUp() override {
        gameDatabase.OpenGameDatabase();
        ASSERT_TRUE(state.DatabaseOK);
    }
    void TearDown() override { dm.Disconnect(); }
};

TEST_F(CloseGameDatabaseTest, ClosingDisconnectsEveryTable) {
    gameDatabase.CloseGameDatabase();
    EXPECT_FALSE(dm.Connected());
    EXPECT_FALSE(dm.tblObj.active());
    EXPECT_FALSE(dm.tblItemNames.active());
    EXPECT_TRUE(windows.calls.empty());
    // Another process could open the file now.
    Database other;
    // Opening the file from a second connection shows the first one let go of it.
    EXPECT_NO_THROW(other.open(game.databaseFile()));
}

TEST_F(CloseGameDatabaseTest, ADatabaseThatCannotBeClosedEndsTheProgram) {
    {
        CloseBlocker blocker(dm.SkeletonDB);
        EXPECT_THROW(gameDatabase.CloseGameDatabase(), fixture::ProgramEnded);
    }
    // The dialog comes first, then the close routine, and each appears once.
    EXPECT_EQ(windows.calls,
              (std::vector<std::string>{closeFailedDialog, "CloseProgramAfterFatalError"}));
}

TEST_F(CloseGameDatabaseTest, TheCloseRoutineOfTheFatalPathDoesNotReportAgain) {
    CloseBlocker blocker(dm.SkeletonDB);
    // The main window's close routine closes the database, which fails again.
    windows.onCloseProgram = [this] { gameDatabase.CloseGameDatabase(); };
    EXPECT_THROW(gameDatabase.CloseGameDatabase(), fixture::ProgramEnded);
    EXPECT_EQ(windows.calls,
              (std::vector<std::string>{closeFailedDialog, "CloseProgramAfterFatalError"}));
}

TEST_F(CloseGameDatabaseTest, EmptyingDeletesNothingUnderADatabaseThatCannotBeClosed) {
    CloseBlocker blocker(dm.SkeletonDB);
    // Emptying closes the database first; the failure ends the program before anything is deleted.
    EXPECT_THROW(gameDatabase.EmptyDataFolder(), fixture::ProgramEnded);
    EXPECT_TRUE(fs::exists(game.databaseFile()));
    EXPECT_EQ(windows.calls,
              (std::vector<std::string>{closeFailedDialog, "CloseProgramAfterFatalError"}));
}

TEST_F(GameDatabaseTest, AFatalErrorReportsItsTextAndEndsTheProgram) {
    const std::string text = "Load aborted - invalid content of Initial Database.\r"
                             "This is a fatal error - please check your setup and re-install "
                             "if necessary.";
    EXPECT_THROW(gameDatabase.FatalDataError(text), fixture::ProgramEnded);
    EXPECT_EQ(windows.calls, (std::vector<std::string>{"MessageDlg Error Ok: " + text,
                                                       "CloseProgramAfterFatalError"}));
}

TEST_F(GameDatabaseTest, ACurrentGameAlwaysExists) {
    // Even with the database file removed, CurrentGameExists still returns true.
    fs::remove(game.databaseFile());
    EXPECT_TRUE(gameDatabase.CurrentGameExists());
}

TEST_F(GameDatabaseTest, EmptyingTheDataFolderKeepsDotNamesAndReportsWhatCannotGo) {
    const fs::path data = DataFolderPath(state.AppDir);
    // Holding the lock puts .vesk.lock in the data folder, which the emptying must leave in place.
    DataFolderLock lock;
    ASSERT_TRUE(lock.acquire(data));
    gameDatabase.OpenGameDatabase();
    ASSERT_TRUE(state.DatabaseOK);
    // Set beforehand so the check below shows that emptying clears it.
    state.CurrentInfo.Modified = true;

    const fs::path outside = game.folder() / "outside.txt";
    std::ofstream(outside) << "not the player's";
    std::ofstream(data / "cottage.htm") << "help";
    std::ofstream(data / ".hidden") << "kept";
    std::ofstream(data / "vesk.xml-journal") << "left by a crash";
    fs::create_directory(data / "Sub");
    std::ofstream(data / "Sub" / "inside.txt") << "kept";
    fs::create_directory(data / "Attic");
    // A link to a file outside the data folder: the link is deleted, but the file it points to
    // keeps its 16 bytes.
    fs::create_symlink(outside, data / "link");

    gameDatabase.EmptyDataFolder();

    EXPECT_FALSE(dm.Connected());
    std::vector<std::string> left;
    for (const fs::directory_entry& entry : fs::directory_iterator(data))
        left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    // Names starting with a dot stay, and the two folders Attic and Sub are not deleted; every
    // other entry is gone.
    EXPECT_EQ(left, (std::vector<std::string>{".hidden", ".vesk.lock", "Attic", "Sub"}));
    EXPECT_TRUE(fs::exists(data / "Sub" / "inside.txt"));
    EXPECT_TRUE(fs::exists(outside));
    EXPECT_EQ(fs::file_size(outside), 16u);
    EXPECT_TRUE(lock.held());
    // The game is gone, so nothing is left to save.
    EXPECT_FALSE(state.CurrentInfo.Modified);
    // Each entry that could not be deleted is named by its full path, and the rest go.
    EXPECT_EQ(windows.calls, (std::vector<std::string>{"ShowMessage: " + (data / "Attic").string(),
                                                       "ShowMessage: " + (data / "Sub").string()}));
}

TEST_F(GameDatabaseTest, EmptyingAMissingDataFolderDoesNothing) {
    // With the data folder removed there is nothing to delete and nothing to report.
    fs::remove_all(DataFolderPath(state.AppDir));
    EXPECT_NO_THROW(gameDatabase.EmptyDataFolder());
    EXPECT_TRUE(windows.calls.empty());
}

} // namespace
} // namespace vesk
