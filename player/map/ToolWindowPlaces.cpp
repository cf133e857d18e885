#include "map/ToolWindowPlaces.h"

#include <algorithm>
#include <optional>

namespace vesk {

namespace {

using Places = std::vector<QPoint>;

// The largest width or height among the frames.
int largest(const std::vector<QSize>& frames, int (QSize::*side)() const) {
    int size = 0;
    for (const QSize& frame : frames)
        size = std::max(size, (frame.*side)());
    return size;
}

// The windows one after the other from `start`, one under the other or one beside the other;
// none unless all lie on the screen.
enum class Line { Column, Row };
std::optional<Places> inLine(const QRect& screen, const std::vector<QSize>& frames, QPoint start,
                             Line line) {
    Places places;
    QPoint at = start;
    for (const QSize& frame : frames) {
        const QRect placed(at, frame);
        if (!screen.contains(placed))
            return std::nullopt;
        places.push_back(at);
        if (line == Line::Column)
            at.ry() += frame.height() + ToolWindowGap;
        else
            at.rx() += frame.width() + ToolWindowGap;
    }
    return places;
}

// A row from `left`, moved left as far as the screen's right edge asks.
std::optional<Places> row(const QRect& screen, const std::vector<QSize>& frames, int left,
                          int top) {
    int width = -ToolWindowGap;
    for (const QSize& frame : frames)
        width += frame.width() + ToolWindowGap;
    const int x = std::max(screen.left(), std::min(left, screen.right() + 1 - width));
    return inLine(screen, frames, QPoint(x, top), Line::Row);
}

// Columns along the inside of the map's right edge, a new one to the left of the last each
// time the screen's bottom is reached; every window is then kept on the screen.
Places insideMap(const QRect& screen, const QRect& map, const std::vector<QSize>& frames) {
    const int width = largest(frames, &QSize::width);
    const int top = std::max(map.top(), screen.top()) + ToolWindowGap;
    int left = std::min(map.right(), screen.right()) + 1 - ToolWindowGap - width;
    int y = top;
    Places places;
    for (const QSize& frame : frames) {
        if (y != top && y + frame.height() > screen.bottom() + 1) {
            left -= width + ToolWindowGap;
            y = top;
        }
        QRect placed(QPoint(left, y), frame);
        placed.moveRight(std::min(placed.right(), screen.right()));
        placed.moveBottom(std::min(placed.bottom(), screen.bottom()));
        placed.moveLeft(std::max(placed.left(), screen.left()));
        placed.moveTop(std::max(placed.top(), screen.top()));
        places.push_back(placed.topLeft());
        y += frame.height() + ToolWindowGap;
    }
    return places;
}

} // namespace

std::vector<QPoint> ToolWindowPlaces(const QRect& screen, const QRect& mainWindow, const QRect& map,
                                     const std::vector<QSize>& frames) {
    const int top = std::max(map.top(), screen.top());
    const int below = mainWindow.bottom() + 1 + ToolWindowGap;
    const int above = mainWindow.top() - ToolWindowGap - largest(frames, &QSize::height);
    const std::optional<Places> choices[] = {
        inLine(screen, frames, QPoint(mainWindow.right() + 1 + ToolWindowGap, top), Line::Column),
        inLine(screen, frames,
               QPoint(mainWindow.left() - ToolWindowGap - largest(frames, &QSize::width), top),
               Line::Column),
        row(screen, frames, std::max(map.left(), screen.left()), below),
        row(screen, frames, std::max(map.left(), screen.left()), above),
    };
    for (const std::optional<Places>& places : choices)
        if (places)
            return *places;
    return insideMap(screen, map, frames);
}

} // namespace vesk
