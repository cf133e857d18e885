/*
 * Backs the map fixture: SetUp opens the fixture database through the data module, loads the map
 * colours and puts every view at zoom code 1. The other helpers then resize a level's picture,
 * locate a cell's corner or rewrite the hub's exits between checks, and LinePixels lists the
 * pixels a straight or diagonal line sets.
 */
#include "MapTest.h"

namespace vesk {

std::vector<QPoint> LinePixels(QPoint from, QPoint to) {
    // The sign of each difference gives a step of -1, 0 or 1 per axis; from (0,0) to (3,3) this
    // yields (0,0), (1,1), (2,2), the end pixel left out.
    const int dx = (to.x() > from.x()) - (to.x() < from.x());
    const int dy = (to.y() > from.y()) - (to.y() < from.y());
    std::vector<QPoint> pixels;
    for (QPoint p = from; p != to; p += QPoint(dx, dy))
        pixels.push_back(p);
    return pixels;
}

void MapTest::SetUp() {
    dm.DatabaseFile = game.databaseFile();
    dm.OpenDataSets();
    LoadMapColours(state, dm);
    for (TMapView& view : state.MapViews)
        view.Zoom = 1;
}

void MapTest::size(int level, int zoom, QSize area) {
    state.MapViews[level].Zoom = zoom;
    renderer.SetupMapLevel(level, area);
}

QPoint MapTest::cellCorner(int level, int col, int row) const {
    const TMapView& view = state.MapViews[level];
    const int w = CellSize(view.Zoom);
    return {view.OriginX + col * w, view.OriginY + row * w};
}

void MapTest::removeHubExits() {
    dm.RunSQL("DELETE FROM x WHERE RNum = 3");
}

// The hub's exits are deleted first so the inserted row is its only one; the named values fill
// direction, status, type and visibility, and the other columns get 0.
void MapTest::keepOnlyHubExit(int direction, int type, int vis, int status) {
    removeHubExits();
    dm.RunSQL("INSERT INTO x VALUES (3, :d, 0, :status, :type, :vis, 0, 0, 0, 0)",
              {{"d", direction}, {"status", status}, {"type", type}, {"vis", vis}});
}

void MapTest::drawHubAlone() {
    renderer.ClearMapImage(1);
    renderer.DrawRoom(3);
}

} // namespace vesk
