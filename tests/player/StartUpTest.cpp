// Starting the player: the folders beside it, a waiting database, a second player on the same
// folder, the start screen without a game, and the end of the program.
#include "PlayerTest.h"
#include "folder/DataFolder.h"
#include "folder/DataFolderLock.h"
#include "mainwindow/MainWindow.h"
#include "start/FileAssociation.h"
#include "start/StartScreen.h"
#include "widgets/HtmlPane.h"
#include "widgets/PanelStatusBar.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <map>

namespace vesk::test {
namespace {

namespace fs = std::filesystem;

// Every entry under a folder with its size and time of change.
std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>>
snapshot(const fs::path& root) {
    // Keys are path strings, so the std::map keeps entries sorted and two snapshots compare entry
    // by entry; folders count as size 0, so only their change time can differ.
    std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> entries;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root))
        entries[entry.path().string()] = {entry.is_regular_file() ? entry.file_size() : 0,
                                          entry.last_write_time()};
    return entries;
}

// The fixture adds nothing; each test works through PlayerTest's folder, program, modals and
// fileTypes members.
class StartUpTest : public PlayerTest {};

TEST_F(StartUpTest, TheFoldersBesideTheProgramAreMade) {
    runProgram();
    for (const char* name : {"PData", "Saved Games", "Master Files"})
        EXPECT_TRUE(fs::is_directory(folder.path() / name)) << name;
    // Only the three folders above are made; "Game Files" must not appear.
    EXPECT_FALSE(fs::exists(folder.path() / "Game Files"));
    EXPECT_EQ(program->state().AppDir, folder.path());
    EXPECT_EQ(program->state().FirstIdle, 0);
}

// The temporary files and staging folders of a player killed while it wrote go when the next
// one starts.
TEST_F(StartUpTest, WhatAKilledPlayerLeftBehindIsRemoved) {
    // The folders are made first so the leftovers can be placed inside them before the player
    // starts.
    for (const char* name : {"PData", "Saved Games", "Master Files"})
        fs::create_directories(folder.path() / name);
    const fs::path data = folder.path() / "PData";
    // All four leftovers share the same ending; the expectations below require every one of them
    // to be gone after start.
    for (const fs::path& file :
         {folder.path() / ".INITIAL.VOP.ZLBx1Y2z3", data / ".vesk.abs.ZLBx1Y2z3",
          folder.path() / "Saved Games" / ".evening.VSG.ZLBx1Y2z3",
          folder.path() / "Master Files" / ".Lighthouse.VSK.ZLBx1Y2z3"})
        writeFile(file, "half a file");
    fs::create_directories(data / ".staging-x1Y2z3" / ".program");
    writeFile(data / ".staging-x1Y2z3" / "vesk.xml", "half unpacked");
    fs::create_directories(data / ".install-x1Y2z3"); // as earlier players named them
    // These two look like leftovers but have a different ending, and the expectations below
    // require both to survive untouched.
    writeFile(folder.path() / ".INITIAL.VOP.ZLBnot-ours", "someone else's");
    fs::create_directories(data / ".staging-not-ours");

    runProgram();
    using Names = std::vector<std::string>;
    for (const char* name : {"Saved Games", "Master Files"})
        EXPECT_EQ(folderEntries(folder.path() / name), Names{}) << name;
    // Besides the foreign staging folder, PData ends up holding only ".vesk.lock", which the
    // running player created.
    EXPECT_EQ(folderEntries(data), (Names{".staging-not-ours", ".vesk.lock"}));
    EXPECT_FALSE(fs::exists(folder.path() / ".INITIAL.VOP.ZLBx1Y2z3"));
    EXPECT_EQ(readFile(folder.path() / ".INITIAL.VOP.ZLBnot-ours"), "someone else's");
}

TEST_F(StartUpTest, GameFilesAreRegisteredWhenTheStartScreenIsMade) {
    // Counts registerFileType calls so the test can see when registration happens.
    struct CountingRegistrar final : FileTypeRegistrar {
        int calls = 0;
        void registerFileType() override { ++calls; }
    } registrar;
    // Set before makeProgram so the program is built with this registrar.
    fileTypes = &registrar;
    makeProgram();
    ASSERT_TRUE(program->start());
    // Registration is not done inside start(): the count is 0 here and becomes 1 only after the
    // next pass of the event loop.
    EXPECT_EQ(registrar.calls, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(registrar.calls, 1);
    // The program is dropped here, while the local registrar that fileTypes points at is still in
    // scope.
    program.reset();
}

TEST_F(StartUpTest, AWaitingDatabaseReplacesTheGameDatabase) {
    fs::create_directories(folder.path() / "PData");
    // vesk.xml holds the current game and vesk.abs the waiting one that should replace it.
    writeFile(folder.path() / "PData" / "vesk.xml", "the old game");
    writeFile(folder.path() / "PData" / "vesk.abs", "the new game");
    makeProgram();
    ASSERT_TRUE(program->start());
    // Before the first idle moment: it is the main window's creation that puts it in place.
    EXPECT_EQ(readFile(folder.path() / "PData" / "vesk.xml"), "the new game");
    // The waiting file is moved into place, not copied: no vesk.abs remains.
    EXPECT_FALSE(fs::exists(folder.path() / "PData" / "vesk.abs"));
}

TEST_F(StartUpTest, ASecondPlayerOnTheSameFolderRefusesAndTouchesNothing) {
    // Each case is a command line that a second player might be started with; all must be refused
    // the same way.
    struct Case {
        const char* what;
        QStringList arguments;
    } cases[] = {
        {"no command line", {}},
        {"a game file on the command line",
         {QString::fromStdString((folder.path() / "game.VSK").string())}},
        {"start", {"start"}},
    };
    fs::create_directories(folder.path() / "PData");
    writeFile(folder.path() / "game.VSK", "a game file");
    // A waiting vesk.abs is present so the snapshot check shows that a refused player does not
    // move it into place.
    writeFile(folder.path() / "PData" / "vesk.abs", "waiting");
    // This lock is held for the whole loop, so every player made below finds the folder taken.
    DataFolderLock first;
    ASSERT_TRUE(first.acquire(DataFolderPath(folder.path())));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken before each case and compared after program.reset(), so even the player's teardown
        // must leave every entry's size and time unchanged.
        const auto before = snapshot(folder.path());
        // Queues an OK click so the refusal message box closes instead of blocking the test.
        modals.clickNext("OK");
        makeProgram(folder.path(), c.arguments);
        EXPECT_FALSE(program->start());
        // ASSERT so that back() below is never called on an empty list.
        ASSERT_FALSE(modals.seen().empty());
        EXPECT_EQ(modals.seen().back().Title, "VESK");
        EXPECT_EQ(modals.seen().back().Text.toStdString(),
                  "Another VESK player is already using " + DataFolderPath(folder.path()).string() +
                      ".");
        EXPECT_EQ(program->mainWindow(), nullptr);
        program.reset();
        EXPECT_EQ(snapshot(folder.path()), before);
    }
}

TEST_F(StartUpTest, ADataFolderThatCannotBeUsedIsNamedWithTheSystemsReason) {
    // A plain file named PData stands where the data folder should be, so it cannot be used as a
    // folder.
    writeFile(folder.path() / "PData", "a file in the data folder's place");
    modals.clickNext("OK");
    makeProgram();
    EXPECT_FALSE(program->start());
    ASSERT_FALSE(modals.seen().empty());
    // The message ends with the system's text for the failure, here "Not a directory".
    EXPECT_EQ(modals.seen().back().Text.toStdString(), "Unable to use the data folder " +
                                                           DataFolderPath(folder.path()).string() +
                                                           ": Not a directory.");
    EXPECT_EQ(program->mainWindow(), nullptr);
    program.reset();
    // The file in the folder's place is left exactly as it was.
    EXPECT_EQ(readFile(folder.path() / "PData"), "a file in the data folder's place");
}

TEST_F(StartUpTest, WithoutAGameTheStartScreenOffersInstallAndLoad) {
    PlayerProgram& player = runProgram();
    StartScreen* start = player.startScreen();
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->isVisible());
    // The main window exists but stays hidden while the start screen is shown.
    EXPECT_FALSE(player.mainWindow()->isVisible());
    EXPECT_EQ(start->windowTitle(), "Welcome to VESK. Theres no game installed.");
    EXPECT_EQ(start->pane()->page(), "<body><center><img src=\"frontpage\" /></center></body>");
    // Buttons are expected at left edges 80, 160, 240, 320 and 400, each 75 wide; Help keeps its
    // place even though it is hidden.
    struct Button {
        QPushButton* button;
        const char* caption;
        bool enabled;
        bool visible;
        int left;
    } buttons[] = {
        {start->installButton(), "&Install", true, true, 80},
        {start->newButton(), "&New", false, true, 160},
        {start->loadButton(), "&Load", true, true, 240},
        {start->continueButton(), "&Continue", false, true, 320},
        {start->helpButton(), "&Help", true, false, 400},
    };
    for (const Button& b : buttons) {
        EXPECT_EQ(b.button->text(), b.caption);
        EXPECT_EQ(b.button->isEnabled(), b.enabled) << b.caption;
        EXPECT_EQ(b.button->isVisible(), b.visible) << b.caption;
        EXPECT_EQ(b.button->x(), b.left) << b.caption;
        EXPECT_EQ(b.button->width(), 75) << b.caption;
    }
    // The start screen's status bar has two panels, asking for widths 200 and 50.
    EXPECT_EQ(start->status()->panelCount(), 2);
    EXPECT_EQ(start->status()->panel(0)->askedWidth(), 200);
    EXPECT_EQ(start->status()->panel(1)->askedWidth(), 50);
    // The pane shows the built-in front picture.
    EXPECT_EQ(start->pane()
                  ->document()
                  ->resource(QTextDocument::ImageResource, QUrl("frontpage"))
                  .value<QImage>()
                  .size(),
              QSize(440, 250));
}

TEST_F(StartUpTest, NewIsOfferedExactlyWhenTheFirstPositionExists) {
    writeFile(folder.path() / "INITIAL.VOP", "a first position");
    PlayerProgram& player = runProgram();
    EXPECT_TRUE(player.startScreen()->newButton()->isEnabled());
    // Removing the first position and showing the screen again turns New off, so New's state is
    // checked again each time the screen is shown, not only once.
    fs::remove(folder.path() / "INITIAL.VOP");
    player.startScreen()->hide();
    player.startScreen()->show();
    EXPECT_FALSE(player.startScreen()->newButton()->isEnabled());
}

TEST_F(StartUpTest, OnAnEmptyFolderTheStartScreenOpensAndClosingItEndsTheProgram) {
    makeProgram();
    ASSERT_TRUE(program->start());
    // Windows closing do not quit the application by themselves, so closing the start screen must
    // end the program through the player's own path.
    EXPECT_FALSE(QApplication::quitOnLastWindowClosed());
    bool startScreenShown = false;
    // Fires 20 ms into exec(): it records whether the start screen is up, then closes it.
    QTimer::singleShot(20, [&] {
        startScreenShown = program->startScreen() && program->startScreen()->isVisible();
        if (program->startScreen())
            program->startScreen()->close();
    });
    // If closing never ends the event loop, this exits with 99 after 10 seconds, so the check on
    // exec() fails instead of hanging.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(10000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(startScreenShown);
    EXPECT_TRUE(program->ended());
    EXPECT_FALSE(program->startScreen()->isVisible());
    // prefs.dat is written on the way out.
    EXPECT_TRUE(fs::exists(folder.path() / "prefs.dat"));
}

} // namespace
} // namespace vesk::test
