// What a game sets up in the main window: the page controls' fonts and colours, the pages of
// a freshly set-up game, the status bar's layout, and the lookups of the verb tools.
#include "FixtureGame.h"
#include "PlayerTest.h"
#include "mainwindow/MainWindow.h"
#include "map/MapController.h"
#include "map/MapToolWindows.h"
#include "settings/SystemColours.h"
#include "widgets/PanelStatusBar.h"

#include <QMenu>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>

namespace vesk::test {
namespace {

using MainWindowGameTest = PlayerTest;

// The tab bar is made italic before the game's fonts arrive, so the later italic check can show
// that the game's bold and underline are added to the bar's existing style rather than replacing
// it.
TEST_F(MainWindowGameTest, ThePagesFontGroupDressesTheTabsTheCompassAndTheSplitters) {
    PlayerProgram& player = runProgram();
    MainWindow& main = *player.mainWindow();
    QTabBar* tabs = main.pages()->tabBar();
    QFont italic = tabs->font();
    italic.setItalic(true);
    tabs->setFont(italic);

    GameFontGroup pages;
    // Charset is filled in only to give the group a full set of fields; no check below reads it.
    pages.Charset = 204;
    // Red sits in the lowest byte, so the expected QColor(255, 0, 0) shows the value is read low
    // byte first; read as 0xRRGGBB, the same number would be blue.
    pages.TextColour = 0x0000FF; // red as the game stores it
    pages.Size = 14;
    pages.FontName = "Courier New";
    pages.Styles.Bold = true;
    pages.Styles.Underline = true;
    pages.PanelColour = 0x00FF00; // green
    // The first two groups get a different family, so a Courier New on the tabs can only have come
    // from the third group, the pages group.
    GameFontGroup other;
    other.FontName = "Other";
    player.windows().ApplyGameFonts(other, other, pages);

    const QFont font = tabs->font();
    EXPECT_EQ(font.family(), "Courier New");
    EXPECT_EQ(font.pointSize(), 14);
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.underline());
    EXPECT_TRUE(font.italic()); // styles only add
    EXPECT_FALSE(font.strikeOut());
    EXPECT_EQ(tabs->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // The static_casts give the initializer list a single element type, QWidget*. Each of the
    // three panels must carry the panel colour in its Window role and have autoFillBackground on,
    // because without it Qt does not paint the palette's Window colour behind the widget.
    for (QWidget* panel : {main.compassPanel(), static_cast<QWidget*>(main.mainSplitter()),
                           static_cast<QWidget*>(main.listSplitter())}) {
        // The object name labels whichever panel fails.
        SCOPED_TRACE(panel->objectName().toStdString());
        EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(0, 255, 0));
        EXPECT_TRUE(panel->autoFillBackground());
    }
}

// Two set-ups in a row: the first turns every style on, the second turns none on, and the fonts
// must go back to the styles they had before the first.
TEST_F(MainWindowGameTest, AGamesFontsGoWhenAnotherGameIsSetUp) {
    PlayerProgram& player = runProgram();
    QTabBar* tabs = player.mainWindow()->pages()->tabBar();
    QPlainTextEdit* memo = player.map()->notesWindow().memo();
    // These fonts from before any game are the reference for the second set-up.
    const QFont tabsBefore = tabs->font();
    const QFont memoBefore = memo->font();

    GameFontGroup styled;
    styled.FontName = "Courier New";
    styled.Size = 14;
    // Every style flag is set, so each of the four can be seen to clear afterwards.
    styled.Styles = {true, true, true, true};
    player.windows().ApplyGameFonts(styled, styled, styled);
    EXPECT_TRUE(tabs->font().italic());
    EXPECT_TRUE(memo->font().bold());

    // The next game keeps to the defaults: nothing of the styles before stays.
    GameFontGroup plain;
    // The family is kept from the default tab font, so only the size and styles differ from the
    // defaults; size 8 is then checked on both controls.
    plain.FontName = tabsBefore.family().toStdString();
    plain.Size = 8;
    player.windows().ApplyGameFonts(plain, plain, plain);
    // Each tuple holds a label, the control's font after the second set-up and its font from
    // before any game.
    for (const auto& [what, font, before] : {std::tuple{"page tabs", tabs->font(), tabsBefore},
                                             std::tuple{"notes", memo->font(), memoBefore}}) {
        SCOPED_TRACE(what);
        EXPECT_EQ(font.bold(), before.bold());
        EXPECT_EQ(font.italic(), before.italic());
        EXPECT_EQ(font.underline(), before.underline());
        EXPECT_EQ(font.strikeOut(), before.strikeOut());
        EXPECT_EQ(font.pointSize(), 8);
    }
}

// The window is first put into a state a new game has to undo: the map page is current and the
// page controls are hidden, which hides tool 8. ResetGameViews must then bring back the main game
// page, the main view menu and the tools.
TEST_F(MainWindowGameTest, AFreshlySetUpGameShowsTheMainGamePageAndItsTools) {
    PlayerProgram& player = runProgram();
    MainWindow& main = *player.mainWindow();
    main.show();
    main.pages()->setCurrentWidget(main.mapPage());
    main.showPageControls(false);
    // This confirms the hidden state took effect, so the later visibility checks show a real
    // change.
    EXPECT_FALSE(main.toolAction(8)->isVisible());
    player.windows().ResetGameViews();
    EXPECT_EQ(main.pages()->currentWidget(), main.mainGamePage());
    EXPECT_TRUE(main.mainViewMenu()->menuAction()->isVisible());
    EXPECT_TRUE(main.toolAction(8)->isVisible());
    EXPECT_TRUE(main.toolAction(51)->isVisible());
}

// The shared widths are the window width less the two fixed 150-wide panels, halved: 1040 − 300 =
// 740 gives 370, 800 gives 250 and 640 gives 170.
TEST_F(MainWindowGameTest, TheStatusPanelsShareWhatTheScoreAndTurnLeave) {
    PlayerProgram& player = runProgram();
    MainWindow& main = *player.mainWindow();
    main.show();
    struct Case {
        int width;
        int shared; // panels 0 and 1
    };
    for (const Case c : {Case{1040, 370}, Case{800, 250}, Case{640, 170}}) {
        SCOPED_TRACE(c.width);
        main.resize(c.width, 600);
        // The test stops here if the window was not given the requested width, since the expected
        // shares would then be wrong.
        ASSERT_EQ(main.width(), c.width);
        EXPECT_EQ(main.status()->panel(0)->askedWidth(), c.shared);
        EXPECT_EQ(main.status()->panel(1)->askedWidth(), c.shared);
        EXPECT_EQ(main.status()->panel(2)->askedWidth(), 150);
        EXPECT_EQ(main.status()->panel(3)->askedWidth(), 150);
    }
}

// Uses the fixture game instead of runProgram, so the same lookups can be checked before and after
// OpenDataSets.
TEST_F(MainWindowGameTest, TheVerbToolsLookUpTheOpenGame) {
    fixture::FixtureGame game;
    makeProgram(game.folder());
    ASSERT_TRUE(startProgram());
    CommandEngine& commands = program->commands();
    // Without an open game nothing is found.
    EXPECT_EQ(commands.FindVerb(51), std::nullopt);
    EXPECT_EQ(commands.ItemDefaultVerb({3, KindObject}), 0);

    program->data().DatabaseFile = game.databaseFile();
    program->data().OpenDataSets();
    EXPECT_EQ(commands.FindVerb(51), (VerbWords{"Give", "To"}));
    EXPECT_EQ(commands.FindVerb(8), (VerbWords{"Look", ""})); // "Null" is no conjunction
    // An unknown verb number gives nullopt, not a pair of empty words.
    EXPECT_EQ(commands.FindVerb(6), std::nullopt);
    struct Case {
        const char* what;
        int kind;
        int number;
        int defaultVerb;
    };
    // Besides one item of each kind with a default verb, the cases cover the inputs that give 0:
    // the player (person 1), a number with no object, a room (kind 4) and kind 0.
    for (const Case& c :
         {Case{"the oak chest", 1, 3, 63}, Case{"the stone well", 2, 1, 1},
          Case{"the gardener", 3, 2, 4}, Case{"the player", 3, 1, 0},
          Case{"a missing object", 1, 99, 0}, Case{"a room", 4, 3, 0}, Case{"no kind", 0, 3, 0}}) {
        SCOPED_TRACE(c.what);
        // ItemRef takes the number first and the kind second, the reverse of the Case field order.
        EXPECT_EQ(commands.ItemDefaultVerb(ItemRef(c.number, c.kind)), c.defaultVerb);
    }
    program->data().Disconnect();
}

// Each echo call rewrites state().EchoText, and the checks read that text after every call.
TEST_F(MainWindowGameTest, TheClickEchoesAreTheEnginesEchoes) {
    fixture::FixtureGame game;
    makeProgram(game.folder());
    ASSERT_TRUE(startProgram());
    program->data().DatabaseFile = game.databaseFile();
    program->database().OpenGameDatabase();
    CommandEngine& commands = program->commands();
    // This is a reference into the shared state, so each check sees whatever text the last echo
    // call left there.
    std::string& echo = program->state().EchoText;
    commands.EchoVerb(8);
    EXPECT_EQ(echo, "Look");
    commands.EchoVerbAndObject(51, {1, KindObject});
    EXPECT_EQ(echo, "Give the brass lamp");
    // EchoSecondObject adds the verb's conjunction and the second item's name to the echo that
    // EchoVerbAndObject left.
    commands.EchoSecondObject(51, {2, KindPerson});
    EXPECT_EQ(echo, "Give the brass lamp To Zo\u00eb");
    // ClearEcho leaves an empty string, not stale text.
    commands.ClearEcho();
    EXPECT_EQ(echo, "");
    program->data().Disconnect();
}

} // namespace
} // namespace vesk::test
