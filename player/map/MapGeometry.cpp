#include "map/MapGeometry.h"

#include "SharedState.h"

namespace vesk {

namespace {

// One direction of the picture: the picture's extent and the origin of the map on it.
struct Extent {
    int Size = 0;
    int Origin = 0;
};

// Zoom codes 1 and 2: a map narrower than the area is centred and the picture fills the area.
Extent fitPlain(int mapSize, int available) {
    if (mapSize < available)
        return {available, (available - mapSize) / 2};
    return {mapSize, 0};
}

// Zoom code 4: the picture is three maps wide with the map in the middle; one narrower than
// the area grows to fill it and keeps the map centred.
Extent fitFramed(int mapSize, int available) {
    const int picture = 3 * mapSize;
    if (picture > available)
        return {picture, mapSize};
    return {available, mapSize + (available - picture) / 2};
}

} // namespace

int MapCellSize(int zoom) {
    if (zoom < 1 || zoom >= static_cast<int>(SharedState::CellWidths.size()))
        return 0;
    return SharedState::CellWidths[static_cast<std::size_t>(zoom)];
}

MapPicture SizeMapPicture(int zoom, int rows, int cols, int areaWidth, int areaHeight) {
    const int cell = MapCellSize(zoom);
    if (cell == 0)
        return {};
    const int mapWidth = cols * cell;
    const int mapHeight = rows * cell;
    const bool framed = zoom == 4;
    const int pictureWidth = framed ? 3 * mapWidth : mapWidth;
    const int pictureHeight = framed ? 3 * mapHeight : mapHeight;

    int availableWidth = areaWidth - 4;
    int availableHeight = areaHeight - 4;
    if (zoom != 1) {
        // Room for the scroll bars the picture will need.
        if (pictureHeight > availableHeight)
            availableWidth -= 16;
        if (pictureWidth > availableWidth)
            availableHeight -= 16;
    }

    const Extent across =
        framed ? fitFramed(mapWidth, availableWidth) : fitPlain(mapWidth, availableWidth);
    const Extent down =
        framed ? fitFramed(mapHeight, availableHeight) : fitPlain(mapHeight, availableHeight);
    return {across.Size, down.Size, across.Origin, down.Origin};
}

PixelBox MapCellBox(int originX, int originY, int cellSize, int col, int row) {
    const int left = originX + col * cellSize;
    const int top = originY + row * cellSize;
    return {left, top, left + cellSize - 1, top + cellSize - 1};
}

SelectionFrame MapSelectionFrame(const PixelBox& cell, int zoom) {
    const int width = zoom == 4 ? 3 : 5;
    return {{cell.Left - width, cell.Top - width, cell.Right + width, cell.Bottom + width}, cell};
}

} // namespace vesk
