#pragma once

#include "FixtureGame.h"
#include "PlayerTest.h"
#include "map/MapActions.h"
#include "map/MapController.h"

#include <QPoint>
#include <ostream>

class QScrollArea;

namespace vesk {
class MainWindow;
class MapPage;

// How a test shows a map cell.
inline void PrintTo(const TSelectedRoom& cell, std::ostream* out) {
    *out << "level " << cell.Level << " column " << cell.Col << " row " << cell.Row;
}
} // namespace vesk

namespace vesk::test {

// The player on the fixture map with the rooms' words, set up as a game is set up (the map
// levels sized, coloured, shown and drawn, the windows reset), the player in the hub (room 3,
// level 1, column 4, row 3), the main window showing its Main Game page.
class MapWindowsTest : public PlayerTest {
protected:
    PlayerProgram& runOnMap(QSize windowSize = {1040, 680});

    MainWindow& main() const;
    MapPage& levels() const;
    MapController& map() const { return *program->map(); }
    MapActions& actions() const;
    SharedState& state() const { return program->state(); }

    void showMapPage();
    void showMainGamePage();
    // Clicks a level's picture at a pixel.
    void click(int level, QPoint pixel);
    // A pixel of the cell at (col, row) of a level, `dx`, `dy` from its top-left corner.
    QPoint cellPixel(int level, int col, int row, int dx, int dy) const;
    // The picture of a level as the renderer holds it.
    const QImage& picture(int level) const;
    QScrollArea* scrollArea(int level) const;
    // The scroll position that centres the cell at `cellStart` of size `cellSize`, clamped as
    // the scroll bar clamps it: start - (view - cell) / 2, within 0 and `maximum`.
    static int centred(int cellStart, int cellSize, int view, int maximum);

    fixture::FixtureGame game{{"map.sql", "map-notes.sql"}};
};

} // namespace vesk::test
