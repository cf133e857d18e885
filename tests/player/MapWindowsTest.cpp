/*
 * Sets up the map fixture and gives tests short paths to the main window, its map page, the level
 * views and the renderer's level pictures. runOnMap has to come first: each other helper reaches
 * through `program`, and cellPixel reads the map views in `state()`.
 */
#include "MapWindowsTest.h"

#include "game/MapSetUp.h"
#include "mainwindow/MainWindow.h"
#include "map/MapGeometry.h"
#include "map/MapPage.h"
#include "start/StartScreen.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>

namespace vesk::test {

// The window is resized and shown before SetUpMap and ResetGameViews run, so the map is set up
// against a visible window of `windowSize`.
PlayerProgram& MapWindowsTest::runOnMap(QSize windowSize) {
    makeProgram(game.folder());
    EXPECT_TRUE(startProgram());
    program->startScreen()->hide();
    program->data().OpenDataSets();
    state().CurrentRoom = 3;
    main().resize(windowSize);
    main().show();
    SetUpMap(program->engine());
    program->windows().ResetGameViews();
    return *program;
}

MainWindow& MapWindowsTest::main() const {
    return *program->mainWindow();
}

MapPage& MapWindowsTest::levels() const {
    return *main().mapLevels();
}

MapActions& MapWindowsTest::actions() const {
    return *main().mapActions();
}

void MapWindowsTest::showMapPage() {
    main().pages()->setCurrentWidget(main().mapPage());
}

void MapWindowsTest::showMainGamePage() {
    main().pages()->setCurrentWidget(main().mainGamePage());
}

void MapWindowsTest::click(int level, QPoint pixel) {
    QTest::mouseClick(levels().levelView(level), Qt::LeftButton, {}, pixel);
}

// The cell's top-left corner is the view's origin plus whole cells of MapCellSize(Zoom) pixels.
// For example, origin (10, 20), size 16, col 4, row 3 and dx = dy = 2 give (76, 70).
QPoint MapWindowsTest::cellPixel(int level, int col, int row, int dx, int dy) const {
    const TMapView& view = state().MapViews[static_cast<std::size_t>(level)];
    const int size = MapCellSize(view.Zoom);
    return {view.OriginX + col * size + dx, view.OriginY + row * size + dy};
}

const QImage& MapWindowsTest::picture(int level) const {
    return program->windows().Map().LevelImage(level);
}

QScrollArea* MapWindowsTest::scrollArea(int level) const {
    return levels().scrollArea(level);
}

// Subtracting half the spare room centres the cell. For example, start 300, size 40 and view 200
// give 220. A cell near the start gives a negative value, which clamps to 0.
int MapWindowsTest::centred(int cellStart, int cellSize, int view, int maximum) {
    return std::clamp(cellStart - (view - cellSize) / 2, 0, maximum);
}

} // namespace vesk::test
