#include "map/MapExits.h"

#include "game/MapSetUp.h"
#include "map/MapCanvas.h"
#include "settings/SystemColours.h"

#include <array>

namespace vesk {

namespace {

// ----- Where an exit's points lie -----

// One coordinate of a point: the cell's edge (X or Y) or its centre (cx or cy), moved by whole
// cells and then by pixels.
enum class Anchor { Edge, Centre };
struct Axis {
    Anchor From;
    int Cells;
    int Pixels;
};
struct Spot {
    Axis X;
    Axis Y;
};

constexpr Anchor E = Anchor::Edge;
constexpr Anchor C = Anchor::Centre;

// Per compass direction: the start of the line on the cell's outline, the end of the stub, the
// end of the line (across the whole neighbouring cell) and the centre of that cell, where the
// symbol goes.
struct ExitPoints {
    Spot Start;
    Spot StubEnd;
    Spot LineEnd;
    Spot Symbol;
};

constexpr std::array<ExitPoints, CompassDirections> exitPoints = {{
    // 1 north
    {{{C, 0, 0}, {E, 0, -1}},
     {{C, 0, 0}, {E, 0, -6}},
     {{C, 0, 0}, {E, -1, -1}},
     {{C, 0, 0}, {C, -1, 0}}},
    // 2 north-east
    {{{E, 1, 0}, {E, 0, -1}},
     {{E, 1, 5}, {E, 0, -6}},
     {{E, 2, 0}, {E, -1, -1}},
     {{C, 1, 0}, {C, -1, 0}}},
    // 3 east
    {{{E, 1, 0}, {C, 0, 0}},
     {{E, 1, 5}, {C, 0, 0}},
     {{E, 2, 0}, {C, 0, 0}},
     {{C, 1, 0}, {C, 0, 0}}},
    // 4 south-east
    {{{E, 1, 0}, {E, 1, 0}},
     {{E, 1, 5}, {E, 1, 5}},
     {{E, 2, 0}, {E, 2, 0}},
     {{C, 1, 0}, {C, 1, 0}}},
    // 5 south
    {{{C, 0, 0}, {E, 1, 0}},
     {{C, 0, 0}, {E, 1, 5}},
     {{C, 0, 0}, {E, 2, 0}},
     {{C, 0, 0}, {C, 1, 0}}},
    // 6 south-west
    {{{E, 0, -1}, {E, 1, 0}},
     {{E, 0, -6}, {E, 1, 5}},
     {{E, -1, -1}, {E, 2, 0}},
     {{C, -1, 0}, {C, 1, 0}}},
    // 7 west
    {{{E, 0, 0}, {C, 0, 0}},
     {{E, 0, -6}, {C, 0, 0}},
     {{E, -1, -1}, {C, 0, 0}},
     {{C, -1, 0}, {C, 0, 0}}},
    // 8 north-west
    {{{E, 0, -1}, {E, 0, -1}},
     {{E, 0, -6}, {E, 0, -6}},
     {{E, -1, -1}, {E, -1, -1}},
     {{C, -1, 0}, {C, -1, 0}}},
}};

int coordinate(const Axis& axis, int edge, int centre, int size) {
    return (axis.From == Anchor::Edge ? edge : centre) + axis.Cells * size + axis.Pixels;
}

QPoint place(const Spot& spot, const MapCell& cell) {
    return {coordinate(spot.X, cell.X, cell.cx(), cell.W),
            coordinate(spot.Y, cell.Y, cell.cy(), cell.H)};
}

// ----- Symbols, as offsets from the symbol's centre -----

// The one-way triangle pointing away from the room, per direction.
constexpr std::array<std::array<QPoint, 3>, CompassDirections> oneWayTriangles = {{
    {{{0, -4}, {-3, 3}, {3, 3}}},  // north
    {{{5, -5}, {-4, 0}, {0, 4}}},  // north-east
    {{{5, 0}, {-2, -3}, {-2, 3}}}, // east
    {{{5, 5}, {-4, 0}, {0, -4}}},  // south-east
    {{{-3, -3}, {3, -3}, {0, 4}}}, // south
    {{{-5, 5}, {0, -4}, {4, 0}}},  // south-west
    {{{-5, 0}, {2, -3}, {2, 3}}},  // west
    {{{-5, -5}, {0, 4}, {4, 0}}},  // north-west
}};

// The letter "S" of a secret path: where its text cell starts, its font size, and on the
// diagonals the segment of the path cleared under it first.
struct SecretLetter {
    QPoint TopLeft;
    int FontPoints;
    bool ClearsPath;
    QPoint ClearFrom;
    QPoint ClearTo;
};
constexpr std::array<SecretLetter, CompassDirections> secretLetters = {{
    {{-2, -6}, 7, false, {}, {}},          // north
    {{-2, -7}, 8, true, {-4, 4}, {4, -4}}, // north-east
    {{-2, -7}, 8, false, {}, {}},          // east
    {{-2, -7}, 8, true, {-4, -4}, {4, 4}}, // south-east
    {{-2, -6}, 7, false, {}, {}},          // south
    {{-2, -7}, 8, true, {-4, 4}, {4, -4}}, // south-west
    {{-2, -7}, 8, false, {}, {}},          // west
    {{-2, -7}, 8, true, {-4, -4}, {4, 4}}, // north-west
}};

// The two bars across an interrupted path (at zoom codes 1 and 2, and smaller at zoom code 4)
// and the gap cleared between them, per axis of the path.
struct Segment {
    QPoint From;
    QPoint To;
};
struct InterruptionBars {
    std::array<Segment, 2> Large;
    std::array<Segment, 2> Small;
    Segment Gap;
};
constexpr std::array<InterruptionBars, 4> interruptionBars = {{
    // north and south
    {{{{{-6, -2}, {7, -2}}, {{-6, 2}, {7, 2}}}},
     {{{{-4, -2}, {5, -2}}, {{-4, 2}, {5, 2}}}},
     {{0, -1}, {0, 2}}},
    // east and west
    {{{{{-2, -6}, {-2, 7}}, {{2, -6}, {2, 7}}}},
     {{{{-2, -4}, {-2, 5}}, {{2, -4}, {2, 5}}}},
     {{-1, 0}, {2, 0}}},
    // north-east and south-west
    {{{{{-7, -3}, {4, 8}}, {{-3, -7}, {8, 4}}}},
     {{{{-5, -1}, {2, 6}}, {{-1, -5}, {6, 2}}}},
     {{-1, 1}, {2, -2}}},
    // south-east and north-west
    {{{{{3, -7}, {-8, 4}}, {{7, -3}, {-4, 8}}}},
     {{{{1, -5}, {-6, 2}}, {{5, -1}, {-2, 6}}}},
     {{-1, -1}, {2, 2}}},
}};
// The axis of each compass direction's path.
constexpr std::array<int, CompassDirections> pathAxis = {0, 2, 1, 3, 0, 2, 1, 3};

// ----- Drawing the symbols -----

struct SymbolPlace {
    MapCanvas& Canvas;
    int Direction; // 1 to 8
    QPoint Centre;
    const MapPalette& Palette;
    int Zoom;
};

std::size_t slot(int direction) {
    return static_cast<std::size_t>(direction - 1);
}

int opposite(int direction) {
    return (direction + 3) % CompassDirections + 1;
}

void drawTriangle(const SymbolPlace& at, int direction) {
    std::array<QPoint, 3> vertices = oneWayTriangles[slot(direction)];
    for (QPoint& vertex : vertices)
        vertex += at.Centre;
    at.Canvas.Polygon(vertices);
}

void drawOneWay(const SymbolPlace& at) {
    drawTriangle(at, at.Direction);
}

void drawOneWayIn(const SymbolPlace& at) {
    drawTriangle(at, opposite(at.Direction));
}

void drawSecret(const SymbolPlace& at) {
    const SecretLetter& letter = secretLetters[slot(at.Direction)];
    MapCanvas& canvas = at.Canvas;
    canvas.BrushColour = at.Palette.Background;
    if (letter.ClearsPath) {
        canvas.PenColour = at.Palette.Background;
        canvas.Line(at.Centre + letter.ClearFrom, at.Centre + letter.ClearTo);
    }
    canvas.FontColour = at.Palette.Pen;
    canvas.FontPoints = letter.FontPoints;
    canvas.TextOut(at.Centre + letter.TopLeft, QStringLiteral("S"));
}

void drawInterrupted(const SymbolPlace& at) {
    const InterruptionBars& bars =
        interruptionBars[static_cast<std::size_t>(pathAxis[slot(at.Direction)])];
    MapCanvas& canvas = at.Canvas;
    for (const Segment& bar : at.Zoom == 4 ? bars.Small : bars.Large)
        canvas.Line(at.Centre + bar.From, at.Centre + bar.To);
    canvas.PenColour = at.Palette.Background;
    canvas.Line(at.Centre + bars.Gap.From, at.Centre + bars.Gap.To);
}

// The symbol of each exit type; a normal path (and any type beyond these) has none.
using SymbolDrawer = void (*)(const SymbolPlace&);
constexpr std::array<SymbolDrawer, 6> symbolOfType = {
    nullptr, nullptr, drawOneWay, drawSecret, drawInterrupted, drawOneWayIn,
};
constexpr int SecretPath = 3;

} // namespace

bool IsExitOnMap(const MapExit& exit) {
    return exit.Type > 0 && (exit.Vis == 0 || exit.Vis == 2);
}

void DrawCompassExit(MapCanvas& canvas, const MapCell& cell, int direction, const MapExit& exit,
                     const MapPalette& palette, int zoom) {
    if (direction < 1 || direction > CompassDirections || !IsExitOnMap(exit))
        return;
    const ExitPoints& points = exitPoints[slot(direction)];
    const QPoint start = place(points.Start, cell);
    if (exit.Status < 1) {
        // An unused path shows a stub in the pen the previous drawing left; a secret one nothing.
        if (exit.Type != SecretPath)
            canvas.Line(start, place(points.StubEnd, cell));
        return;
    }
    canvas.Pen = exit.Status == 1 ? MapCanvas::PenStyle::Dotted : MapCanvas::PenStyle::Solid;
    canvas.BrushSolid = false;
    canvas.Line(start, place(points.LineEnd, cell));

    canvas.BrushSolid = true;
    canvas.BrushColour = palette.Pen;
    if (exit.Type < static_cast<int>(symbolOfType.size()))
        if (SymbolDrawer draw = symbolOfType[static_cast<std::size_t>(exit.Type)])
            draw({canvas, direction, place(points.Symbol, cell), palette, zoom});
    canvas.FontColour = palette.Text;
    canvas.FontPoints = 8;
    canvas.PenColour = palette.Pen;
}

void DrawLevelExit(MapCanvas& canvas, const MapCell& cell, int direction, const MapExit& exit,
                   const MapPalette& palette) {
    if ((direction != DirectionUp && direction != DirectionDown) || !IsExitOnMap(exit))
        return;
    QColor colour = palette.Pen;
    if (exit.Status < 2)
        colour = ToQColor(palette.BackgroundValue == MapYellow ? MapDarkGreen : MapYellow);
    canvas.FontPoints = 7;
    canvas.BrushSolid = false;
    canvas.FontColour = colour;
    if (direction == DirectionUp)
        canvas.TextOut({cell.X - 1, cell.Y - 11}, QStringLiteral("U"));
    else
        canvas.TextOut({cell.X + cell.W - 5, cell.Y + cell.H - 1}, QStringLiteral("D"));
    canvas.BrushSolid = true;
    canvas.FontColour = palette.Text;
    canvas.FontPoints = 8;
}

} // namespace vesk
