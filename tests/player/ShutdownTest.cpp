// Closing the player: the save question, the fatal path, and errors that escape an event.
#include "FixtureGame.h"
#include "PlayerTest.h"
#include "mainwindow/MainWindow.h"
#include "start/StartScreen.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <sqlite3.h>
#include <stdexcept>

namespace vesk::test {
namespace {

namespace fs = std::filesystem;

const QString saveQuestion = "Current game is not saved.  Save now?";

class ShutdownTest : public PlayerTest {
protected:
    // A player with a changed game in its data folder.
    PlayerProgram& runWithChangedGame() {
        makeProgram(game.folder());
        EXPECT_TRUE(startProgram());
        program->state().CurrentInfo.Modified = true;
        return *program;
    }
    fs::path prefs() const { return game.folder() / "prefs.dat"; }

    fixture::FixtureGame game;
};

TEST_F(ShutdownTest, CancelOnTheSaveQuestionKeepsEveryWindow) {
    PlayerProgram& player = runWithChangedGame();
    StartScreen* start = player.startScreen();
    player.state().NarrativeList = {"<BODY>", "kept<BR>", "</BODY>"};
    struct Case {
        const char* what;
        std::function<void()> close;
    } cases[] = {
        {"the start screen's close box", [&] { start->close(); }},
        {"File > Exit", [&] { player.mainWindow()->exitAction()->trigger(); }},
        {"the main window's close box", [&] { player.mainWindow()->close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        modals.clickNext("Cancel");
        c.close();
        EXPECT_EQ(modals.seen().back().Text, saveQuestion);
        EXPECT_TRUE(start->isVisible());
        EXPECT_FALSE(player.ended());
        EXPECT_FALSE(fs::exists(prefs()));
        EXPECT_EQ(player.state().NarrativeList.size(), 3u);
    }
    // No: closing goes on and ends the program.
    modals.clickNext("No");
    start->close();
    EXPECT_TRUE(player.ended());
    EXPECT_FALSE(start->isVisible());
    EXPECT_TRUE(fs::exists(prefs()));
    EXPECT_TRUE(player.state().NarrativeList.empty());
}

TEST_F(ShutdownTest, WithoutAGameDatabaseNothingIsOfferedForSaving) {
    PlayerProgram& player = runWithChangedGame();
    fs::remove(game.databaseFile());
    EXPECT_TRUE(player.closeProgram());
    EXPECT_TRUE(modals.seen().empty());
    EXPECT_TRUE(player.ended());
}

TEST_F(ShutdownTest, AFatalErrorEndsOnceWithOneMessage) {
    PlayerProgram& player = runWithChangedGame();
    player.data().DatabaseFile = game.databaseFile();
    player.data().OpenDataSets();
    // The database refuses to close: the fatal path goes on all the same.
    sqlite3_stmt* unfinished = nullptr;
    sqlite3_prepare_v2(player.data().SkeletonDB.handle(), "SELECT 1", -1, &unfinished, nullptr);

    modals.clickNext("OK");
    EXPECT_THROW(player.database().FatalDataError("The game is broken."), ProcessEnded);
    ASSERT_EQ(modals.seen().size(), 1u);
    EXPECT_EQ(modals.seen().front().Title, "Error");
    EXPECT_EQ(modals.seen().front().Text, "The game is broken.");
    EXPECT_EQ(exit.statuses, std::vector<int>{1});
    EXPECT_TRUE(fs::exists(prefs())); // written, without asking to save
    EXPECT_FALSE(player.startScreen()->isVisible());

    // A second call (as from closing the database on the way out) ends at once.
    fs::remove(prefs());
    EXPECT_THROW(player.windows().CloseProgramAfterFatalError(), ProcessEnded);
    EXPECT_EQ(exit.statuses, (std::vector<int>{1, 1}));
    EXPECT_EQ(modals.seen().size(), 1u);
    EXPECT_FALSE(fs::exists(prefs()));
    sqlite3_finalize(unfinished);
    player.data().Disconnect();
}

TEST_F(ShutdownTest, AnErrorThatEscapesAnEventIsShownAndTheProgramGoesOn) {
    runProgram();
    QPushButton button("Break");
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] {
        if (++clicks == 1)
            throw std::runtime_error("Table o: no such row");
    });
    button.show();
    modals.clickNext("OK");
    QTest::mouseClick(&button, Qt::LeftButton);
    ASSERT_EQ(modals.seen().size(), 1u);
    EXPECT_EQ(modals.seen().back().Title, "Error");
    EXPECT_EQ(modals.seen().back().Text, "Table o: no such row");
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 2);

    // An error in a timer's event, inside the running event loop, is shown the same way.
    modals.clickNext("OK");
    QTimer::singleShot(0, [] { throw std::logic_error("A timer broke"); });
    QTimer::singleShot(50, [] { QCoreApplication::exit(7); });
    EXPECT_EQ(QCoreApplication::exec(), 7);
    EXPECT_EQ(modals.seen().back().Text, "A timer broke");
    EXPECT_FALSE(program->ended());
}

} // namespace
} // namespace vesk::test
