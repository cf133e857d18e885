// A replacement database waiting as PData/vesk.abs takes the place of vesk.xml.
#include "GameDatabaseTest.h"
#include "dataset/DatabaseFiles.h"

#include <fstream>
#include <sys/stat.h>

namespace vesk {
namespace {

namespace fs = std::filesystem;

ino_t inodeOf(const fs::path& file) {
    struct stat info {};
    EXPECT_EQ(::lstat(file.c_str(), &info), 0) << file;
    return info.st_ino;
}

// The conjunction of verb 58: "With" in the cottage, "Using" in the older game.
std::string conjunctionOfHit(TSKELDM& dm) {
    return dm.tblVerbWords.LocateLookup("verbID", {58}, "Conjunct").value().asString();
}

using WaitingDatabaseTest = GameDatabaseTest;

TEST_F(WaitingDatabaseTest, OpeningRenamesTheWaitingFileOverTheOpenGame) {
    gameDatabase.OpenGameDatabase();
    ASSERT_TRUE(state.DatabaseOK);
    ASSERT_EQ(conjunctionOfHit(dm), "With");

    const fs::path waiting = WaitingDatabasePath(state.AppDir);
    fixture::BuildFixtureDatabase(waiting, {"cottage.sql", "older-game.sql"});
    const ino_t waitingFile = inodeOf(waiting);

    gameDatabase.OpenGameDatabase();
    EXPECT_TRUE(state.DatabaseOK);
    EXPECT_FALSE(fs::exists(waiting));
    // The very file that waited, renamed (not copied), now open and upgraded.
    EXPECT_EQ(inodeOf(game.databaseFile()), waitingFile);
    EXPECT_EQ(dm.SkeletonDB.file(), game.databaseFile());
    EXPECT_EQ(conjunctionOfHit(dm), "Using");
    EXPECT_TRUE(dm.tblGV.findKey({-98}));
    EXPECT_TRUE(windows.calls.empty());
}

TEST_F(WaitingDatabaseTest, WhenTheRenameFailsBothFilesStayAndTheCurrentGameOpens) {
    // A folder cannot be renamed over a file.
    const fs::path waiting = WaitingDatabasePath(state.AppDir);
    fs::create_directory(waiting);
    std::ofstream(waiting / "inside") << "kept";
    const ino_t currentFile = inodeOf(game.databaseFile());

    gameDatabase.OpenGameDatabase();
    EXPECT_TRUE(state.DatabaseOK);
    EXPECT_EQ(inodeOf(game.databaseFile()), currentFile);
    EXPECT_TRUE(fs::exists(waiting / "inside"));
    EXPECT_EQ(conjunctionOfHit(dm), "With");
}

TEST_F(WaitingDatabaseTest, ApplyingTellsWhatHappened) {
    EXPECT_EQ(ApplyWaitingDatabase(state.AppDir), WaitingDatabase::None);

    const fs::path waiting = WaitingDatabasePath(state.AppDir);
    std::ofstream(waiting) << "new";
    EXPECT_EQ(ApplyWaitingDatabase(state.AppDir), WaitingDatabase::PutInPlace);
    EXPECT_FALSE(fs::exists(waiting));
    EXPECT_EQ(fs::file_size(game.databaseFile()), 3u);

    fs::create_directory(waiting);
    EXPECT_EQ(ApplyWaitingDatabase(state.AppDir), WaitingDatabase::Kept);
    EXPECT_TRUE(fs::is_directory(waiting));
    EXPECT_EQ(fs::file_size(game.databaseFile()), 3u);
}

TEST_F(WaitingDatabaseTest, AJournalOrLogLeftBesideTheOldGameGoesBeforeTheRename) {
    const fs::path waiting = WaitingDatabasePath(state.AppDir);
    for (const DatabaseSidecar kind : {DatabaseSidecar::Journal, DatabaseSidecar::WriteAheadLog}) {
        const fs::path sidecar = DatabaseSidecarPath(game.databaseFile(), kind);
        SCOPED_TRACE(sidecar.filename().string());
        fs::remove(game.databaseFile());
        fixture::BuildFixtureDatabase(game.databaseFile(), {"cottage.sql"});
        std::ofstream(waiting) << "new";

        // One that cannot be removed keeps the old game as it was, with its sidecar.
        fs::create_directory(sidecar);
        std::ofstream(sidecar / "inside") << "kept";
        EXPECT_EQ(ApplyWaitingDatabase(state.AppDir), WaitingDatabase::Kept);
        EXPECT_TRUE(fs::exists(waiting));
        EXPECT_GT(fs::file_size(game.databaseFile()), 3u);

        fs::remove_all(sidecar);
        std::ofstream(sidecar) << "left by a crash";
        EXPECT_EQ(ApplyWaitingDatabase(state.AppDir), WaitingDatabase::PutInPlace);
        EXPECT_FALSE(fs::exists(sidecar));
        EXPECT_EQ(fs::file_size(game.databaseFile()), 3u);
    }
}

// The log of the game before holds its last committed changes: played back into the new game,
// it would bring the old rows over the new ones.
TEST_F(WaitingDatabaseTest, AStaleLogOfTheOldGameDoesNotComeBackIntoTheNewOne) {
    gameDatabase.OpenGameDatabase();
    ASSERT_TRUE(state.DatabaseOK);
    dm.SkeletonDB.run("UPDATE ve SET Conjunct = 'Stale' WHERE verbID = 58");
    const fs::path log = DatabaseSidecarPath(game.databaseFile(), DatabaseSidecar::WriteAheadLog);
    const fs::path kept = game.folder() / "kept-log";
    fs::copy_file(log, kept);
    gameDatabase.CloseGameDatabase();
    fs::rename(kept, log);

    fixture::BuildFixtureDatabase(WaitingDatabasePath(state.AppDir),
                                  {"cottage.sql", "older-game.sql"});
    gameDatabase.OpenGameDatabase();
    EXPECT_TRUE(state.DatabaseOK);
    EXPECT_EQ(conjunctionOfHit(dm), "Using");
}

} // namespace
} // namespace vesk
