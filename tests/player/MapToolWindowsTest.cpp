// The Map page's three floating windows: their switches and guards, the pages, the floating
// compass, and what a new game and an installation do to them.
#include "map/MapToolWindows.h"

#include "MapWindowsTest.h"
#include "mainwindow/MainWindow.h"
#include "map/MapPage.h"
#include "view/RoomNotes.h"

#include <QAction>
#include <QLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace vesk::test {
namespace {

// Pairs each floating window with the action that switches it, so that each test runs once over
// all three.
class MapToolWindowsTest : public MapWindowsTest {
protected:
    // The three windows and their switches.
    struct Switched {
        const char* name;
        MapToolWindow* window;
        QAction* item;
    };
    // Built fresh on each call from map() and actions(), so it is only valid after runOnMap.
    std::array<Switched, 3> switched() const {
        return {{{"description", &map().descriptionWindow(), actions().description()},
                 {"notes", &map().notesWindow(), actions().notes()},
                 {"compass", &map().compassWindow(), actions().compass()}}};
    }
    // Null if the toolbar has no tool button for the action.
    QToolButton* button(QAction* action) const {
        return qobject_cast<QToolButton*>(main().toolBar()->widgetForAction(action));
    }
    // Column 4, row 1 of level 1. The description and notes need a selected room before they can
    // open.
    void selectTower() { click(1, cellPixel(1, 4, 1, 3, 3)); }
};

TEST_F(MapToolWindowsTest, CaptionsAndHints) {
    runOnMap();
    const struct {
        QAction* action;
        const char* caption;
        const char* hint;
    } items[] = {
        {actions().centreCurrent(), "View Current Room", "View Current Room"},
        {actions().centreSelected(), "View Selected Room", "View Selected Room"},
        {actions().lock(), "Lock Selected to Current", "Lock Selected to Current"},
        {actions().description(), "&Description", "View Room Description"},
        {actions().notes(), "&Notes", "View & Edit Room Notes"},
        {actions().compass(), "C&ompass", "Compass"},
        {actions().zoom(1), "x &4", "Zoom x4"},
        {actions().zoom(2), "x &2", "Zoom x2"},
        {actions().zoom(4), "x &1", "Zoom x1"},
    };
    for (const auto& item : items) {
        EXPECT_EQ(item.action->text(), item.caption);
        EXPECT_EQ(item.action->toolTip(), item.hint);
        // Each command is in the Map menu and also has a toolbar button.
        EXPECT_TRUE(actions().menu()->actions().contains(item.action)) << item.caption;
        EXPECT_NE(button(item.action), nullptr) << item.caption;
    }
    EXPECT_EQ(map().descriptionWindow().windowTitle(), "Description of Selected Location");
    EXPECT_EQ(map().notesWindow().windowTitle(), "Notes on Selected Location");
    EXPECT_EQ(map().compassWindow().windowTitle(), "Compass");
    QStringList noteItems;
    for (QAction* item : map().notesWindow().fileMenu()->actions())
        noteItems << item->text();
    EXPECT_EQ(map().notesWindow().fileMenu()->title(), "File");
    EXPECT_EQ(noteItems, QStringList({"&Save", "&Reset", "&Clear All"}));
    // Each floating window stays above the main window.
    for (MapToolWindow* window : {static_cast<MapToolWindow*>(&map().descriptionWindow()),
                                  static_cast<MapToolWindow*>(&map().notesWindow()),
                                  static_cast<MapToolWindow*>(&map().compassWindow())})
        EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);

    CompassWindow& compass = map().compassWindow();
    const char* hints[] = {"North",      "North-East", "East",       "South-East", "South",
                           "South-West", "West",       "North-West", "Up",         "Down"};
    for (int direction = 1; direction <= 10; ++direction) {
        EXPECT_EQ(compass.button(direction)->toolTip(), hints[direction - 1]);
        // Tags run 18 + 2 × direction: North (1) is 20, Down (10) is 38, the same verbs the
        // floating compass runs below.
        EXPECT_EQ(compass.button(direction)->property("tag").toInt(), 18 + 2 * direction);
        // Cursors are compared through their images.
        EXPECT_EQ(compass.button(direction)->cursor().pixmap().toImage(),
                  program->cursors().Hand.pixmap().toImage());
    }
}

TEST_F(MapToolWindowsTest, TheSecondFontGroupDressesTheNotesMemo) {
    runOnMap();
    QPlainTextEdit* memo = map().notesWindow().memo();
    EXPECT_EQ(memo->palette().color(QPalette::Base), QColor(Qt::white)) << "before a game's fonts";
    EXPECT_EQ(memo->palette().color(QPalette::Text), QColor(Qt::black));
    EXPECT_EQ(memo->font().styleHint(), QFont::SansSerif);

    // ApplyGameFonts takes three groups; only the second dresses the memo. The others carry a
    // distinct name and size to show they are not used.
    GameFontGroup notes;
    // Colours are stored with red in the low byte, so 0x800000 reads as red 0, green 0, blue 128.
    notes.TextColour = 0x800000; // navy as the game stores it
    notes.Size = 13;
    notes.FontName = "Courier New";
    notes.Styles.Italic = true;
    // 0x00FFFF gives red 255, green 255, blue 0.
    notes.PanelColour = 0x00FFFF; // yellow
    GameFontGroup other;
    other.FontName = "Other";
    other.Size = 20;
    program->windows().ApplyGameFonts(other, notes, other);

    EXPECT_EQ(memo->font().family(), "Courier New");
    EXPECT_EQ(memo->font().pointSize(), 13);
    EXPECT_TRUE(memo->font().italic());
    EXPECT_FALSE(memo->font().bold());
    EXPECT_EQ(memo->palette().color(QPalette::Text), QColor(0, 0, 128));
    EXPECT_EQ(memo->palette().color(QPalette::Base), QColor(255, 255, 0));
}

TEST_F(MapToolWindowsTest, TheMapsControlsShowWithItsPage) {
    runOnMap();
    EXPECT_FALSE(actions().menu()->menuAction()->isVisible());
    EXPECT_TRUE(main().mainViewMenu()->menuAction()->isVisible());
    EXPECT_FALSE(button(actions().zoom(1))->isVisible());
    showMapPage();
    main().toolBar()->layout()->activate(); // the buttons are laid out again
    EXPECT_TRUE(actions().menu()->menuAction()->isVisible());
    EXPECT_FALSE(main().mainViewMenu()->menuAction()->isVisible());
    EXPECT_TRUE(button(actions().zoom(1))->isVisible());
    EXPECT_TRUE(button(actions().lock())->isVisible());
    // The main window's tool buttons are hidden while the Map page shows.
    EXPECT_FALSE(main().toolAction(1)->isVisible()) << "the verb buttons go";
}

TEST_F(MapToolWindowsTest, ASwitchShowsAndHidesItsWindow) {
    runOnMap();
    showMapPage();
    selectTower();
    for (const Switched& s : switched()) {
        SCOPED_TRACE(s.name);
        // The button opens the window and the action closes it, so the button and the action must
        // each reflect the state set through the other.
        button(s.item)->click();
        EXPECT_TRUE(s.window->isVisible());
        EXPECT_TRUE(s.item->isChecked());
        s.item->trigger();
        EXPECT_FALSE(s.window->isVisible());
        EXPECT_FALSE(button(s.item)->isChecked());
    }
}

TEST_F(MapToolWindowsTest, TheWindowsOpenSideBySideOnTheScreen) {
    runOnMap();
    showMapPage();
    selectTower();
    for (const Switched& s : switched())
        button(s.item)->click();
    // Every window must fit within the screen's available area and none may overlap another.
    const QRect screen = main().screen()->availableGeometry();
    const std::array<Switched, 3> windows = switched();
    for (std::size_t i = 0; i < windows.size(); ++i) {
        SCOPED_TRACE(windows[i].name);
        const QRect frame = windows[i].window->frameGeometry();
        EXPECT_TRUE(screen.contains(frame));
        for (std::size_t j = i + 1; j < windows.size(); ++j)
            EXPECT_FALSE(frame.intersects(windows[j].window->frameGeometry())) << windows[j].name;
    }
}

TEST_F(MapToolWindowsTest, ClosingAWindowByItsFrameRaisesItsButton) {
    runOnMap();
    showMapPage();
    selectTower();
    for (const Switched& s : switched()) {
        SCOPED_TRACE(s.name);
        s.item->trigger();
        ASSERT_TRUE(s.window->isVisible());
        // Closing by the window frame must uncheck both the action and its toolbar button.
        s.window->close();
        EXPECT_FALSE(s.window->isVisible());
        EXPECT_FALSE(s.item->isChecked());
        EXPECT_FALSE(button(s.item)->isChecked());
    }
}

TEST_F(MapToolWindowsTest, ThePageBringsBackTheWindowsWhoseButtonsAreDown) {
    runOnMap();
    showMapPage();
    selectTower();
    for (const Switched& s : switched())
        s.item->trigger();
    // Only the compass is closed; its switch goes up while the other two stay down.
    map().compassWindow().close(); // its button comes up

    // Leaving the page hides all three windows but keeps the switches as they were.
    showMainGamePage();
    for (const Switched& s : switched())
        EXPECT_FALSE(s.window->isVisible()) << s.name;
    EXPECT_TRUE(actions().description()->isChecked());
    EXPECT_TRUE(actions().notes()->isChecked());
    EXPECT_FALSE(actions().compass()->isChecked());

    showMapPage();
    EXPECT_TRUE(map().descriptionWindow().isVisible());
    EXPECT_TRUE(map().notesWindow().isVisible());
    EXPECT_FALSE(map().compassWindow().isVisible());
    EXPECT_TRUE(actions().centreSelected()->isEnabled());
    EXPECT_TRUE(program->windows().Map().IsSelectionFramed());
    // The notes window still refers to the tower, room 4, after the page comes back.
    EXPECT_EQ(map().notesWindow().room, 4);
}

TEST_F(MapToolWindowsTest, EnteringWithoutASelectionPutsAwayTheRoomsWindows) {
    runOnMap();
    // A game set up with the description and compass switched on: no room is selected.
    actions().description()->setChecked(true);
    actions().compass()->setChecked(true);
    // Simulates a notes room left over from earlier, which entering without a selection must reset
    // to 0.
    map().notesWindow().room = 4;

    showMapPage();
    EXPECT_FALSE(map().descriptionWindow().isVisible());
    EXPECT_FALSE(actions().description()->isChecked());
    EXPECT_FALSE(actions().description()->isEnabled());
    EXPECT_FALSE(actions().notes()->isEnabled());
    EXPECT_FALSE(actions().centreSelected()->isEnabled());
    EXPECT_EQ(map().notesWindow().room, 0);
    // The compass does not depend on a selection, so its switch brings it back.
    EXPECT_TRUE(map().compassWindow().isVisible());
    EXPECT_FALSE(program->windows().Map().IsSelectionFramed());
    EXPECT_EQ(levels().levelTabs()->currentIndex(), 0) << "centred on the current room";
}

TEST_F(MapToolWindowsTest, TheFloatingCompassMovesThePlayerAndFollows) {
    runOnMap();
    showMapPage();
    actions().compass()->trigger();
    CompassWindow& compass = map().compassWindow();
    std::vector<int> verbs;
    TGameState after = GameRunning;
    // Replaces the real move with one that records the verb, moves the player to room 30 on level
    // 2 and sets the game state given by `after`.
    map().runDirection = [&](int verb) {
        verbs.push_back(verb);
        state().CurrentRoom = 30; // down into the cellar, on level 2
        state().GameState = after;
    };

    // Down (button 10) runs verb 38, and the map follows the player to level 2's tab.
    compass.button(10)->click();
    EXPECT_EQ(verbs, std::vector<int>{38});
    EXPECT_EQ(levels().levelTabs()->currentIndex(), 1);

    // After the game ended the map stays where it is.
    levels().levelTabs()->setCurrentIndex(0);
    // A restart has been asked for, so the map must not follow the move.
    after = GameRestartAsked;
    compass.button(1)->click();
    EXPECT_EQ(verbs, (std::vector<int>{38, 20}));
    EXPECT_EQ(levels().levelTabs()->currentIndex(), 0);

    // The buttons follow the main window's compass.
    std::array<bool, 10> open{};
    open[0] = open[9] = true;
    program->windows().SetCompassButtons(open);
    EXPECT_TRUE(compass.button(1)->isEnabled());
    EXPECT_EQ(compass.button(1)->toolTip(), "North");
    EXPECT_FALSE(compass.button(2)->isEnabled());
    EXPECT_EQ(compass.button(2)->toolTip(), "");
    EXPECT_TRUE(compass.button(10)->isEnabled());
}

TEST_F(MapToolWindowsTest, ANewGameResetsTheMapPage) {
    runOnMap();
    showMapPage();
    selectTower();
    for (const Switched& s : switched())
        s.item->trigger();
    actions().lock()->trigger();
    levels().levelTabs()->setCurrentIndex(1);
    actions().zoom(2)->trigger();
    QTest::keyClicks(map().notesWindow().memo(), "A note of the old game");

    program->windows().ResetGameViews();
    // No modal appears even though the memo holds unsaved text.
    EXPECT_TRUE(modals.seen().empty()) << "the old game's note is not offered for saving";
    EXPECT_EQ(main().pages()->currentWidget(), main().mainGamePage());
    EXPECT_FALSE(actions().lock()->isChecked());
    for (const Switched& s : switched()) {
        EXPECT_FALSE(s.window->isVisible()) << s.name;
        EXPECT_FALSE(s.item->isChecked()) << s.name;
    }
    EXPECT_EQ(levels().levelTabs()->currentIndex(), 0);
    // Zoom code 1, x4, is checked again on the level shown.
    EXPECT_TRUE(actions().zoom(1)->isChecked());
    EXPECT_FALSE(actions().menu()->menuAction()->isVisible());
    EXPECT_TRUE(main().mainViewMenu()->menuAction()->isVisible());
    EXPECT_FALSE(button(actions().zoom(1))->isVisible());
    EXPECT_TRUE(map().notesWindow().memo()->toPlainText().isEmpty());
    EXPECT_FALSE(map().notesWindow().modified());
    EXPECT_EQ(map().notesWindow().room, 0);
}

TEST_F(MapToolWindowsTest, WelcomeFromTheMapPageLeavesThePageFirst) {
    runOnMap();
    showMapPage();
    selectTower();
    for (const Switched& s : switched())
        s.item->trigger();
    QTest::keyClicks(map().notesWindow().memo(), "Climb it.");
    // The Yes is queued before the save question is asked, so the note is saved.
    modals.clickNext("Yes");

    main().welcomeAction()->trigger();
    ASSERT_EQ(modals.seen().size(), 1U);
    EXPECT_EQ(modals.seen().back().Text, "Save changes to Location note?");
    EXPECT_EQ(ReadRoomNote(program->data(), 4), "Climb it.");
    for (const Switched& s : switched()) {
        EXPECT_FALSE(s.window->isVisible()) << s.name;
        // The switches stay checked so that the windows return with the page.
        EXPECT_TRUE(s.item->isChecked()) << s.name << ": the switch stays for the page's return";
    }
    EXPECT_FALSE(program->windows().Map().IsSelectionFramed());
    EXPECT_EQ(main().pages()->currentWidget(), main().mainGamePage());
    // Going to the welcome screen hides the main window after moving it to the Main Game page.
    EXPECT_FALSE(main().isVisible());
}

TEST_F(MapToolWindowsTest, AnInstallationFromTheMapPagePutsTheWindowsAway) {
    runOnMap();
    showMapPage();
    selectTower();
    for (const Switched& s : switched())
        s.item->trigger();
    QTest::keyClicks(map().notesWindow().memo(), "Climb it.");

    // Puts all three windows away, unchecks their switches and discards the unsaved note without
    // asking.
    map().hideWindowsForInstall();
    for (const Switched& s : switched()) {
        EXPECT_FALSE(s.window->isVisible()) << s.name;
        EXPECT_FALSE(s.item->isChecked()) << s.name;
    }
    EXPECT_TRUE(map().notesWindow().memo()->toPlainText().isEmpty());
    EXPECT_FALSE(map().notesWindow().modified());

    // From the Main Game page nothing changes.
    showMainGamePage();
    map().compassWindow().show();
    map().hideWindowsForInstall();
    EXPECT_TRUE(map().compassWindow().isVisible());
}

} // namespace
} // namespace vesk::test
