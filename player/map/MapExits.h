#pragma once

#include "StateTypes.h"

#include <QColor>

namespace vesk {

class MapCanvas;

// The directions of the exits of a room: 1 to 8 the compass points from north clockwise,
// 9 up, 10 down.
inline constexpr int CompassDirections = 8;
inline constexpr int ExitDirections = 10;
inline constexpr int DirectionUp = 9;
inline constexpr int DirectionDown = 10;

// The stored values of an exit row that the map draws by.
struct MapExit {
    int Type = 0;   // XType: 0 no path, 1 normal, 2 one-way, 3 secret, 4 interrupted, 5 one-way in
    int Vis = 0;    // XVis: 0 compass and map, 1 compass only, 2 map only, 3 invisible
    int Status = 0; // XStatus: 0 not yet used, 1 looked along, 2 travelled
};

// Whether an exit shows on the map at all.
bool IsExitOnMap(const MapExit& exit);

// A room's cell on its level's picture: top-left pixel and cell size.
struct MapCell {
    int X = 0;
    int Y = 0;
    int W = 0;
    int H = 0;
    int cx() const { return X + (W - 1) / 2; }
    int cy() const { return Y + (H - 1) / 2; }
};

// The colours of a level as painted, with its background as the game stores it.
struct MapPalette {
    QColor Background;
    QColor Pen;
    QColor Fill;
    QColor Text;
    QColor Highlight;
    TColor BackgroundValue = 0;
};

// Draws the exit of a cell in compass direction 1 to 8 at a zoom code: a stub while the path is
// unused (none for a secret one), else a line across the neighbouring cell, dotted while only
// looked along, with the symbol of its type in the middle of that cell. Leaves the pen style
// the line used, the pen colour Pen, the font colour Text and size 8.
void DrawCompassExit(MapCanvas& canvas, const MapCell& cell, int direction, const MapExit& exit,
                     const MapPalette& palette, int zoom);

// Draws the "U" (direction 9) or "D" (10) of a cell: yellow, or dark green on a yellow
// background, until the path was travelled, then the pen colour. Leaves the brush solid, the
// font colour Text and size 8.
void DrawLevelExit(MapCanvas& canvas, const MapCell& cell, int direction, const MapExit& exit,
                   const MapPalette& palette);

} // namespace vesk
