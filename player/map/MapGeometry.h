#pragma once

namespace vesk {

// Where pixels go on a map level's picture. Plain arithmetic, no painting.

// A level's picture: its size in pixels and where grid column 0, row 0 lies on it.
struct MapPicture {
    int Width = 0;
    int Height = 0;
    int OriginX = 0;
    int OriginY = 0;
    bool operator==(const MapPicture&) const = default;
};

// Sizes the picture of a level of `rows` x `cols` cells at a zoom code (1, 2 or 4) for a scroll
// area of the given outer size. At zoom codes 1 and 2 the picture is the map, at zoom code 4 three
// times the map in each direction with the map in its middle third. The area shows its width and
// height less 4; at zoom codes 2 and 4 a scroll bar takes 16 of the width when the picture is
// taller than that, then 16 of the height when it is wider than what is left. A picture smaller
// than the area grows to fill it with the map centred (halves truncated). A zoom code other than
// 1, 2 or 4 gives an empty picture.
MapPicture SizeMapPicture(int zoom, int rows, int cols, int areaWidth, int areaHeight);

// The cell size in pixels of a zoom code: 49 (code 1), 25 (code 2), 13 (code 4); 0 for any other.
int MapCellSize(int zoom);

// A pixel rectangle by its inclusive edges.
struct PixelBox {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool operator==(const PixelBox&) const = default;
    bool contains(int x, int y) const { return x >= Left && x <= Right && y >= Top && y <= Bottom; }
};

// The pixels of the cell at grid column `col`, row `row` of a level with this origin and cell
// size: its outline runs along the box's edges.
PixelBox MapCellBox(int originX, int originY, int cellSize, int col, int row);

// The selection frame around a cell: the band of 5 pixels (3 at zoom code 4) that lies around
// the cell's box, just outside it. Inside and outside of it are the frame's inner and outer boxes.
struct SelectionFrame {
    PixelBox Outer;
    PixelBox Inner; // the cell itself, left as it is
};
SelectionFrame MapSelectionFrame(const PixelBox& cell, int zoom);

} // namespace vesk
