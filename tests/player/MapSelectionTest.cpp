// The Map page's selection by click, centring, zoom, lock and the redraw of dirty levels, on
// the fixture map.
#include "MapWindowsTest.h"
#include "mainwindow/MainWindow.h"
#include "map/MapPage.h"
#include "map/MapToolWindows.h"
#include "settings/SystemColours.h"
#include "widgets/HtmlPane.h"
#include "widgets/PanelStatusBar.h"

#include <QAction>
#include <QCoreApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <optional>

namespace vesk::test {
namespace {

using MapSelectionTest = MapWindowsTest;

// Level -1 marks no selection. The fields run row, column, level, as the tower at column 4, row 1
// is {1, 4, 1}.
constexpr TSelectedRoom noSelection{0, 0, -1};

// The first pixel of a cell whose colour is `colour`.
std::optional<QPoint> pixelOfColour(const QImage& image, QPoint topLeft, int size, TColor colour) {
    // Scans the cell row by row, left to right, and returns the first matching pixel; std::nullopt
    // if no pixel of the cell has that colour.
    for (int y = topLeft.y(); y < topLeft.y() + size; ++y)
        for (int x = topLeft.x(); x < topLeft.x() + size; ++x)
            if (FromQColor(QColor(image.pixel(x, y))) == colour)
                return QPoint(x, y);
    return std::nullopt;
}

TEST_F(MapSelectionTest, AClickOnARoomsCellSelectsIt) {
    runOnMap();
    showMapPage();
    // The colours actually drawn, so the text and line pixels are found by what the picture holds.
    const TMapColours shown = state().ShownMapColours[1];
    // Finds a pixel of the tower's text, so that the text case clicks on text rather than on fill.
    const std::optional<QPoint> towerText =
        pixelOfColour(picture(1), cellPixel(1, 4, 1, 0, 0), 49, shown.Text);
    ASSERT_TRUE(towerText);
    // Half a cell across and 20 pixels down in row 2, the gap between the tower in row 1 and the
    // hub in row 3; the assertion makes sure this pixel is on the line, not the background.
    const QPoint northLine = cellPixel(1, 4, 2, 24, 20); // between the hub and the tower
    ASSERT_EQ(FromQColor(QColor(picture(1).pixel(northLine))), shown.Pen);

    const TSelectedRoom tower{1, 4, 1};
    const TSelectedRoom hub{3, 4, 1};
    const struct {
        const char* what;
        QPoint pixel;
        bool locked;
        // None means the click selects nothing.
        std::optional<TSelectedRoom> selected; // none: the click selects nothing
        const char* description;
    } cases[] = {
        {"a room's fill", cellPixel(1, 4, 1, 3, 3), false, tower, "A tall stone tower."},
        {"a room's text", *towerText, false, tower, "A tall stone tower."},
        {"the highlighted current room", cellPixel(1, 4, 3, 3, 3), false, hub,
         "A great hall with doors all round."},
        {"a room seen but not entered", cellPixel(1, 6, 1, 3, 3), false, TSelectedRoom{1, 6, 1},
         ""},
        {"the background", cellPixel(1, 0, 0, 10, 10), false, std::nullopt, ""},
        {"an exit line", northLine, false, std::nullopt, ""},
        {"a room's fill while locked", cellPixel(1, 4, 1, 3, 3), true, std::nullopt, ""},
    };
    // Each case starts unframed, with nothing selected and the three commands disabled, so any
    // enabling or framing can only come from the click.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        actions().lock()->setChecked(c.locked);
        // ToggleMapSelection flips the frame, so it is called only when a frame is showing; an
        // unconditional call would draw one.
        if (program->windows().Map().IsSelectionFramed())
            program->windows().ToggleMapSelection();
        state().SelectedRoom = noSelection;
        // Refreshes the windows for the empty selection, so a description left from the previous
        // case cannot pass for this one.
        map().showSelectedRoom();
        for (QAction* command :
             {actions().centreSelected(), actions().description(), actions().notes()})
            command->setEnabled(false);

        click(1, c.pixel);
        // Cases that select nothing must leave the level -1 marker in place.
        EXPECT_EQ(state().SelectedRoom, c.selected.value_or(noSelection));
        EXPECT_EQ(program->windows().Map().IsSelectionFramed(), c.selected.has_value());
        EXPECT_EQ(map().descriptionWindow().pane()->toPlainText(), c.description);
        for (QAction* command :
             {actions().centreSelected(), actions().description(), actions().notes()})
            EXPECT_EQ(command->isEnabled(), c.selected.has_value())
                << command->objectName().toStdString();
    }
}

TEST_F(MapSelectionTest, TheSelectedCellClickedAgainChangesNothing) {
    runOnMap();
    showMapPage();
    click(1, cellPixel(1, 4, 1, 3, 3));
    const QImage framed = picture(1).copy();
    // A different spot in the same cell must neither toggle the frame off nor redraw: the picture
    // stays pixel-identical.
    click(1, cellPixel(1, 4, 1, 30, 40));
    EXPECT_EQ(state().SelectedRoom, (TSelectedRoom{1, 4, 1}));
    EXPECT_EQ(picture(1), framed);
}

TEST_F(MapSelectionTest, CentringPutsTheRoomsCellInTheMiddle) {
    // A small window, so both scroll bars have a range to centre within.
    runOnMap({380, 400});
    showMapPage();
    const struct {
        const char* what;
        int currentRoom;
        int level, col, row; // the cell centred; level 0: nothing changes
    } cases[] = {
        {"the hub, in the middle", 3, 1, 4, 3},
        {"the tower, near the top", 4, 1, 4, 1},
        {"the bridge, near the bottom right", 7, 1, 6, 5},
        {"the alcove, drawn in the hub's cell", 11, 1, 4, 3},
        {"the cellar, on level 2", 30, 2, 2, 2},
        {"a room off the map", 25, 0, 0, 0},
        {"a room on level 11", 24, 0, 0, 0},
        {"a room without a row", 26, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Scrolled away from where the cell would be centred.
        for (int level : {1, 2}) {
            // Bars are set to 7, so a centring that did nothing is told apart from one that moved
            // them.
            scrollArea(level)->horizontalScrollBar()->setValue(7);
            scrollArea(level)->verticalScrollBar()->setValue(7);
        }
        // Tab 0 first, so a switch to level 2 is visible in the index.
        levels().levelTabs()->setCurrentIndex(0);
        state().CurrentRoom = c.currentRoom;
        actions().centreCurrent()->trigger();
        // Rooms off the map, on level 11 or without a row leave both the tab and the bars
        // untouched.
        if (c.level == 0) {
            EXPECT_EQ(levels().levelTabs()->currentIndex(), 0);
            EXPECT_EQ(scrollArea(1)->horizontalScrollBar()->value(), 7);
            EXPECT_EQ(scrollArea(1)->verticalScrollBar()->value(), 7);
            continue;
        }
        EXPECT_EQ(levels().levelTabs()->currentIndex(), c.level - 1);
        QScrollArea* area = scrollArea(c.level);
        const TMapView& view = state().MapViews[static_cast<std::size_t>(c.level)];
        QScrollBar* across = area->horizontalScrollBar();
        QScrollBar* down = area->verticalScrollBar();
        // Expected value for a 49-pixel cell whose left edge is at OriginX + col × 49; the hub in
        // column 4 gives OriginX + 196.
        EXPECT_EQ(across->value(),
                  centred(view.OriginX + c.col * 49, 49, area->width(), across->maximum()));
        EXPECT_EQ(down->value(),
                  centred(view.OriginY + c.row * 49, 49, area->height(), down->maximum()));
    }
    // The hub lies where neither bar is at its end: its values are the formula's own.
    state().CurrentRoom = 3;
    actions().centreCurrent()->trigger();
    QScrollBar* across = scrollArea(1)->horizontalScrollBar();
    QScrollBar* down = scrollArea(1)->verticalScrollBar();
    EXPECT_GT(across->value(), 0);
    EXPECT_LT(across->value(), across->maximum());
    EXPECT_GT(down->value(), 0);
    EXPECT_LT(down->value(), down->maximum());
}

TEST_F(MapSelectionTest, ViewSelectedRoomCentresTheSelection) {
    runOnMap({380, 400});
    showMapPage();
    // Without a selection the command waits; asked all the same, it says why nothing moves.
    EXPECT_FALSE(actions().centreSelected()->isEnabled());
    // Called directly although the command is disabled, to check it reports in the status bar
    // instead of moving anything.
    map().centreOnSelectedRoom();
    EXPECT_EQ(main().status()->panelText(0), "No room selected");

    click(1, cellPixel(1, 6, 5, 3, 3)); // the bridge
    state().CurrentRoom = 30;           // centred on the cellar, on level 2
    // Moves the view to level 2 first, so that centring on the bridge must also switch back to
    // level 1's tab.
    actions().centreCurrent()->trigger();
    ASSERT_EQ(levels().levelTabs()->currentIndex(), 1);
    actions().centreSelected()->trigger();
    EXPECT_EQ(levels().levelTabs()->currentIndex(), 0);
    QScrollArea* area = scrollArea(1);
    const TMapView& view = state().MapViews[1];
    EXPECT_EQ(
        area->horizontalScrollBar()->value(),
        centred(view.OriginX + 6 * 49, 49, area->width(), area->horizontalScrollBar()->maximum()));
    EXPECT_EQ(area->verticalScrollBar()->value(), centred(view.OriginY + 5 * 49, 49, area->height(),
                                                          area->verticalScrollBar()->maximum()));
    EXPECT_EQ(map().descriptionWindow().pane()->toPlainText(), "");
}

TEST_F(MapSelectionTest, ResizingKeepsTheRoomInTheMiddle) {
    runOnMap({380, 400});
    showMapPage();
    const auto expectCentred = [&](int col, int row) {
        QScrollArea* area = scrollArea(1);
        const TMapView& view = state().MapViews[1];
        EXPECT_EQ(area->horizontalScrollBar()->value(),
                  centred(view.OriginX + col * 49, 49, area->width(),
                          area->horizontalScrollBar()->maximum()));
        EXPECT_EQ(area->verticalScrollBar()->value(),
                  centred(view.OriginY + row * 49, 49, area->height(),
                          area->verticalScrollBar()->maximum()));
    };
    // Recorded so the test can show a resize re-centres by scrolling only and never resizes the
    // picture.
    const QSize picture = levels().levelView(1)->size();

    // The current room, the hub, while nothing is selected.
    main().resize(360, 380);
    // Lets the resize events through before the bars are read.
    QCoreApplication::processEvents();
    // Nothing is selected yet, so the current room, the hub at column 4, row 3, is kept centred.
    expectCentred(4, 3);
    // The selected bridge.
    click(1, cellPixel(1, 6, 5, 3, 3));
    main().resize(400, 420);
    QCoreApplication::processEvents();
    // Once the bridge is selected it takes precedence over the current room.
    expectCentred(6, 5);
    EXPECT_EQ(levels().levelView(1)->size(), picture) << "the picture keeps its size";
}

TEST_F(MapSelectionTest, ZoomButtonsAndMenuItemsGoTogether) {
    runOnMap({380, 400});
    showMapPage();
    QToolBar* bar = main().toolBar();
    const auto button = [&](int code) {
        // Null if the toolbar holds no tool button for that action.
        return qobject_cast<QToolButton*>(bar->widgetForAction(actions().zoom(code)));
    };
    // Checks that each button agrees with its action and returns the codes checked; exactly one is
    // expected each time.
    const auto shownZoom = [&] {
        std::vector<int> checked;
        for (int code : MapActions::ZoomCodes) {
            EXPECT_EQ(button(code)->isChecked(), actions().zoom(code)->isChecked()) << code;
            if (actions().zoom(code)->isChecked())
                checked.push_back(code);
        }
        return checked;
    };
    EXPECT_EQ(shownZoom(), std::vector<int>{1});
    EXPECT_EQ(actions().zoom(1)->text(), "x &4");
    EXPECT_EQ(actions().zoom(1)->toolTip(), "Zoom x4");

    // The same zoom does nothing: no redraw.
    const std::size_t redraws = pause.pauses.size();
    button(1)->click();
    EXPECT_EQ(pause.pauses.size(), redraws);

    // The tower is selected; zooming to x2 redraws the level, frames and centres the tower.
    click(1, cellPixel(1, 4, 1, 3, 3));
    button(2)->click();
    EXPECT_EQ(state().MapViews[1].Zoom, 2);
    EXPECT_EQ(shownZoom(), std::vector<int>{2});
    EXPECT_EQ(pause.pauses.size(), redraws + 1);
    EXPECT_TRUE(program->windows().Map().IsSelectionFramed());
    // The frame's band, left of the cell: grey (128, 128, 128) not-xor dark green (0, 128, 0).
    EXPECT_EQ(picture(1).pixel(cellPixel(1, 4, 1, -2, 10)), qRgb(127, 255, 127));
    QScrollArea* area = scrollArea(1);
    const TMapView& view = state().MapViews[1];
    EXPECT_EQ(
        area->horizontalScrollBar()->value(),
        centred(view.OriginX + 4 * 25, 25, area->width(), area->horizontalScrollBar()->maximum()));
    EXPECT_EQ(area->verticalScrollBar()->value(), centred(view.OriginY + 1 * 25, 25, area->height(),
                                                          area->verticalScrollBar()->maximum()));

    // The menu item: x1.
    actions().zoom(4)->trigger();
    EXPECT_EQ(state().MapViews[1].Zoom, 4);
    EXPECT_EQ(shownZoom(), std::vector<int>{4});

    // Another level's tab shows that level's zoom.
    levels().levelTabs()->setCurrentIndex(1);
    EXPECT_EQ(shownZoom(), std::vector<int>{1});
    levels().levelTabs()->setCurrentIndex(0);
    EXPECT_EQ(shownZoom(), std::vector<int>{4});
}

TEST_F(MapSelectionTest, ADirtyLevelIsRedrawnWhenShown) {
    runOnMap();
    // The coal store (level 2) is entered: its outline turns from dotted to solid.
    const auto enterCoalStore = [&] {
        // Room 32's draw type is changed in the data and the level is marked dirty, as entering
        // the room would do; nothing is redrawn yet.
        program->data().SkeletonDB.run("UPDATE r SET RDrawType = 2 WHERE RNum = 32");
        state().MapViews[2].Dirty = true;
    };
    enterCoalStore();
    // Level 2 as drawn before any redraw picks up the change.
    const QImage before = picture(2).copy();

    // Shown by its tab.
    showMapPage();
    // Showing the page alone redraws only the level whose tab is current.
    EXPECT_TRUE(state().MapViews[2].Dirty) << "a level not shown stays dirty";
    levels().levelTabs()->setCurrentIndex(1);
    EXPECT_FALSE(state().MapViews[2].Dirty);
    EXPECT_NE(picture(2), before);

    // Shown with the Map page.
    program->data().SkeletonDB.run("UPDATE r SET RDrawType = 1 WHERE RNum = 32");
    // Leaves the page so that showing it again is what triggers the redraw.
    showMainGamePage();
    state().MapViews[2].Dirty = true;
    showMapPage();
    EXPECT_FALSE(state().MapViews[2].Dirty);
    EXPECT_EQ(picture(2), before);
}

TEST_F(MapSelectionTest, TheLockKeepsTheCurrentRoomSelected) {
    runOnMap();
    showMapPage();
    PlayerWindows& windows = program->windows();
    EXPECT_FALSE(windows.IsMapLocked());
    EXPECT_EQ(actions().lock()->text(), "Lock Selected to Current");

    actions().lock()->trigger();
    EXPECT_TRUE(windows.IsMapLocked());
    // Locking selects the current room at once: the hub, column 4, row 3.
    EXPECT_EQ(state().SelectedRoom, (TSelectedRoom{3, 4, 1}));
    EXPECT_TRUE(windows.Map().IsSelectionFramed());
    EXPECT_EQ(map().descriptionWindow().pane()->toPlainText(),
              "A great hall with doors all round.");

    // A move selects the new room.
    state().CurrentRoom = 4;
    windows.SelectCurrentRoom();
    EXPECT_EQ(state().SelectedRoom, (TSelectedRoom{1, 4, 1}));
    // A room without a row leaves the selection alone.
    state().CurrentRoom = 26;
    // Room 26 has no row, so it cannot be selected and the tower stays selected.
    windows.SelectCurrentRoom();
    EXPECT_EQ(state().SelectedRoom, (TSelectedRoom{1, 4, 1}));

    actions().lock()->trigger();
    EXPECT_FALSE(windows.IsMapLocked());
    // Unlocking keeps the selection and does not clear it.
    EXPECT_EQ(state().SelectedRoom, (TSelectedRoom{1, 4, 1}));
}

} // namespace
} // namespace vesk::test
