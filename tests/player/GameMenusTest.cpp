// The main window's File, Tools and Help menus: the file commands over the game store, the
// player's help, and the game's help file and web site handed to the desktop.
#include "FixtureGame.h"
#include "PlayerTest.h"
#include "RowTexts.h"
#include "UnreadablePositions.h"
#include "archive/ZLIBArchive.h"
#include "dataset/Database.h"
#include "dialogs/TranscriptWindow.h"
#include "help/GameLinks.h"
#include "help/HelpService.h"
#include "mainwindow/MainWindow.h"
#include "map/MapActions.h"
#include "map/MapController.h"
#include "map/MapPage.h"
#include "map/MapToolWindows.h"
#include "modals/GameOverDialog.h"
#include "positions/PositionFiles.h"
#include "qt/ItemListWindow.h"
#include "qt/TestingViews.h"
#include "settings/Preferences.h"
#include "start/StartScreen.h"
#include "widgets/HtmlPane.h"
#include "widgets/PanelStatusBar.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace vesk::test {
namespace {

namespace fs = std::filesystem;

// Packs the fixture game's database as a position or game file.
void packGame(const fs::path& database, const fs::path& archiveFile) {
    // The archive holds one entry, the database stored as vesk.XML, and it is closed before the
    // function returns, so the file is complete when a test hands it to the program.
    TZLBArchive archive;
    archive.CreateArchive(archiveFile, true);
    archive.AddFiles({{database, "vesk.XML"}});
    archive.CloseArchive();
}

TEST(GameLinksTest, OnlyAWebAddressWithAHostIsOpened) {
    struct Case {
        const char* what;
        const char* address;
        // An empty expectation means GameWebsiteAddress must return no URL; the loop turns an
        // empty optional into an empty std::string to compare with it.
        const char* opened; // empty: nothing
    };
    const Case cases[] = {
        {"https with a host", "https://example.org/cottage", "https://example.org/cottage"},
        {"http with a host and a port", "http://example.org:8080/a?b=c",
         "http://example.org:8080/a?b=c"},
        {"the scheme in capitals", "HTTPS://example.org/", "https://example.org/"},
        {"http without a host", "http://", ""},
        {"a file URL", "file:///etc/passwd", ""},
        {"a script", "javascript:alert(1)", ""},
        {"a local path", "/usr/bin/xterm", ""},
        {"an ftp URL", "ftp://example.org/game.zip", ""},
        {"a relative name", "cottage.html", ""},
        {"a blank inside the host", "https://exa mple.org/", ""},
        {"nothing", "", ""},
    };
    for (const Case& c : cases) {
        // Labels any failure with the case's description, so the failing table row can be found.
        SCOPED_TRACE(c.what);
        const std::optional<QUrl> url = GameWebsiteAddress(c.address);
        EXPECT_EQ(url ? url->toString().toStdString() : std::string(), c.opened);
    }
}

// The data folder is built so that each refused name has its own cause: a subfolder, a script, a
// file outside reached by "..", a link that leads out, and a folder whose name ends in .html.
TEST(GameLinksTest, OnlyAHelpDocumentOfTheDataFolderIsOpened) {
    ScratchFolder folder;
    const fs::path data = folder.path() / "PData";
    fs::create_directories(data / "sub");
    writeFile(data / "cottage.htm", "help");
    writeFile(data / "Guide.HTML", "help");
    writeFile(data / "run.sh", "#!/bin/sh");
    writeFile(data / "sub" / "x.html", "help");
    writeFile(folder.path() / "outside.html", "help");
    // The link lies inside the data folder but points to outside.html beside it, so a check on the
    // name alone would let it through.
    fs::create_symlink(folder.path() / "outside.html", data / "link.html");
    // A directory named like a help document; it exists, so only a check of what kind of entry it
    // is can turn it away.
    fs::create_directories(data / "folder.html");
    // Expected URLs are built from the resolved path, because the scratch folder may lie behind a
    // link and the opened address is compared after resolution.
    const fs::path realData = fs::canonical(data);

    struct Case {
        const char* what;
        const char* name;
        // The file's spelling on disk: "guide.html" is expected to open "Guide.HTML", so the name
        // matches regardless of letter case and the stored spelling is returned.
        const char* opened; // the file in the data folder; empty: nothing
    };
    const Case cases[] = {
        {"a present .htm", "cottage.htm", "cottage.htm"},
        {"a name in other letters", "guide.html", "Guide.HTML"},
        {"up and out", "../outside.html", ""},
        {"into a folder", "sub/x.html", ""},
        {"into a folder the Windows way", "sub\\x.html", ""},
        {"a program", "run.sh", ""},
        {"a missing name", "missing.html", ""},
        {"a link that leads out", "link.html", ""},
        {"a folder", "folder.html", ""},
        {"nothing", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<QUrl> url = GameHelpFileAddress(data, c.name);
        // For a refused case the wanted string is empty; otherwise it is the file URL of the
        // resolved data folder joined with the stored name.
        const std::string wanted =
            *c.opened ? QUrl::fromLocalFile(QString::fromStdString((realData / c.opened).string()))
                            .toString()
                            .toStdString()
                      : std::string();
        EXPECT_EQ(url ? url->toString().toStdString() : std::string(), wanted);
    }
}

// Each test runs the player over its own fixture game; main() and statusText() go through program,
// so they are used only after runOnGame or runProgram has started it.
class GameMenusTest : public PlayerTest {
protected:
    PlayerProgram& runOnGame() { return runProgram(game.folder()); }
    MainWindow& main() { return *program->mainWindow(); }
    // The first panel of the status bar holds the message New leaves, such as "New Game Started".
    QString statusText() { return main().status()->panelText(0); }

    // The game whose folder runOnGame hands to the program as its folder.
    fixture::FixtureGame game;
};

TEST_F(GameMenusTest, TheGamesHelpFileAndWebSiteGoToTheDesktopOnlyWhenSafe) {
    PlayerProgram& player = runOnGame();
    writeFile(game.dataFolder() / "cottage.htm", "How to play");
    QAction* help = main().gameHelpAction();
    QAction* site = main().gameWebsiteAction();
    // Both items stay hidden until the game names a help file or a web site.
    EXPECT_FALSE(help->isVisible());
    EXPECT_FALSE(site->isVisible());

    // The name is given in capitals while the file on disk is lower case; the opened path is the
    // stored file's spelling in the resolved data folder.
    player.windows().SetGameHelpMenu("COTTAGE.HTM");
    player.windows().SetGameWebsiteMenu("https://example.org/cottage");
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(site->isVisible());
    help->trigger();
    site->trigger();
    // desktop.opened records each URL handed to the desktop, in trigger order, so exactly two
    // means each trigger opened one.
    ASSERT_EQ(desktop.opened.size(), 2u);
    EXPECT_EQ(desktop.opened[0].toLocalFile().toStdString(),
              (fs::canonical(game.dataFolder()) / "cottage.htm").string());
    EXPECT_EQ(desktop.opened[1].toString(), "https://example.org/cottage");

    // What may not be opened is not; the author of a game in testing mode is told.
    player.windows().SetGameHelpMenu("../prefs.dat");
    player.windows().SetGameWebsiteMenu("file:///etc/passwd");
    help->trigger();
    site->trigger();
    // Outside testing mode a refused target is dropped without a word: no modal, and nothing more
    // is opened.
    EXPECT_TRUE(modals.seen().empty());
    player.state().TestingMode = true;
    // The answers are queued before the triggers that raise the two warnings, one OK each.
    modals.clickNext("OK");
    modals.clickNext("OK");
    help->trigger();
    site->trigger();
    ASSERT_EQ(modals.seen().size(), 2u);
    // The warning quotes the text as the game gave it.
    EXPECT_EQ(modals.seen()[0].Text, "The game's help file cannot be opened: \"../prefs.dat\"");
    EXPECT_EQ(modals.seen()[1].Text,
              "The game's web site cannot be opened: \"file:///etc/passwd\"");
    // Still two: the refusals opened nothing, even in testing mode.
    EXPECT_EQ(desktop.opened.size(), 2u);

    player.windows().SetGameHelpMenu("");
    player.windows().SetGameWebsiteMenu("");
    // An empty name hides each item again.
    EXPECT_FALSE(help->isVisible());
    EXPECT_FALSE(site->isVisible());
}

TEST_F(GameMenusTest, PlayerHelpShowsThePagesBuiltIntoTheProgram) {
    PlayerProgram& player = runOnGame();
    main().playerHelpAction()->trigger();
    HelpService& help = player.help();
    EXPECT_TRUE(help.isVisible());
    EXPECT_FALSE(help.isModal());
    // Opened from the menu, help starts at context 0, whose page begins "Contents", in a window
    // that does not block the main one.
    EXPECT_EQ(help.shownContext(), 0);
    EXPECT_TRUE(help.pane()->toPlainText().startsWith("Contents"));

    main().playerTutorialAction()->trigger();
    // The tutorial item opens the same help window at context 2.
    EXPECT_EQ(help.shownContext(), 2);
    EXPECT_TRUE(help.pane()->toPlainText().startsWith("Tutorial"));

    // The start screen's contexts have pages of their own; the index links to them.
    for (int context : {12, 13, 14, 15}) {
        // Emitting the pane's linkClicked drives the help service as a click would; a "context:N"
        // address moves it to N, and the page's first text line is the title HelpPageOf gives.
        emit help.pane()->linkClicked(QString("context:%1").arg(context));
        EXPECT_EQ(help.shownContext(), context);
        EXPECT_EQ(help.pane()->toPlainText().section('\n', 0, 0),
                  QString(HelpPageOf(context).Title));
    }
    // Context 99 has no page, so showContext falls back to context 0, the contents.
    help.showContext(99);
    EXPECT_EQ(help.shownContext(), 0);
    // A web address in the help pane neither changes the page nor reaches the desktop.
    emit help.pane()->linkClicked("https://example.org/");
    EXPECT_EQ(help.shownContext(), 0);
    EXPECT_TRUE(desktop.opened.empty());
}

TEST_F(GameMenusTest, DebugAutoProcsCanBeCheckedOnlyWhileProceduresAreViewed) {
    PlayerProgram& player = runOnGame();
    QAction* view = main().viewProceduresAction();
    QAction* autoProcs = main().debugAutoProcsAction();
    // The Tools menu stays hidden until the engine calls SetToolsMenuVisible.
    EXPECT_FALSE(main().toolsMenu()->menuAction()->isVisible());
    player.windows().SetToolsMenuVisible(true);
    EXPECT_TRUE(main().toolsMenu()->menuAction()->isVisible());
    // Debug AutoProcs is greyed until View Procedures is checked.
    EXPECT_FALSE(autoProcs->isEnabled());
    EXPECT_FALSE(player.windows().IsViewProceduresChecked());

    view->trigger();
    EXPECT_TRUE(player.windows().IsViewProceduresChecked());
    EXPECT_TRUE(autoProcs->isEnabled());
    autoProcs->trigger();
    EXPECT_TRUE(player.windows().IsDebugAutoProcsChecked());
    // Unchecking View Procedures greys AutoProcs again, even though AutoProcs was left checked.
    view->trigger();
    EXPECT_FALSE(player.windows().IsViewProceduresChecked());
    EXPECT_FALSE(autoProcs->isEnabled());
}

TEST_F(GameMenusTest, NewAsksTwiceAndStartsTheGameFromItsFirstPosition) {
    // The initial position is packed first, since New starts the game from it; Modified set true
    // makes New ask to save.
    packGame(game.databaseFile(), InitialPositionPath(game.folder()));
    PlayerProgram& player = runOnGame();
    player.state().CurrentInfo.Modified = true;
    main().show();

    // Answers are queued in the order the questions come: the save question, then the
    // confirmation.
    modals.clickNext("No"); // do not save
    modals.clickNext("No"); // no new game
    main().newMenuAction()->trigger();
    ASSERT_EQ(modals.seen().size(), 2u);
    EXPECT_EQ(modals.seen()[0].Text, "Current game is not saved.  Save now?");
    EXPECT_EQ(modals.seen()[1].Text, "Are you sure you want to start a new game?");
    EXPECT_EQ(modals.seen()[1].Buttons, (QStringList{"Yes", "No"}));
    // Declining both leaves the game as it was: an empty transcript and still modified.
    EXPECT_TRUE(player.transcript()->lines().isEmpty());
    EXPECT_TRUE(player.state().CurrentInfo.Modified);

    // Cancel on the save question asks nothing more; the tool bar's New is the menu's.
    modals.clickNext("Cancel");
    // newAction is the tool bar's New; Cancel on the save question ends the command, so one more
    // modal is seen, three in all.
    main().newAction()->trigger();
    EXPECT_EQ(modals.seen().size(), 3u);

    // The third round answers No to saving, Yes to the new game, and the tutorial offer entering
    // the game raises: 3 + 3 = 6 modals.
    modals.clickNext("No");
    modals.clickNext("Yes");
    modals.clickNext("Maybe Later..."); // the tutorial offer as the game is entered
    ItemListWindow* itemList = player.testingViews()->itemList();
    // The item list is shown before New so that New can be seen to put it away.
    itemList->show();
    main().newMenuAction()->trigger();
    EXPECT_EQ(modals.seen().size(), 6u);
    EXPECT_FALSE(itemList->isVisible());
    EXPECT_TRUE(modals.allAnswered());
    const QStringList lines = player.transcript()->lines();
    ASSERT_EQ(lines.size(), 1);
    // The transcript starts over with one line, a separator ending in dashes.
    EXPECT_TRUE(lines[0].endsWith(" : ------------------------------"));
    EXPECT_EQ(statusText(), "New Game Started");
    // The new game is named "Untitled" and is not modified until played.
    EXPECT_EQ(player.state().CurrentInfo.FileName, "Untitled");
    EXPECT_FALSE(player.state().CurrentInfo.Modified);
}

TEST_F(GameMenusTest, OpenEntersThePositionAndShowsNothingElse) {
    // A position in the attic, on map level 2, which the game has found.
    fixture::FixtureGame attic;
    {
        // The database is edited in its own scope, so the Database object is gone before packGame
        // packs the file.
        Database database;
        database.open(attic.databaseFile());
        // These edits put the position in room 6 on map level 2, which the checks after Open
        // expect.
        database.execScript("UPDATE r SET RDrawType = 2 WHERE RNum = -2;"
                            "UPDATE pp SET PRm = 6 WHERE PNum = 1;");
    }
    const fs::path position = game.folder() / "attic.VSG";
    packGame(attic.databaseFile(), position);
    // With the tutorial preference off, entering the game raises no offer, so no modal is
    // expected.
    WriteShowTutorial(PreferencesPath(game.folder()), false);
    PlayerProgram& player = runOnGame();
    // Continue enters the installed game, so Open is used from a running main window.
    player.startScreen()->continueButton()->click();
    ASSERT_TRUE(main().isVisible());

    // files.opens queues the path the next file dialog returns.
    files.opens.push_back(position);
    main().openMenuAction()->trigger();
    // The position's room is entered; the start screen stays hidden and is not marked called back.
    EXPECT_EQ(player.state().CurrentRoom, 6);
    EXPECT_TRUE(main().isVisible());
    EXPECT_FALSE(player.startScreen()->isVisible());
    EXPECT_FALSE(player.windows().IsStartScreenCalledBack());
    // The Map page shows the attic's level with its tab, beside the ground floor's.
    main().pages()->setCurrentWidget(main().mapPage());
    EXPECT_TRUE(player.windows().IsMapLevelTabVisible(1));
    EXPECT_TRUE(player.windows().IsMapLevelTabVisible(2));
    EXPECT_EQ(main().mapLevels()->levelTabs()->currentIndex(), 1);
    // Nothing was asked: no save question and no tutorial offer.
    EXPECT_TRUE(modals.seen().empty());
}

// A position that will not load, chosen from File > Open after the offer to save was declined,
// leaves the game in progress as it was: its rows, its narrative, its name, the main window.
TEST_F(GameMenusTest, OpenKeepsTheGameInProgressWhenThePositionDoesNotLoad) {
    ScratchFolder downloads;
    const std::vector<fixture::UnreadablePosition> unreadable =
        fixture::WriteUnreadablePositions(downloads.path());
    WriteShowTutorial(PreferencesPath(game.folder()), false);
    PlayerProgram& player = runOnGame();
    player.startScreen()->continueButton()->click();
    ASSERT_TRUE(main().isVisible());
    // The window is activated and waited for, so the keystrokes TypeCommand sends reach the
    // command box.
    main().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main()));
    // A turn marks the game modified, so each Open asks to save first; the game's rows, narrative
    // and name are captured after it for comparison.
    TypeCommand(main().commandBox(), "wait");
    const TCurrentInfo played = player.state().CurrentInfo;
    ASSERT_TRUE(played.Modified);
    const std::vector<std::string> rows = fixture::GameRowTexts(player.data().SkeletonDB);
    const NarrativeLines narrative = player.state().NarrativeList;

    for (const fixture::UnreadablePosition& position : unreadable) {
        SCOPED_TRACE(position.what);
        // The count before each case lets the two new modals be indexed from it.
        const std::size_t seen = modals.seen().size();
        files.opens.push_back(position.file);
        modals.clickNext("No"); // not saved first
        modals.clickNext("OK"); // the warning
        main().openMenuAction()->trigger();

        EXPECT_TRUE(modals.allAnswered());
        // Exactly two modals: the save question and the load warning, nothing more.
        ASSERT_EQ(modals.seen().size(), seen + 2);
        EXPECT_EQ(modals.seen()[seen].Text, "Current game is not saved.  Save now?");
        EXPECT_EQ(modals.seen()[seen + 1].Text,
                  "Load aborted - unable to load Source Database into Current Database.");
        EXPECT_TRUE(main().isVisible());
        EXPECT_FALSE(player.startScreen()->isVisible());
        // The connection survives and its rows equal those captured before the loop, so a failed
        // load leaves the current database untouched.
        ASSERT_TRUE(player.data().Connected());
        EXPECT_EQ(fixture::GameRowTexts(player.data().SkeletonDB), rows);
        EXPECT_EQ(player.state().NarrativeList, narrative);
        EXPECT_EQ(player.state().CurrentInfo.FileName, played.FileName);
        EXPECT_EQ(player.state().CurrentInfo.Folder, played.Folder);
        EXPECT_TRUE(player.state().CurrentInfo.Modified);
    }
    endProgram();
}

TEST_F(GameMenusTest, SaveAsksForANameOnlyForAnUntitledGame) {
    PlayerProgram& player = runOnGame();
    player.data().DatabaseFile = game.databaseFile();
    player.data().OpenDataSets();
    // CurrentInfo takes the name, the folder and the modified flag. An untitled game makes Save
    // ask for a name; files.opens is empty, so the dialog returns nothing and counts as cancelled.
    player.state().CurrentInfo = {"Untitled", SavedGamesFolder(game.folder()), true};
    main().saveMenuAction()->trigger(); // the dialog is cancelled
    ASSERT_EQ(files.asked.size(), 1u);
    // The filter pairs a description and a pattern with a bar between them.
    EXPECT_EQ(files.asked[0].Filter, "VESK Saved Game Files|*.VSG");

    // A game with a name and a folder is saved there at once.
    player.state().CurrentInfo = {"garden.VSG", SavedGamesFolder(game.folder()), true};
    // With a name and a folder the tool bar's Save writes at once: the dialog count stays at one.
    main().saveAction()->trigger();
    EXPECT_EQ(files.asked.size(), 1u);
    EXPECT_TRUE(fs::exists(SavedGamesFolder(game.folder()) / "garden.VSG"));
    EXPECT_FALSE(player.state().CurrentInfo.Modified);

    // Save As always asks.
    main().saveAsMenuAction()->trigger();
    // Save As asks even though the game now has a name and a folder.
    EXPECT_EQ(files.asked.size(), 2u);
    // The data sets opened by hand above are closed by hand.
    player.data().Disconnect();
}

// A game may name any file as its position (comment row (2, 99)). Installed and continued, or
// opened from the command line beside that file, a turn played and saved: the file is never
// replaced. An installed game asks for a name; a position is saved over itself.
TEST_F(GameMenusTest, SaveNeverReplacesAFileTheGameNames) {
    ScratchFolder user;
    // The game file and the position lie in the user's folder beside thesis.txt, which every case
    // checks is left as it was.
    const fs::path gameFile = user.path() / "named.VSK";
    const fs::path position = user.path() / "evening.VSG";
    struct Case {
        const char* what;
        std::string row;
        QStringList arguments;
        // An empty path means Save must ask for a name; otherwise it names the file Save must
        // write over, here the position itself.
        fs::path saved; // none: Save asks for a name
    };
    // The first case names an absolute path outside; the second a relative path under "x/", with
    // the position given on the command line.
    const std::vector<Case> cases{
        {"an installed game naming a file outside", (user.path() / "thesis.txt").string(), {}, {}},
        {"a position naming a file beside it",
         "x/thesis.txt",
         {QString::fromStdString(position.string())},
         position},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // thesis.txt is written again for each case, so a replacement in one case cannot be hidden
        // by the next.
        writeFile(user.path() / "thesis.txt", "my thesis");
        ScratchFolder appDir;
        Database database;
        database.open(game.databaseFile());
        // Comment row (2, 99) is the row in which the game names its position file.
        database.run("UPDATE c SET CText = ?1 WHERE CNum = 2 AND CType = 99", {Value(c.row)});
        database.close();
        // The old archives are removed and packed again from the edited database, so each case
        // carries its own row.
        fs::remove(gameFile);
        fs::remove(position);
        packGame(game.databaseFile(), gameFile);
        packGame(game.databaseFile(), position);
        // A fresh program folder for each case, so no earlier install carries over.
        WriteShowTutorial(PreferencesPath(appDir.path()), false);

        PlayerProgram& player = runProgram(appDir.path(), c.arguments);
        // Without arguments the game file is installed from the start screen and then continued;
        // with the position on the command line the program enters it at start.
        if (c.arguments.isEmpty()) {
            files.opens.push_back(gameFile);
            player.startScreen()->installButton()->click();
            player.startScreen()->continueButton()->click();
        }
        ASSERT_TRUE(main().isVisible());
        main().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main()));
        TypeCommand(main().commandBox(), "wait");
        ASSERT_TRUE(player.state().CurrentInfo.Modified);
        // The dialog count before Save, so each case's asking is compared on its own.
        const std::size_t asked = files.asked.size();
        main().saveMenuAction()->trigger();

        // Checked for both cases: the named file still holds its text.
        EXPECT_TRUE(readFile(user.path() / "thesis.txt") == "my thesis") << "the file was replaced";
        if (c.saved.empty()) {
            EXPECT_EQ(files.asked.size(), asked + 1);
            // Keeps back() from reading an empty list when the count check above failed.
            if (files.asked.size() > asked) {
                EXPECT_EQ(files.asked.back().Filter, "VESK Saved Game Files|*.VSG");
            }
        } else {
            // The position is saved over itself without a dialog, and Modified is cleared.
            EXPECT_EQ(files.asked.size(), asked);
            EXPECT_FALSE(player.state().CurrentInfo.Modified);
            EXPECT_EQ(player.state().CurrentInfo.FileName, c.saved.filename().string());
        }
        endProgram();
    }
}

TEST_F(GameMenusTest, ADatabaseErrorInAFileCommandIsShownAndTheGameGoesOn) {
    PlayerProgram& player = runOnGame();
    player.data().DatabaseFile = game.databaseFile();
    player.data().OpenDataSets();
    player.state().CurrentInfo = {"garden.VSG", SavedGamesFolder(game.folder()), true};
    // The comments are gone: Save fails where it records the position's path.
    player.data().SkeletonDB.run("DROP TABLE c");
    modals.clickNext("OK");
    main().saveMenuAction()->trigger();
    // The queued OK was used by the one error modal, titled "Error".
    EXPECT_TRUE(modals.allAnswered());
    ASSERT_EQ(modals.seen().size(), 1u);
    EXPECT_EQ(modals.seen().back().Title, "Error");
    // No file is written, the game stays modified and the connection stays open.
    EXPECT_FALSE(fs::exists(SavedGamesFolder(game.folder()) / "garden.VSG"));
    EXPECT_TRUE(player.state().CurrentInfo.Modified);
    EXPECT_TRUE(player.data().Connected());
    player.data().Disconnect();
}

TEST_F(GameMenusTest, WelcomeCallsTheStartScreenBack) {
    PlayerProgram& player = runOnGame();
    StartScreen* start = player.startScreen();
    // Continue is greyed and the start screen hidden first, so Welcome can be seen to enable and
    // show them.
    start->continueButton()->setEnabled(false);
    start->hide();
    main().show();
    main().pages()->setCurrentWidget(main().mapPage());
    ItemListWindow* itemList = player.testingViews()->itemList();
    itemList->show();

    // Welcome hides the main window and item list, returns the pages to the main game page, and
    // shows the start screen marked as called back.
    main().welcomeAction()->trigger();
    EXPECT_FALSE(main().isVisible());
    EXPECT_FALSE(itemList->isVisible());
    EXPECT_EQ(main().pages()->currentWidget(), main().mainGamePage());
    EXPECT_TRUE(start->isVisible());
    EXPECT_TRUE(start->continueButton()->isEnabled());
    EXPECT_TRUE(player.windows().IsStartScreenCalledBack());

    // The engine leaves a game the same way.
    start->hide();
    // The flag is reset so that ShowStartScreen can be seen to set it again.
    player.windows().SetStartScreenCalledBack(false);
    main().show();
    player.windows().ShowStartScreen();
    EXPECT_FALSE(main().isVisible());
    EXPECT_TRUE(start->isVisible());
    EXPECT_TRUE(player.windows().IsStartScreenCalledBack());
}

TEST_F(GameMenusTest, QuickInstallLeavesTheMainWindowOnceAGameIsInstalled) {
    PlayerProgram& player = runOnGame();
    const fs::path gameFile = game.folder() / "other.VSK";
    packGame(game.databaseFile(), gameFile);
    player.startScreen()->hide();
    main().show();

    // Cancelled in the file dialog: the game goes on.
    main().quickInstallAction()->trigger();
    EXPECT_TRUE(main().isVisible());
    EXPECT_EQ(files.asked.size(), 1u);

    files.opens.push_back(gameFile);
    // A chosen game file is installed, its initial position written, and the start screen shown
    // without the called-back flag.
    main().quickInstallAction()->trigger();
    EXPECT_FALSE(main().isVisible());
    EXPECT_TRUE(player.startScreen()->isVisible());
    EXPECT_FALSE(player.windows().IsStartScreenCalledBack());
    EXPECT_TRUE(fs::exists(InitialPositionPath(game.folder())));
}

// Every way out of a game puts away what shows it beside the main window: the item list (which
// would go on showing the rooms of the game that went) and the Map page's floating windows.
TEST_F(GameMenusTest, EveryWayOutOfAGamePutsItsWindowsAway) {
    // An initial position already exists, so Quick Install asks before overwriting and gets the
    // queued Yes.
    packGame(game.databaseFile(), InitialPositionPath(game.folder()));
    const fs::path gameFile = game.folder() / "other.VSK";
    const fs::path position = game.folder() / "other.VSG";
    packGame(game.databaseFile(), gameFile);
    packGame(game.databaseFile(), position);
    WriteShowTutorial(PreferencesPath(game.folder()), false);
    struct Case {
        const char* what;
        std::function<void(PlayerProgram&)> leave;
    };
    const Case cases[] = {
        {"Quick Install",
         [&](PlayerProgram&) {
             modals.clickNext("Yes"); // the installed game is overwritten
             files.opens.push_back(gameFile);
             main().quickInstallAction()->trigger();
         }},
        {"Welcome", [&](PlayerProgram&) { main().welcomeAction()->trigger(); }},
        {"the game leaving for the start screen",
         [&](PlayerProgram& player) { player.windows().ShowStartScreen(); }},
        {"Open",
         [&](PlayerProgram&) {
             files.opens.push_back(position);
             main().openMenuAction()->trigger();
         }},
    };
    // Each case starts a fresh program, continues the installed game, and opens the item list and
    // the Map page's compass window before leaving.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerProgram& player = runOnGame();
        player.startScreen()->continueButton()->click();
        ASSERT_TRUE(main().isVisible());
        player.testingViews()->ShowItemList();
        main().pages()->setCurrentWidget(main().mapPage());
        main().mapActions()->compass()->trigger();
        // The compass window is taken before leaving, so the check afterwards looks at the same
        // window.
        QWidget* compass = &player.map()->compassWindow();
        ASSERT_TRUE(compass->isVisible());
        ASSERT_TRUE(player.testingViews()->itemList()->isVisible());

        c.leave(player);
        // Every queued answer was used, so no case left a question unasked.
        EXPECT_TRUE(modals.allAnswered());
        EXPECT_FALSE(player.testingViews()->itemList()->isVisible());
        EXPECT_FALSE(compass->isVisible());
        endProgram();
    }
}

// The caption names the game set up, from its own database, whichever way it came in: not the
// game installed, nor the program.
TEST_F(GameMenusTest, TheCaptionNamesTheGamePlayed) {
    fixture::FixtureGame lamp;
    {
        Database database;
        database.open(lamp.databaseFile());
        // Comment row (1, 99) gives the game's title; the caption joins it, a dash and the
        // position's name without its extension.
        database.execScript("UPDATE c SET CText = 'The Lamp Room' WHERE CNum = 1 AND CType = 99;");
    }
    ScratchFolder user;
    const fs::path position = user.path() / "LAMP.VSG";
    packGame(lamp.databaseFile(), position);
    // The tutorial preference is off, so no offer interrupts any way in.
    WriteShowTutorial(PreferencesPath(game.folder()), false);
    struct Case {
        const char* what;
        QStringList arguments;
        std::function<void(PlayerProgram&)> play;
        const char* caption;
    };
    // The installed fixture game continued shows its own title with "Untitled"; each route to the
    // lamp position shows "The Lamp Room - LAMP".
    const Case cases[] = {
        {"the installed game continued",
         {},
         [](PlayerProgram& player) { player.startScreen()->continueButton()->click(); },
         "The Cottage - Untitled"},
        {"a position of another game loaded on the start screen",
         {},
         [&](PlayerProgram& player) {
             files.opens.push_back(position);
             player.startScreen()->loadButton()->click();
         },
         "The Lamp Room - LAMP"},
        {"a position of another game opened in the main window",
         {},
         [&](PlayerProgram& player) {
             player.startScreen()->continueButton()->click();
             files.opens.push_back(position);
             main().openMenuAction()->trigger();
         },
         "The Lamp Room - LAMP"},
        {"a position of another game on the command line",
         {QString::fromStdString(position.string())},
         [](PlayerProgram&) {},
         "The Lamp Room - LAMP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case runs over the fixture game's folder; the command-line case enters the
        // position at start.
        PlayerProgram& player = runProgram(game.folder(), c.arguments);
        c.play(player);
        ASSERT_TRUE(main().isVisible());
        EXPECT_EQ(main().windowTitle().toStdString(), c.caption);
        endProgram();
    }
}

// A game the constructor program started ("start") has no first position to start anew from:
// New is greyed in the main window as on the start screen, and a game over offers no Restart.
// Nothing that can be clicked then ends the program.
TEST_F(GameMenusTest, WithoutAFirstPositionNoNewGameCanBeAskedFor) {
    WriteShowTutorial(PreferencesPath(game.folder()), false);
    // The "start" argument enters the game with no initial position packed, so New has nothing to
    // start from.
    PlayerProgram& player = runProgram(game.folder(), {"start"});
    ASSERT_TRUE(main().isVisible());
    EXPECT_FALSE(main().newMenuAction()->isEnabled());
    EXPECT_FALSE(main().newAction()->isEnabled());
    // A greyed action does nothing when triggered, and newGame called directly asks nothing and
    // does not exit.
    main().newAction()->trigger();
    player.menus().newGame(); // even were it asked for
    EXPECT_TRUE(modals.seen().empty());
    // exit.statuses records every request to end the program; empty means it is still running.
    EXPECT_TRUE(exit.statuses.empty());
    EXPECT_TRUE(main().isVisible());

    // Starts true, so it turns false only if the dialog shows Restart greyed.
    bool restartOffered = true;
    // answerNext is given the game-over window; it records Restart's state, clicks it, and clicks
    // Exit if the dialog is still open, so RunGameOver returns.
    modals.answerNext([&](QWidget* window) {
        auto* over = qobject_cast<GameOverDialog*>(window);
        ASSERT_NE(over, nullptr);
        restartOffered = over->restartButton()->isEnabled();
        over->restartButton()->click(); // greyed: it does nothing
        if (over->isVisible())
            over->exitButton()->click();
    });
    EXPECT_EQ(player.windows().RunGameOver(), GameOverChoice::Exit);
    EXPECT_FALSE(restartOffered);

    // Once a game is installed (and with it its first position), New can be chosen again: the
    // File menu looks as it opens.
    packGame(game.databaseFile(), InitialPositionPath(game.folder()));
    emit main().fileMenu()->aboutToShow();
    EXPECT_TRUE(main().newMenuAction()->isEnabled());
    EXPECT_TRUE(main().newAction()->isEnabled());
    // The connection the "start" run left open is closed before the test ends.
    player.data().Disconnect();
}

} // namespace
} // namespace vesk::test
