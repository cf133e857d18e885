// Installing a game file: what it replaces and fills, the check that comes before it, the
// file dialog and the questions of the start screen's Install.
#include "FailingDatabaseReads.h"
#include "GameDatabaseTest.h"
#include "PositionTest.h"
#include "RecordingWindows.h"
#include "archive/TempFile.h"
#include "archive/ZLIBArchive.h"
#include "archive/zlibUser.h"
#include "dataset/Database.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <optional>
#include <sqlite3.h>
#include <string_view>
#include <sys/resource.h>

namespace vesk {
namespace {

namespace fs = std::filesystem;
using namespace test;

class InstallTest : public PositionTest {
protected:
    const fs::path gameFile = GameFilesFolder(appDir) / "cottage.VSK";
    std::string installedDatabase; // the database the game file holds

    void SetUp() override { installedDatabase = WriteCottageGameFile(gameFile, "The New Cottage"); }

    // An installed game and its running copy, which a refused install must leave alone.
    struct Before {
        std::string initial, database;
        Lines dataEntries, masterEntries;
    };
    Before installedBefore() {
        writeFile(initialPosition, "the first position installed before");
        writeFile(data / ".vesk.lock", "");
        return {readFile(initialPosition), readFile(game.databaseFile()), folderEntries(data),
                folderEntries(masterFiles)};
    }
    void expectUnchanged(const Before& before) {
        EXPECT_EQ(readFile(initialPosition), before.initial);
        EXPECT_EQ(readFile(game.databaseFile()), before.database);
        EXPECT_EQ(folderEntries(data), before.dataEntries);
        EXPECT_EQ(folderEntries(masterFiles), before.masterEntries);
    }
};

const Lines installSteps{"SetScreenCursor Hourglass",
                         "StartProgress StartScreen: ",
                         "StepProgress StartScreen 10: Clearing Database...",
                         "StepProgress StartScreen 10: Installing...",
                         "StepProgress StartScreen 10: Configuring Welcome...",
                         "SetStartScreenStatusText 0: Game installed",
                         "EndProgress StartScreen",
                         "SetScreenCursor Default"};

TEST_F(InstallTest, InstallingCopiesTheGameFileAndFillsTheDataFolder) {
    writeFile(data / "old-notes.txt", "left by the game before");
    writeFile(data / ".vesk.lock", "lock");
    openGame();

    EXPECT_TRUE(installer.InstallGame(gameFile));
    const std::string bytes = readFile(gameFile);
    EXPECT_EQ(readFile(initialPosition), bytes);
    EXPECT_EQ(readFile(masterFiles / "cottage.VSK"), bytes);
    EXPECT_EQ(folderEntries(data), (Lines{".vesk.lock", "cottage.htm", "vesk.xml"}));
    EXPECT_EQ(CommentOfFile(data / "vesk.xml", 1, 99), "The New Cottage");
    EXPECT_EQ(readFile(data / "cottage.htm"), CottageHelp);
    EXPECT_EQ(readFile(data / ".vesk.lock"), "lock");
    EXPECT_FALSE(dm.Connected());
    EXPECT_EQ(takeCalls(), installSteps);

    // The installed game is the one that opens now.
    openGame();
    EXPECT_EQ(comment(1, 99), "The New Cottage");
}

// An install cut short by a crash leaves its hidden staging folder behind; the next install
// removes such folders, a link of such a name itself and not what it points to, and leaves
// every other hidden entry alone.
TEST_F(InstallTest, StagingFoldersLeftByACrashAreRemovedByTheNextInstall) {
    ScratchFolder outside;
    writeFile(outside / "keep.txt", "not the installer's");
    fs::create_directories(data / ".staging-Ab12Cd" / "inner");
    writeFile(data / ".staging-Ab12Cd" / "vesk.xml", "half unpacked");
    writeFile(data / ".staging-Ab12Cd" / "inner" / "more.txt", "more");
    fs::create_directories(data / ".staging-XyZ789");
    fs::create_directory_symlink(outside.path(), data / ".staging-L1nk00");
    fs::create_directories(data / ".staging-longer-name");
    fs::create_directories(data / ".staging-ab_cd!");
    writeFile(data / ".vesk.lock", "lock");

    EXPECT_TRUE(installer.InstallGame(gameFile));
    EXPECT_EQ(takeCalls(), installSteps);
    EXPECT_EQ(folderEntries(data), (Lines{".staging-ab_cd!", ".staging-longer-name", ".vesk.lock",
                                          "cottage.htm", "vesk.xml"}));
    EXPECT_EQ(readFile(outside / "keep.txt"), "not the installer's");
}

// A player killed while it wrote a file leaves its temporary file behind, named after the file
// it was to replace: hidden, then ".ZLB" and six letters or digits. The next install removes
// such files beside the program, in PData, Saved Games and Master Files. Other names, links,
// folders and a temporary file that is still being written stay.
TEST_F(InstallTest, TemporaryFilesLeftByAKilledPlayerAreRemovedByTheNextInstall) {
    for (const fs::path& folder : {appDir, data, savedGames, masterFiles})
        writeFile(folder / ".INITIAL.VOP.ZLBa1B2c3", "half a position");
    writeFile(savedGames / ".evening.VSG.ZLB000000", "half another");
    ScratchFolder outside;
    writeFile(outside / "keep.txt", "not the player's");
    const Lines others{".INITIAL.VOP.ZLB12345",
                       ".INITIAL.VOP.ZLB1234567",
                       ".INITIAL.VOP.ZLBab-def",
                       ".INITIAL.VOP.zlbABCDEF",
                       ".ZLBa1B2c3",
                       "INITIAL.VOP.ZLBa1B2c3",
                       "ZLBa1B2c3",
                       ".dir.ZLB000000",
                       ".link.ZLB000000"};
    for (std::size_t i = 0; i < 7; ++i)
        writeFile(appDir / others[i], "someone else's");
    fs::create_directory(appDir / ".dir.ZLB000000");
    fs::create_symlink(outside / "keep.txt", appDir / ".link.ZLB000000");
    TempFile writing(masterFiles / "other.VSK");
    writing.write("still being written", 19);

    EXPECT_TRUE(installer.InstallGame(gameFile));
    EXPECT_EQ(takeCalls(), installSteps);
    Lines beside{"Game Files", "INITIAL.VOP", "Master Files", "PData", "Saved Games"};
    beside.insert(beside.end(), others.begin(), others.end());
    std::sort(beside.begin(), beside.end());
    EXPECT_EQ(folderEntries(appDir), beside);
    EXPECT_EQ(folderEntries(data), (Lines{"cottage.htm", "vesk.xml"}));
    EXPECT_TRUE(folderEntries(savedGames).empty());
    Lines master{"cottage.VSK", writing.path().filename().string()};
    std::sort(master.begin(), master.end());
    EXPECT_EQ(folderEntries(masterFiles), master);
    EXPECT_EQ(readFile(outside / "keep.txt"), "not the player's");
}

// A game file may name any file as its position (comment row (2, 99)): the installed game is
// untitled all the same, so that continuing it never saves over that file.
TEST_F(InstallTest, AnInstalledGameIsUntitledWhateverItNames) {
    ScratchFolder elsewhere;
    writeFile(elsewhere / "thesis.txt", "my thesis");
    ScratchFolder scratch;
    fixture::BuildFixtureDatabase(scratch / "vesk.xml", {"cottage.sql"});
    RunOnGameFile(scratch / "vesk.xml", "UPDATE c SET CText = '" +
                                            (elsewhere / "thesis.txt").string() +
                                            "' WHERE CNum = 2 AND CType = 99");
    fs::copy_file(scratch / "vesk.xml", scratch / "vesk.abs");
    fs::remove(gameFile);
    PackFileList({scratch / "vesk.xml"}, gameFile);
    const fs::path withWaiting = GameFilesFolder(appDir) / "waiting.VSK";
    PackFileList({scratch / "vesk.xml", scratch / "vesk.abs"}, withWaiting);

    for (const fs::path& file : {gameFile, withWaiting}) {
        SCOPED_TRACE(file.filename().string());
        EXPECT_TRUE(installer.InstallGame(file));
        EXPECT_EQ(CommentOfFile(data / "vesk.xml", 2, 99), "Untitled");
    }
    EXPECT_EQ(readFile(elsewhere / "thesis.txt"), "my thesis");
}

TEST_F(InstallTest, AGameFilePickedFromMasterFilesIsNotCopiedOntoItself) {
    const fs::path master = masterFiles / "cottage.VSK";
    fs::rename(gameFile, master);
    const std::string bytes = readFile(master);

    EXPECT_TRUE(installer.InstallGame(master));
    EXPECT_EQ(readFile(master), bytes);
    EXPECT_EQ(readFile(initialPosition), bytes);
    EXPECT_EQ(folderEntries(masterFiles), Lines{"cottage.VSK"});
    EXPECT_EQ(CommentOfFile(data / "vesk.xml", 1, 99), "The New Cottage");
}

TEST_F(InstallTest, AWaitingDatabaseInTheGameFileTakesThePlaceOfTheDatabase) {
    const fs::path withWaiting = GameFilesFolder(appDir) / "waiting.VSK";
    const std::string waiting = WriteCottageGameFile(withWaiting, "The Waiting Cottage");
    ScratchFolder scratch;
    writeFile(scratch / "vesk.abs", waiting);
    writeFile(scratch / "vesk.xml", installedDatabase);
    fs::remove(withWaiting);
    TZLBArchive archive;
    archive.CreateArchive(withWaiting);
    archive.AddFiles({{scratch / "vesk.xml", "vesk.XML"}, scratch / "vesk.abs"});
    archive.CloseArchive();

    EXPECT_TRUE(installer.InstallGame(withWaiting));
    EXPECT_EQ(folderEntries(data), Lines{"vesk.xml"});
    EXPECT_EQ(CommentOfFile(data / "vesk.xml", 1, 99), "The Waiting Cottage");
}

TEST_F(InstallTest, AFileThatIsNoGameIsRefusedAndChangesNothing) {
    ScratchFolder scratch;
    writeFile(scratch / "not-a-database", "plain text, not a database");
    {
        Database other;
        other.open(scratch / "other.db", Database::OpenMode::CreateIfMissing);
        other.execScript("CREATE TABLE notes (text TEXT)");
        other.close();
    }
    auto archiveOf = [&](const std::vector<std::pair<fs::path, std::string>>& members) {
        fs::path file = scratch / "made.VSK";
        fs::remove(file);
        TZLBArchive archive;
        archive.CreateArchive(file);
        std::vector<ArchiveSource> sources;
        for (const auto& [path, name] : members)
            sources.emplace_back(path, name);
        archive.AddFiles(sources);
        archive.CloseArchive();
        return readFile(file);
    };
    std::string damaged = readFile(gameFile);
    damaged[100] ^= 0x55; // inside the deflated database
    fixTrailerCrc(damaged);
    std::string cut = readFile(gameFile);
    cut.resize(cut.size() - 1);
    const fs::path help = data / CottageHelpName;
    std::string shortDatabase = readFile(game.databaseFile());
    shortDatabase.resize(shortDatabase.size() / 2);
    writeFile(scratch / "short.db", shortDatabase);
    // Hostile games, and one that the check of its tables passes but that cannot be opened.
    auto fixtureGame = [&](const std::string& name, const std::vector<std::string>& scripts) {
        fixture::BuildFixtureDatabase(scratch / name, scripts);
        return archiveOf({{scratch / name, "vesk.XML"}});
    };

    // A game whose twenty further members each unpack one stored run of 1 MiB of zeros: each
    // record alone lies inside the data, and together they list twenty times its size.
    const std::string database = readFile(game.databaseFile());
    const std::string zeros(1 << 20, '\0');
    const std::string run = zlibCompress(zeros, 9);
    std::vector<RecordFields> sharing{
        {"vesk.XML", "", "", static_cast<std::uint32_t>(database.size()),
         static_cast<std::uint32_t>(database.size()), 0, crcOf(database), 1, 0}};
    for (int i = 0; i < 20; ++i)
        sharing.push_back({"m" + std::to_string(i), "", "",
                           static_cast<std::uint32_t>(zeros.size()),
                           static_cast<std::uint32_t>(run.size()),
                           static_cast<std::uint32_t>(database.size()), crcOf(zeros), 0, 3});
    std::string sharedRun = buildArchiveFromRecords(database + run, sharing, true);
    fixTrailerCrc(sharedRun);

    struct Case {
        const char* what;
        std::string bytes;
    };
    const std::vector<Case> cases{
        {"no archive", "plain text, not an archive"},
        {"an archive cut short", cut},
        {"an archive with a damaged database", damaged},
        {"no database member", archiveOf({{help, CottageHelpName}})},
        {"a database member that is no database",
         archiveOf({{scratch / "not-a-database", "vesk.XML"}})},
        {"a database member that is no game", archiveOf({{scratch / "other.db", "VESK.XML"}})},
        {"a database member cut short", archiveOf({{scratch / "short.db", "vesk.XML"}})},
        {"a waiting database that is no game",
         archiveOf({{game.databaseFile(), "vesk.XML"}, {scratch / "other.db", "vesk.abs"}})},
        {"a trigger without end",
         fixtureGame("endless.db", {"cottage.sql", "endless-trigger.sql"})},
        {"a trigger that refuses the verb words opening adds",
         fixtureGame("aborting.db", {"cottage.sql", "older-game.sql", "aborting-trigger.sql"})},
        {"a view standing in for table kw",
         fixtureGame("view.db", {"cottage.sql", "view-for-table.sql"})},
        {"an index on an expression",
         fixtureGame("expression.db", {"cottage.sql", "expression-index.sql"})},
        {"a column named oid", fixtureGame("oid.db", {"cottage.sql", "rowid-column.sql"})},
        {"members that share their stored data", sharedRun},
        {"a game that cannot be opened",
         fixtureGame("clashing.db", {"cottage.sql", "older-game.sql", "clashing-verb-word.sql"})},
        {"a waiting database that cannot be opened",
         archiveOf({{game.databaseFile(), "vesk.XML"}, {scratch / "clashing.db", "vesk.abs"}})},
    };
    openGame();
    const Before before = installedBefore();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path bad = GameFilesFolder(appDir) / "bad.VSK";
        writeFile(bad, c.bytes);
        takeCalls();

        EXPECT_FALSE(installer.InstallGame(bad));
        EXPECT_EQ(takeCalls(), (Lines{"SetScreenCursor Hourglass", "StartProgress StartScreen: ",
                                      "MessageDlg Error Ok: Invalid File to Install",
                                      "EndProgress StartScreen", "SetScreenCursor Default"}));
        expectUnchanged(before);
        EXPECT_TRUE(dm.Connected());
    }
    // A missing file is no game either.
    EXPECT_FALSE(installer.InstallGame(scratch / "gone.VSK"));
    expectUnchanged(before);
}

TEST_F(InstallTest, ACopyThatCannotBeWrittenReplacesNothing) {
    openGame();
    const Before before = installedBefore();
    // A file in the place of the Master Files folder.
    fs::remove(masterFiles);
    writeFile(masterFiles, "in the way");

    EXPECT_FALSE(installer.InstallGame(gameFile));
    EXPECT_EQ(windows.callsTo("MessageDlg"),
              Lines{"MessageDlg Error Ok: Unable to install file\r'" + gameFile.string() +
                    "'\rNot a directory: '" + (masterFiles / "cottage.VSK").string() + "'"});
    EXPECT_EQ(readFile(initialPosition), before.initial);
    EXPECT_EQ(folderEntries(data), before.dataEntries);
    EXPECT_EQ(readFile(masterFiles), "in the way");
    EXPECT_EQ(folderEntries(appDir),
              (Lines{"Game Files", "INITIAL.VOP", "Master Files", "PData", "Saved Games"}));
    EXPECT_TRUE(dm.Connected());
}

// A Master Files folder removed while the player runs is made again, as start-up makes it.
TEST_F(InstallTest, AMissingMasterFilesFolderIsMadeAgain) {
    fs::remove(masterFiles);

    EXPECT_TRUE(installer.InstallGame(gameFile));
    EXPECT_EQ(takeCalls(), installSteps);
    EXPECT_EQ(folderEntries(masterFiles), Lines{"cottage.VSK"});
    EXPECT_EQ(readFile(masterFiles / "cottage.VSK"), readFile(gameFile));
    EXPECT_EQ(readFile(initialPosition), readFile(gameFile));
}

// An install that cannot write into the data folder is reported with the system's error, and
// the game installed before stays whole: its first position and its running copy.
TEST_F(InstallTest, AReadOnlyDataFolderIsReportedAndTheGameBeforeStays) {
    WriteCottageGameFile(initialPosition, "The Old Cottage");
    const std::string oldFirstPosition = readFile(initialPosition);
    openGame();
    Before before = installedBefore();
    writeFile(initialPosition, oldFirstPosition);
    before.initial = oldFirstPosition;
    for (const fs::path& folder : {appDir, GameFilesFolder(appDir), masterFiles})
        fs::permissions(folder, fs::perms::all, fs::perm_options::add);
    fs::permissions(gameFile, fs::perms::all, fs::perm_options::add);
    fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read |
                              fs::perms::others_exec);
    takeCalls();

    bool installed = true;
    {
        OrdinaryUser user;
        installed = installer.InstallGame(gameFile);
    }
    fs::permissions(data, fs::perms::owner_all, fs::perm_options::add);
    EXPECT_FALSE(installed);
    EXPECT_EQ(takeCalls(),
              (Lines{"SetScreenCursor Hourglass", "StartProgress StartScreen: ",
                     "MessageDlg Error Ok: Unable to install file\r'" + gameFile.string() +
                         "'\rPermission denied: '" + data.string() + "'",
                     "EndProgress StartScreen", "SetScreenCursor Default"}));
    expectUnchanged(before);
    EXPECT_EQ(folderEntries(appDir),
              (Lines{"Game Files", "INITIAL.VOP", "Master Files", "PData", "Saved Games"}));
    // Continuing plays the game before, and so does a new game.
    EXPECT_TRUE(dm.Connected());
    EXPECT_EQ(comment(1, 99), "The Cottage");
    EXPECT_EQ(CommentOfArchive(initialPosition, 1, 99), "The Old Cottage");
}

// While it lives, files the process writes cannot grow past `bytes`: a write beyond fails as
// when the disk is full.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, signal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*signal_)(int) = SIG_DFL;
};

// A write that fails while the game file is checked is no sign of a bad game: it is reported
// with the system's error, and nothing changes.
TEST_F(InstallTest, AFailureToWriteWhileCheckingIsReportedAsSuch) {
    openGame();
    const Before before = installedBefore();
    const Lines appEntries = folderEntries(appDir);
    // The copy of the game file fits; its database, unpacked, does not.
    const auto gameFileSize = static_cast<rlim_t>(fs::file_size(gameFile));
    ASSERT_GT(installedDatabase.size(), gameFileSize);
    takeCalls();

    bool installed = true;
    {
        FileSizeLimit limit(gameFileSize);
        installed = installer.InstallGame(gameFile);
    }
    EXPECT_FALSE(installed);
    EXPECT_EQ(windows.callsTo("MessageDlg"),
              Lines{"MessageDlg Error Ok: Unable to install file\r'" + gameFile.string() +
                    "'\rFile too large: '" + data.string() + "'"});
    expectUnchanged(before);
    EXPECT_EQ(folderEntries(appDir), appEntries);
    EXPECT_TRUE(dm.Connected());
}

// A disk that fails while the unpacked database is checked is no sign of a bad game either.
TEST_F(InstallTest, AReadFailureWhileCheckingTheDatabaseIsReportedAsSuch) {
    openGame();
    const Before before = installedBefore();
    takeCalls();

    bool installed = true;
    {
        FailingDatabaseReads failing("/.staging-");
        installed = installer.InstallGame(gameFile);
    }
    EXPECT_FALSE(installed);
    EXPECT_EQ(takeCalls(),
              (Lines{"SetScreenCursor Hourglass", "StartProgress StartScreen: ",
                     "MessageDlg Error Ok: Unable to install file\r'" + gameFile.string() +
                         "'\rInput/output error: '" + data.string() + "'",
                     "EndProgress StartScreen", "SetScreenCursor Default"}));
    expectUnchanged(before);
    EXPECT_TRUE(dm.Connected());
}

// The game file is read once: what is installed is the copy that was checked, even when the
// file is replaced by another once the check is done.
TEST_F(InstallTest, AGameFileSwappedAfterTheCheckIsNeverInstalled) {
    const std::string checked = readFile(gameFile);
    windows.onStepProgress = [this](const std::string& caption) {
        if (caption == "Clearing Database...")
            writeFile(gameFile, "swapped for something that is no game");
    };

    EXPECT_TRUE(installer.InstallGame(gameFile));
    EXPECT_EQ(takeCalls(), installSteps);
    EXPECT_EQ(readFile(initialPosition), checked);
    EXPECT_EQ(readFile(masterFiles / "cottage.VSK"), checked);
    EXPECT_EQ(CommentOfFile(data / "vesk.xml", 1, 99), "The New Cottage");
}

// When the checked files cannot all be moved into the emptied data folder, the data folder is
// left empty: no half game can be continued, and a new game plays the game just installed.
TEST_F(InstallTest, AFailureAfterTheDataFolderWasEmptiedLeavesItEmpty) {
    openGame();
    // A folder in the way of the help file: emptying cannot remove it, nor can the file take
    // its place.
    fs::remove(data / CottageHelpName);
    fs::create_directories(data / CottageHelpName / "inside");

    EXPECT_FALSE(installer.InstallGame(gameFile));
    const std::string inTheWay = (data / CottageHelpName).string();
    EXPECT_EQ(takeCalls(), (Lines{"SetScreenCursor Hourglass", "StartProgress StartScreen: ",
                                  "StepProgress StartScreen 10: Clearing Database...",
                                  "StepProgress StartScreen 10: Installing...",
                                  "StepProgress StartScreen 10: Configuring Welcome...",
                                  "ShowMessage: " + inTheWay, "ShowMessage: " + inTheWay,
                                  "MessageDlg Error Ok: Unable to install file\r'" +
                                      gameFile.string() + "'\rIs a directory: '" + inTheWay + "'",
                                  "EndProgress StartScreen", "SetScreenCursor Default"}));
    EXPECT_EQ(folderEntries(data), Lines{CottageHelpName});
    EXPECT_EQ(readFile(initialPosition), readFile(gameFile));
    EXPECT_FALSE(dm.Connected());
}

TEST_F(InstallTest, ChoosingAGameFile) {
    const std::string dialog = "OpenFileDialog: Select a VESK Game file to install | VESK Game "
                               "Files|*.VSK | " +
                               GameFilesFolder(appDir).string() + " | VSK | ";
    // Cancelled.
    EXPECT_FALSE(installer.ChooseGameToInstall());
    EXPECT_EQ(takeCalls(), Lines{dialog});

    // Saved positions and the first position are refused by their names, in any case.
    writeFile(initialPosition, "installed before");
    for (const char* name : {"game.VSG", "game.vsg", "INITIAL.VOP", "initial.vop"}) {
        SCOPED_TRACE(name);
        fs::copy_file(gameFile, savedGames / name, fs::copy_options::overwrite_existing);
        windows.openFiles.push_back(savedGames / name);
        EXPECT_FALSE(installer.ChooseGameToInstall());
        EXPECT_EQ(takeCalls(), (Lines{dialog, "ReloadWelcomePane",
                                      "MessageDlg Error Ok: Invalid File to Install"}));
        EXPECT_EQ(readFile(initialPosition), "installed before");
    }

    windows.openFiles.push_back(gameFile);
    EXPECT_TRUE(installer.ChooseGameToInstall());
    Lines expected{dialog, "ReloadWelcomePane"};
    expected.insert(expected.end(), installSteps.begin(), installSteps.end());
    EXPECT_EQ(takeCalls(), expected);
    EXPECT_EQ(readFile(initialPosition), readFile(gameFile));
}

TEST_F(InstallTest, TheStartScreensInstallAsksBeforeOverwriting) {
    const std::string overwrite =
        "MessageDlg Confirmation YesNo: Install will overwrite current database.  Do you wish "
        "to continue?";
    const std::string unsaved = "MessageDlg Confirmation YesNo: Current game is not saved and "
                                "install will overwrite.  Do you wish to continue?";
    struct Case {
        const char* what;
        bool installed, calledBack, modified;
        std::optional<DialogResult> answer;
        Lines questions;
        bool installs;
    };
    const std::vector<Case> cases{
        {"nothing installed yet", false, true, true, std::nullopt, {}, true},
        {"from the start screen", true, false, true, DialogResult::Yes, {overwrite}, true},
        {"called back, game saved", true, true, false, DialogResult::Yes, {overwrite}, true},
        {"called back, game not saved", true, true, true, DialogResult::Yes, {unsaved}, true},
        {"the user says no", true, true, true, DialogResult::No, {unsaved}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(initialPosition);
        if (c.installed)
            writeFile(initialPosition, "installed before");
        windows.startScreenCalledBack = c.calledBack;
        state.CurrentInfo.Modified = c.modified;
        if (c.answer)
            windows.answers.push_back(*c.answer);
        windows.openFiles = {gameFile};
        takeCalls();

        installer.InstallCommand();
        EXPECT_EQ(windows.callsTo("MessageDlg"), c.questions);
        EXPECT_EQ(windows.callsTo("OpenFileDialog").size(), c.installs ? 1u : 0u);
        if (c.installs) {
            EXPECT_EQ(readFile(initialPosition), readFile(gameFile));
            EXPECT_EQ(windows.callsTo("ShowGameInfo"), Lines{"ShowGameInfo"});
            EXPECT_FALSE(windows.startScreenCalledBack);
        } else {
            EXPECT_EQ(readFile(initialPosition), "installed before");
            EXPECT_TRUE(windows.callsTo("ShowGameInfo").empty());
            EXPECT_TRUE(windows.startScreenCalledBack);
        }
    }

    // A choice cancelled in the dialog installs nothing and shows nothing.
    windows.openFiles.clear();
    windows.answers.push_back(DialogResult::Yes);
    takeCalls();
    installer.InstallCommand();
    EXPECT_TRUE(windows.callsTo("ShowGameInfo").empty());
    EXPECT_TRUE(windows.callsTo("SetStartScreenCalledBack").empty());
}

} // namespace
} // namespace vesk
