// Entering a game from the start screen: New, Continue (set up, or called back from the game),
// what the engine's entry leaves in the windows, and the tutorial offer.
#include "FixtureGame.h"
#include "PlayerTest.h"
#include "archive/ZLIBArchive.h"
#include "dataset/Database.h"
#include "help/HelpService.h"
#include "mainwindow/MainWindow.h"
#include "positions/PositionFiles.h"
#include "settings/Preferences.h"
#include "start/StartScreen.h"
#include "widgets/HtmlPane.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>

namespace vesk::test {
namespace {

namespace fs = std::filesystem;

// Counted in the narrative by timesShown: a new game's entry is expected to show it once, and a
// continued game's entry never.
constexpr const char* startUpText = "Welcome to the cottage."; // procedure 16's message

class EnteringGameTest : public PlayerTest {
protected:
    // Writes the archive at InitialPositionPath before any test runs, holding the fixture's
    // database under the name vesk.XML. Edits that a test makes later with changeGame are
    // therefore not in this archive.
    void SetUp() override {
        TZLBArchive archive;
        archive.CreateArchive(InitialPositionPath(game.folder()), true);
        archive.AddFiles({{game.databaseFile(), "vesk.XML"}});
        archive.CloseArchive();
    }
    // The database is closed before returning, so the script's changes are in the game's database
    // file before runOnGame starts the program on that folder.
    void changeGame(const std::string& sql) {
        Database database;
        database.open(game.databaseFile());
        database.execScript(sql);
        database.close();
    }
    PlayerProgram& runOnGame() { return runProgram(game.folder()); }
    StartScreen& start() { return *program->startScreen(); }
    MainWindow& main() { return *program->mainWindow(); }
    // Counts each occurrence of text in the narrative's plain text. For example, one start-up
    // message gives 1, and entering twice with set-up would give 2.
    int timesShown(const QString& text) {
        return static_cast<int>(main().narrative()->toPlainText().count(text));
    }

    fixture::FixtureGame game;
};

TEST_F(EnteringGameTest, ANewGameRunsItsStartUpOnceAndBeginsAtTurnOne) {
    runOnGame();
    // The answer is queued before the click because no ShowTutorial preference exists yet, so the
    // tutorial offer appears as a modal window during the entry.
    modals.clickNext("Maybe Later...");
    start().newButton()->click();
    EXPECT_FALSE(start().isVisible());
    EXPECT_TRUE(main().isVisible());
    EXPECT_EQ(timesShown(startUpText), 1);
    EXPECT_EQ(program->state().GameTurn, 1);
    EXPECT_EQ(program->state().StyleRecord, 0);
    EXPECT_EQ(main().prompt()->text(), "What now?");
    // The caption is the game's name, then " - ", then the position's file name, which is Untitled
    // while the game has never been saved.
    EXPECT_EQ(main().windowTitle(), "The Cottage - Untitled");
    EXPECT_EQ(program->state().CurrentInfo.FileName, "Untitled");
}

TEST_F(EnteringGameTest, ContinueSetsTheGameUpAndNamesItsPosition) {
    struct Case {
        const char* what;
        const char* savedPath;
        const char* caption;
        const char* fileName;
    } cases[] = {
        {"a saved position", "/nowhere/evening.VSG", "The Cottage - evening", "evening.VSG"},
        {"a name that is not cut", "/nowhere/evening.vsg", "The Cottage - evening.vsg",
         "evening.vsg"},
        {"never saved", "", "The Cottage - Untitled", "Untitled"},
    };
    // A game under way: turn 5 in style 1.
    changeGame(
        "UPDATE gv SET GVVal = 5 WHERE GVNum = -1; UPDATE gv SET GVVal = 1 WHERE GVNum = 31;");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The saved path goes into the c row with CNum 2 and CType 99. For example,
        // "/nowhere/evening.VSG" gives FileName "evening.VSG" and caption "The Cottage - evening".
        // The lower-case ".vsg" stays in the caption, and an empty path gives Untitled for both.
        changeGame(std::string("UPDATE c SET CText = '") + c.savedPath +
                   "' WHERE CNum = 2 AND CType = 99;");
        // With the tutorial turned off, no offer window opens, so these cases queue no modal
        // answers.
        WriteShowTutorial(PreferencesPath(game.folder()), false);
        runOnGame();
        start().continueButton()->click();
        EXPECT_TRUE(main().isVisible());
        EXPECT_EQ(main().windowTitle().toStdString(), c.caption);
        EXPECT_EQ(program->state().CurrentInfo.FileName, c.fileName);
        EXPECT_TRUE(program->state().CurrentInfo.Folder.empty()); // no such file
        EXPECT_EQ(program->state().GameTurn, 5);
        EXPECT_EQ(program->state().StyleRecord, 1);
        EXPECT_EQ(timesShown(startUpText), 0);
        EXPECT_EQ(main().prompt()->text(), "What now?");
        // The program is ended so that the next case starts a fresh program, which reads that
        // case's edited database.
        endProgram();
    }
}

TEST_F(EnteringGameTest, CalledBackContinueEntersWithoutSettingUpAgain) {
    WriteShowTutorial(PreferencesPath(game.folder()), false);
    runOnGame();
    start().newButton()->click();
    ASSERT_TRUE(main().isVisible());
    // The welcome action hides the main window and shows the start screen again, with the game
    // still loaded.
    main().welcomeAction()->trigger();
    EXPECT_TRUE(start().isVisible());
    EXPECT_FALSE(main().isVisible());
    // The count is taken after the first entry, so only pauses made by the second entry would
    // change it.
    const int pauses = static_cast<int>(pause.pauses.size());
    start().continueButton()->click();
    EXPECT_TRUE(main().isVisible());
    EXPECT_EQ(program->state().GameTurn, 1);
    EXPECT_EQ(timesShown(startUpText), 0);
    EXPECT_EQ(static_cast<int>(pause.pauses.size()), pauses); // no progress display: no set-up
}

TEST_F(EnteringGameTest, AStartUpThatEndsTheGameLeavesTheRestToWhatFollowed) {
    struct Case {
        const char* what;
        QStringList answers; // to the modal windows, in the order they show
        QStringList shown;   // their titles
        bool mainShown;
    } cases[] = {
        {"left: the start screen stays", {"Exit"}, {"Game Over"}, false},
        // The new game comes from INITIAL.VOP, whose start-up does not end it: its own entry
        // shows the main window and offers the tutorial, once.
        {"restarted: the new game entered",
         {"Restart", "Maybe Later..."},
         {"Game Over", "Getting Started..."},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh game (leaving one empties the data folder) whose start-up procedure ends
        // it after its message (action 32, End Game).
        fs::remove(game.databaseFile());
        fixture::BuildFixtureDatabase(game.databaseFile(), {"cottage.sql"});
        changeGame("INSERT INTO p VALUES (16, 1, 0, 5, 0, 32, 0, 0, 0, 0, 0, 0, -1);");
        runOnGame();
        // Modal windows seen before Continue are skipped, so only those raised by this entry are
        // compared with c.shown.
        const std::size_t before = modals.seen().size();
        // All answers are queued in order before the click, because each modal window blocks until
        // it is answered.
        for (const QString& answer : c.answers)
            modals.clickNext(answer);
        start().continueButton()->click();
        // Checks that every queued answer was used, meaning no expected window failed to appear.
        EXPECT_TRUE(modals.allAnswered());
        QStringList shown;
        for (std::size_t i = before; i < modals.seen().size(); ++i)
            shown << modals.seen()[i].Title;
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(main().isVisible(), c.mainShown);
        // Exactly one of the two windows is visible after each case.
        EXPECT_EQ(start().isVisible(), !c.mainShown);
        endProgram();
    }
}

TEST_F(EnteringGameTest, TheTutorialIsOfferedUntilTheUserSaysNotToAsk) {
    const fs::path preferences = PreferencesPath(game.folder());
    // No ShowTutorial preference is written here, so every entry offers the tutorial until the box
    // is ticked.
    runOnGame();
    // "Maybe Later..." alone: offered again at the next entry.
    modals.answerNext([](QWidget* offer) {
        EXPECT_EQ(offer->windowTitle(), "Getting Started...");
        bool first = false;
        bool second = false;
        for (QLabel* label : offer->findChildren<QLabel*>()) {
            first |= label->text() == "First-time users are recommended";
            second |= label->text() == "to read the Tutorial Help topic ";
        }
        EXPECT_TRUE(first && second);
        ModalAnswerer::clickButton(offer, "Maybe Later...");
    });
    start().newButton()->click();
    // Answering "Maybe Later..." without ticking the box leaves no preferences file behind.
    EXPECT_FALSE(fs::exists(preferences));
    main().welcomeAction()->trigger();

    // "Show Me Now!" opens the tutorial's topic.
    modals.clickNext("Show Me Now!");
    start().continueButton()->click();
    EXPECT_EQ(program->help().shownContext(), 2);
    main().welcomeAction()->trigger();

    // Ticked and "Maybe Later...": written at once, and never offered again.
    modals.answerNext([](QWidget* offer) {
        offer->findChild<QCheckBox*>()->setChecked(true);
        ModalAnswerer::clickButton(offer, "Maybe Later...");
    });
    start().continueButton()->click();
    // The preferences are read back as an INI file, which checks what was written to disk rather
    // than what the program holds in memory.
    QSettings written(QString::fromStdString(preferences.string()), QSettings::IniFormat);
    EXPECT_EQ(written.value("ViewPrefs/ShowTutorial").toString(), "0");
    main().welcomeAction()->trigger();
    start().continueButton()->click();
    // Three offers were seen, one for each of the first three entries; the fourth entry showed
    // none.
    EXPECT_EQ(modals.seen().size(), 3u);
    EXPECT_TRUE(main().isVisible());
}

} // namespace
} // namespace vesk::test
