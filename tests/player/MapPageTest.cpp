// The Map page's ten level tabs and the windows' map calls, on the fixture map.
#include "map/MapPage.h"

#include "FixtureGame.h"
#include "PlayerTest.h"
#include "game/MapSetUp.h"
#include "mainwindow/MainWindow.h"
#include "map/MapGeometry.h"
#include "start/StartScreen.h"
#include "widgets/PanelStatusBar.h"

#include <QScrollArea>
#include <QTabWidget>

namespace vesk::test {
namespace {

// Expected pixel colours for the drawing tests below: dark green is level 1's background on the
// fixture map and is read back beside its rooms, and black is both the corner of a drawn room on
// level 1 and level 2's background.
const QRgb darkGreen = qRgb(0, 128, 0);
const QRgb black = qRgb(0, 0, 0);

// The player on the fixture map, its game database open and its colours loaded, every level
// at zoom x4: what game set-up leaves before it sizes the levels.
class MapPageTest : public PlayerTest {
protected:
    // Leaves the program started but with no level sized, so each test decides when
    // SetupAllMapLevels runs and what the window looks like at that moment; startProgram must
    // succeed before the data sets and colours are loaded.
    PlayerProgram& runOnMap() {
        makeProgram(game.folder());
        EXPECT_TRUE(startProgram());
        program->data().OpenDataSets();
        LoadMapColours(program->state(), program->data());
        // Zoom code 1 is the x4 setting, which makes the 49-pixel cell steps used in these tests'
        // arithmetic. Every entry of MapViews is set, whatever its index.
        for (TMapView& view : program->state().MapViews)
            view.Zoom = 1;
        return *program;
    }
    // Valid only after runOnMap has created the program and its main window.
    MapPage& page() { return *program->mainWindow()->mapLevels(); }

    // The fixture game built from map.sql; runOnMap runs the program on its folder.
    fixture::FixtureGame game{{"map.sql"}};
};

TEST_F(MapPageTest, TenLevelTabsStartHiddenAndShowWhenAsked) {
    PlayerProgram& player = runOnMap();
    PlayerWindows& windows = player.windows();
    // Exactly ten tabs whatever the fixture defines, so tab indices run 0 to 9 for levels 1 to 10.
    ASSERT_EQ(page().levelTabs()->count(), 10);
    // The start screen's session set-up has shown level 1's tab.
    for (int level = 1; level <= 10; ++level)
        EXPECT_EQ(windows.IsMapLevelTabVisible(level), level == 1) << level;
    windows.SetMapLevelTabVisible(3, true);
    EXPECT_TRUE(windows.IsMapLevelTabVisible(3));
    // Levels count from 1 and tabs from 0, so level 3 is tab index 2.
    EXPECT_TRUE(page().levelTabs()->isTabVisible(2));
    windows.SetMapLevelTabVisible(3, false);
    EXPECT_FALSE(windows.IsMapLevelTabVisible(3));
    // Levels outside 1 to 10 are ignored by the setter and read back as hidden, including 0 and
    // negatives.
    for (int level : {0, 11, -1}) {
        windows.SetMapLevelTabVisible(level, true);
        EXPECT_FALSE(windows.IsMapLevelTabVisible(level)) << level;
    }
}

TEST_F(MapPageTest, LevelsAreSizedForTheRealScrollAreasWhereverTheWindowStands) {
    PlayerProgram& player = runOnMap();
    MainWindow& main = *player.mainWindow();
    PlayerWindows& windows = player.windows();
    // NeverShown has to stay first in the list: every later pass shows the window, and the hide()
    // at the end of a pass cannot return it to never having been shown.
    enum class Stand { NeverShown, OnMainGamePage, OnMapPageNoTabShown };
    const std::pair<Stand, const char*> stands[] = {
        {Stand::NeverShown, "the window was never shown"},
        {Stand::OnMainGamePage, "the window shows the Main Game page"},
        {Stand::OnMapPageNoTabShown, "the window shows the Map page without level tabs"},
    };
    for (const auto& [stand, what] : stands) {
        SCOPED_TRACE(what);
        // Every tab is hidden first, so each pass starts with no level tab shown, even after the
        // previous pass showed level 1.
        for (int level = 1; level <= 10; ++level)
            windows.SetMapLevelTabVisible(level, false);
        if (stand != Stand::NeverShown)
            main.show();
        main.pages()->setCurrentWidget(stand == Stand::OnMapPageNoTabShown ? main.mapPage()
                                                                           : main.mainGamePage());
        ASSERT_EQ(main.isVisible(), stand != Stand::NeverShown);

        // Sizing runs while the scroll area may not be laid out yet; the results are kept and
        // compared after the window really shows.
        windows.SetupAllMapLevels();
        const QSize ground = windows.Map().LevelImage(1).size();
        // A copy rather than a reference, so anything the later show does to MapViews cannot
        // change the values being checked.
        const TMapView groundView = player.state().MapViews[1];
        EXPECT_EQ(page().levelTabs()->tabText(0), "Ground");
        EXPECT_EQ(page().levelTabs()->tabText(1), "Cellar");
        EXPECT_EQ(page().levelTabs()->tabText(2), "Loft");
        // Level 4 has no header row in the fixture and falls back to "Level N".
        EXPECT_EQ(page().levelTabs()->tabText(3), "Level 4"); // no header row

        // What the scroll area measures once the window and the level show.
        windows.SetMapLevelTabVisible(1, true);
        main.show();
        main.pages()->setCurrentWidget(main.mapPage());
        const QSize area = page().scrollArea(1)->size();
        EXPECT_GT(area.width(), 600);
        EXPECT_GT(area.height(), 300);
        // The expected picture is computed from the area measured once the window shows. The
        // sizing done earlier must match it in all three stands, so that sizing cannot have come
        // from an unlaid-out or zero-sized area.
        const MapPicture expected = SizeMapPicture(1, 7, 9, area.width(), area.height());
        EXPECT_EQ(ground, QSize(expected.Width, expected.Height));
        EXPECT_EQ(groundView.OriginX, expected.OriginX);
        EXPECT_EQ(groundView.OriginY, expected.OriginY);
        // The level view widget takes exactly the picture's size.
        EXPECT_EQ(page().levelView(1)->size(), ground);
        main.hide();
    }
}

TEST_F(MapPageTest, DrawnRoomsShowOnTheLevelsBackground) {
    PlayerProgram& player = runOnMap();
    PlayerWindows& windows = player.windows();
    windows.SetupAllMapLevels();
    windows.SetMapLevelTabVisible(1, true);
    // Room 3 sits in column 4, row 3 of level 1.
    windows.DrawRoom(3);
    const TMapView& view = player.state().MapViews[1];
    const QImage shown = page().levelView(1)->grab().toImage();
    // This is the top-left corner of column 4, row 3 with 49-pixel cells: OriginX + 196, OriginY +
    // 147.
    EXPECT_EQ(shown.pixel(view.OriginX + 4 * 49, view.OriginY + 3 * 49), black);
    EXPECT_EQ(shown.pixel(0, 0), darkGreen);
    // Each viewport is painted in its own level's background, so any area the picture does not
    // fill matches it: dark green for level 1, black for level 2.
    EXPECT_EQ(page().scrollArea(1)->viewport()->palette().color(QPalette::Window).rgb(), darkGreen);
    EXPECT_EQ(page().scrollArea(2)->viewport()->palette().color(QPalette::Window).rgb(), black);
}

TEST_F(MapPageTest, MeasuredColoursAreTheLevelPicturesOwn) {
    PlayerProgram& player = runOnMap();
    player.windows().SetupAllMapLevels();
    // The backgrounds 0, 0xFFFFFF, 0x808080 and 0x008000 are each derived and then measured back
    // from the drawn pictures. Any colour the drawing alters would break the round trip.
    for (TColor background : {0u, 16777215u, 8421504u, 32768u}) {
        const TMapColours colours = DeriveMapColours(background);
        EXPECT_EQ(player.windows().MeasureMapColours(colours), colours) << background;
    }
}

TEST_F(MapPageTest, RedrawingALevelShowsProgressAndEndsTheMainDisplay) {
    PlayerProgram& player = runOnMap();
    PlayerWindows& windows = player.windows();
    windows.SetupAllMapLevels();
    PanelStatusBar* startBar = windows.statusBarOf(StatusBar::StartScreen);
    PanelStatusBar* mainBar = windows.statusBarOf(StatusBar::Main);
    ASSERT_TRUE(windows.IsStartScreenVisible());
    // The cleared list lets the counts below include only this test's pause displays.
    pause.pauses.clear(); // the start screen's session set-up ended a display of its own

    // During set-up from the start screen: a step there.
    windows.StartProgress(StatusBar::StartScreen, "Rebuilding Maps...");
    // RedrawMapLevel must clear the flag it is called for.
    player.state().MapViews[1].Dirty = true;
    windows.RedrawMapLevel(1);
    EXPECT_EQ(startBar->panelText(0), "Redrawing...");
    // The redraw is one step of the progress already running on the start screen's bar.
    EXPECT_EQ(startBar->progress(), 20);
    EXPECT_FALSE(player.state().MapViews[1].Dirty);
    // Even with the progress on the start screen, the main window's display still ends with a
    // pause, and its bar is left without progress (-1).
    EXPECT_EQ(pause.pauses.size(), 1u); // the main window's display ended all the same
    EXPECT_EQ(mainBar->progress(), -1);

    // In the game: a display of its own on the main window.
    player.startScreen()->hide();
    QString captionDuringPause;
    // Records the main bar's caption while the pause runs, which shows that "Finished!" appears
    // for the pause and is cleared afterwards.
    pause.duringPause = [&] { captionDuringPause = mainBar->panelText(0); };
    windows.RedrawMapLevel(2);
    EXPECT_EQ(captionDuringPause, "Finished!");
    EXPECT_EQ(mainBar->progress(), -1);
    EXPECT_EQ(mainBar->panelText(0), "");
    EXPECT_EQ(pause.pauses.size(), 2u);
    const QImage cellar = page().levelView(2)->grab().toImage();
    // Column 2, row 2 of level 2 is drawn in the pen of a level with a black background.
    EXPECT_EQ(cellar.pixel(player.state().MapViews[2].OriginX + 2 * 49,
                           player.state().MapViews[2].OriginY + 2 * 49),
              qRgb(192, 192, 192)); // the silver pen of a black level
}

TEST_F(MapPageTest, AnInvalidParentWarnsInTestingModeOnly) {
    PlayerProgram& player = runOnMap();
    PlayerWindows& windows = player.windows();
    windows.SetupAllMapLevels();
    // Room 20's parent is invalid. With TestingMode off, DrawRoom raises no modal at all.
    windows.DrawRoom(20);
    EXPECT_TRUE(modals.seen().empty());

    player.state().TestingMode = true;
    // The answer is queued before the warning appears, so the modal is dismissed instead of
    // blocking the test.
    modals.clickNext("OK");
    windows.DrawRoom(20);
    ASSERT_EQ(modals.seen().size(), 1u);
    EXPECT_EQ(modals.seen()[0].Title, "Warning");
    EXPECT_EQ(modals.seen()[0].Text, "Invalid Parent (1) for room 20");
}

} // namespace
} // namespace vesk::test
