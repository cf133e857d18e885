// The start screen on an installed game: what it shows of the game's title, help file and web
// page, the buttons' places, Help, F1, the intro sound and the session's set-up.
#include "start/StartScreen.h"

#include "FixtureGame.h"
#include "PlayerTest.h"
#include "RowTexts.h"
#include "dataset/Database.h"
#include "help/HelpService.h"
#include "mainwindow/MainWindow.h"
#include "positions/PositionFiles.h"
#include "widgets/HtmlPane.h"
#include "widgets/PanelStatusBar.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>

namespace vesk::test {
namespace {

namespace fs = std::filesystem;

// Each test gets its own fixture game; SQL is applied to its database before the program is run on
// it.
class StartScreenTest : public PlayerTest {
protected:
    // Runs SQL on a fixture's database before the program opens it.
    static void changeGame(const fixture::FixtureGame& changed, const std::string& sql) {
        // A separate connection, closed again before the program starts, so the program finds the
        // file as the test left it.
        Database database;
        database.open(changed.databaseFile());
        database.execScript(sql);
        database.close();
    }
    void changeGame(const std::string& sql) { changeGame(game, sql); }
    PlayerProgram& runOnGame(const fixture::FixtureGame& played) {
        return runProgram(played.folder());
    }
    PlayerProgram& runOnGame() { return runOnGame(game); }
    StartScreen& start() { return *program->startScreen(); }

    fixture::FixtureGame game;
};

// Crosses four title cases with four hint cases, sixteen runs in all, each on a fresh game.
TEST_F(StartScreenTest, TheGamesTitleAndHelpDecideCaptionButtonsAndHelp) {
    struct Title {
        const char* what;
        const char* sql;
        const char* caption;
        const char* applicationTitle;
        bool gameShown; // Continue and the game's picture
    } titles[] = {
        {"a title", "", "Welcome to The Cottage", "The Cottage", true},
        {"an empty title", "UPDATE c SET CText = '' WHERE CNum = 1 AND CType = 99;",
         "Welcome to the game!", "Another great VESK adventure!", true},
        {"no title row", "DELETE FROM c WHERE CNum = 1 AND CType = 99;", "Welcome to the game!",
         "Another great VESK adventure!", true},
        {"a database that does not open", "DROP TABLE c;",
         "Welcome to VESK. Theres no game installed.", "VESK", false},
    };
    struct Hints {
        const char* what;
        const char* sql;
        bool help;
        bool web;
    } hints[] = {
        {"none", "DELETE FROM c WHERE CType = 99 AND CNum IN (6, 7);", false, false},
        {"help file only", "DELETE FROM c WHERE CType = 99 AND CNum = 7;", true, false},
        {"web page only", "DELETE FROM c WHERE CType = 99 AND CNum = 6;", false, true},
        {"both", "", true, true},
    };
    for (const Title& t : titles)
        for (const Hints& h : hints) {
            SCOPED_TRACE(std::string(t.what) + ", " + h.what);
            // A new fixture each pass keeps one case's SQL from reaching the next.
            fixture::FixtureGame fresh;
            // The hint SQL runs first, so in the case that drops table c its rows are deleted
            // before the table goes.
            changeGame(fresh, std::string(h.sql) + t.sql);
            // The help file has to exist in the data folder for the help item to open it.
            writeFile(fresh.dataFolder() / "cottage.htm", "How to play");
            runOnGame(fresh);
            EXPECT_TRUE(start().isVisible());
            EXPECT_EQ(start().windowTitle().toStdString(), t.caption);
            EXPECT_EQ(program->windows().ApplicationTitle(), t.applicationTitle);
            EXPECT_FALSE(program->data().Connected()); // left closed, as it was found
            // Help needs a shown game and at least one hint: "no title row" with "none" gives
            // false, and so does any hint with an unopenable database.
            const bool hasHelp = t.gameShown && (h.help || h.web);
            // With help the row starts further left to make room for the fifth button: at 36 the
            // buttons sit at 36, 116, 196, 276 and 356; without help they sit at 80, 160, 240 and
            // 320, with the hidden Help button placed at 400.
            const int install = hasHelp ? 36 : 80;
            struct Button {
                QPushButton* button;
                bool enabled;
                bool visible;
            } buttons[] = {
                {start().installButton(), true, true},
                {start().newButton(), false, true}, // no INITIAL.VOP
                {start().loadButton(), true, true},
                {start().continueButton(), t.gameShown, true},
                {start().helpButton(), true, hasHelp},
            };
            int left = install;
            for (const Button& b : buttons) {
                const std::string name = b.button->text().toStdString();
                EXPECT_EQ(b.button->isEnabled(), b.enabled) << name;
                EXPECT_EQ(b.button->isVisible(), b.visible) << name;
                EXPECT_EQ(b.button->x(), left) << name;
                left += 80;
            }
            // The picture's name is "front" followed by the game's own title, so an empty or
            // missing title gives plain "front"; with no game the name is "frontpage".
            EXPECT_EQ(start().pane()->page().toStdString(),
                      t.gameShown && t.applicationTitle == std::string("The Cottage")
                          ? "<body><center><img src=\"frontThe Cottage\" /></center></body>"
                      : t.gameShown ? "<body><center><img src=\"front\" /></center></body>"
                                    : "<body><center><img src=\"frontpage\" /></center></body>");
            if (hasHelp) {
                // Emptied so only what this click and the menu items open is counted.
                desktop.opened.clear();
                start().helpButton()->click();
                // With both hints the click opens a menu at the screen's top-left plus (360, 270)
                // and opens nothing itself.
                if (h.help && h.web) {
                    EXPECT_TRUE(start().helpMenu()->isVisible());
                    EXPECT_EQ(start().helpMenu()->pos(),
                              start().geometry().topLeft() + QPoint(360, 270));
                    EXPECT_TRUE(desktop.opened.empty());
                    // Hidden before the items are triggered directly, so no popup is left behind
                    // for the next pass.
                    start().helpMenu()->hide();
                    start().gameHelpItem()->trigger();
                    start().gameWebItem()->trigger();
                    ASSERT_EQ(desktop.opened.size(), 2u);
                    EXPECT_EQ(desktop.opened[0].fileName(), "cottage.htm");
                    EXPECT_EQ(desktop.opened[1].toString(), "https://example.org/cottage");
                } else {
                    // With one hint the click opens it at once, without a menu.
                    EXPECT_FALSE(start().helpMenu()->isVisible());
                    ASSERT_EQ(desktop.opened.size(), 1u);
                    if (h.web)
                        EXPECT_EQ(desktop.opened[0].toString(), "https://example.org/cottage");
                    else
                        EXPECT_EQ(desktop.opened[0].fileName(), "cottage.htm");
                }
            }
            // Ends this run before the next fixture is made.
            program.reset();
        }
}

// Leaves a single image in the game, named "sea", and checks that the pane gives that picture back
// for the title's name and for an unrelated one alike.
TEST_F(StartScreenTest, ThePanesPictureIsTheGamesFirstForEveryName) {
    const QImage red = [] {
        QImage image(30, 20, QImage::Format_RGB32);
        image.fill(Qt::red);
        return image;
    }();
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        red.save(&buffer, "PNG");
    }
    Database database;
    database.open(game.databaseFile());
    database.run("DELETE FROM im");
    database.run("INSERT INTO im (ImageID, ImageName, ImagePic) VALUES (5, 'sea', ?)",
                 {Blob(png.begin(), png.end())});
    database.close();
    runOnGame();
    for (const char* name : {"frontThe Cottage", "anything"})
        EXPECT_EQ(start()
                      .pane()
                      ->document()
                      ->resource(QTextDocument::ImageResource, QUrl(name))
                      .value<QImage>()
                      .size(),
                  QSize(30, 20))
            << name;
}

// The title's ampersand, quotes and angle brackets are escaped where they go into the picture's
// src attribute, while the window caption shows them as typed.
TEST_F(StartScreenTest, ATitleIsEscapedInThePicturesName) {
    changeGame("UPDATE c SET CText = 'Rock & \"Roll\" <b>' WHERE CNum = 1 AND CType = 99;");
    runOnGame();
    EXPECT_EQ(start().pane()->page(),
              "<body><center><img src=\"frontRock &amp; &quot;Roll&quot; &lt;b&gt;\" "
              "/></center></body>");
    EXPECT_EQ(start().windowTitle(), "Welcome to Rock & \"Roll\" <b>");
}

TEST_F(StartScreenTest, F1OnAButtonOpensItsHelpTopic) {
    // A first-position file enables New, so it too can take focus and answer F1.
    writeFile(game.folder() / "INITIAL.VOP", "a first position");
    runOnGame();
    const struct {
        QPushButton* button;
        int context;
    } buttons[] = {{start().installButton(), 12},
                   {start().newButton(), 13},
                   {start().loadButton(), 14},
                   {start().continueButton(), 15}};
    for (const auto& b : buttons) {
        // F1 goes to the focused widget, so each button is focused before the key is sent.
        b.button->setFocus();
        QTest::keyClick(b.button, Qt::Key_F1);
        EXPECT_EQ(program->help().shownContext(), b.context) << b.button->text().toStdString();
    }
}

TEST_F(StartScreenTest, TheIntroSoundPlaysOnceEachTimeTheScreenShows) {
    runOnGame();
    EXPECT_EQ(sounds.played, std::vector<std::string>{"chime"});
    // Hiding and showing plays the chime again; the second show, on a screen already visible, adds
    // nothing.
    start().hide();
    start().show();
    start().show();
    EXPECT_EQ(sounds.played, (std::vector<std::string>{"chime", "chime"}));
    program.reset();

    struct Case {
        const char* what;
        const char* sql;
    } silent[] = {
        {"a number without a sound", "UPDATE gv SET GVVal = 7 WHERE GVNum = -21;"},
        {"no intro sound", "UPDATE gv SET GVVal = 0 WHERE GVNum = -21;"},
        {"no row", "DELETE FROM gv WHERE GVNum = -21;"},
    };
    // The cases change the same fixture in turn, each on the row -21; every one must leave the
    // screen shown and silent.
    for (const Case& c : silent) {
        SCOPED_TRACE(c.what);
        sounds.played.clear();
        changeGame(c.sql);
        runOnGame();
        EXPECT_TRUE(start().isVisible());
        EXPECT_TRUE(sounds.played.empty());
        program.reset();
    }
}

TEST_F(StartScreenTest, TheSessionIsSetUpWithNoProcedureRunning) {
    runOnGame();
    const SharedState& state = program->state();
    // A depth of -1 and empty step lists mean no procedure is running after set-up.
    EXPECT_EQ(state.ProcDepth, -1);
    for (const auto& steps : state.ProcStepLists)
        EXPECT_TRUE(steps.empty());
    EXPECT_EQ(start().status()->panelText(0), "First-time players, hit 'New'");
    // Exactly one pause, from the progress display of the set-up.
    EXPECT_EQ(pause.pauses.size(), 1u);
    EXPECT_EQ(program->mainWindow()->pages()->currentWidget(),
              program->mainWindow()->mainGamePage());
    EXPECT_TRUE(program->windows().IsMapLevelTabVisible(1));
    EXPECT_FALSE(program->windows().IsMapLevelTabVisible(2));
}

// New on a damaged first position ends the program with its fatal error and leaves the game in
// progress in the data folder. The next start offers no new game on that file and says the game
// must be installed again; Continue still plays the game in progress.
TEST_F(StartScreenTest, ADamagedFirstPositionIsNotOfferedAgain) {
    // A file at the first position's path whose content is not an archive: New is offered, then
    // fails.
    const fs::path initial = InitialPositionPath(game.folder());
    writeFile(initial, "not an archive");
    // Reads the game's rows through a connection of its own, so the rows before and after the
    // failure can be compared.
    const auto rows = [this] {
        Database database;
        database.open(game.databaseFile());
        return fixture::GameRowTexts(database);
    };
    const std::vector<std::string> before = rows();
    runOnGame();
    ASSERT_TRUE(start().newButton()->isEnabled());
    modals.clickNext("OK");
    // The fatal path shows one message, exits with status 1 and ends by throwing ProcessEnded.
    EXPECT_THROW(program->welcome().newGame(), ProcessEnded);
    ASSERT_EQ(modals.seen().size(), 1u);
    EXPECT_EQ(modals.seen()[0].Text,
              "Load aborted - invalid content of Initial Database.\nThis is a fatal error - "
              "please check your setup and re-install if necessary.");
    EXPECT_EQ(exit.statuses, std::vector<int>{1});
    program.reset();
    // The failed New leaves the game's rows as they were.
    EXPECT_EQ(rows(), before);

    // On the next start the damaged file is no longer offered as a new game, while the game in
    // progress can still be continued.
    runOnGame();
    EXPECT_FALSE(start().newButton()->isEnabled());
    EXPECT_TRUE(start().continueButton()->isEnabled());
    EXPECT_EQ(start().status()->panelText(0),
              "Initial Database damaged - please install the game again");
    // Ends this program explicitly before the test finishes.
    endProgram();
}

} // namespace
} // namespace vesk::test
