#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

namespace vesk {

// Where the Map page's floating windows open: one beside the other, each whole on the screen,
// none over another. They go, in this order of preference, in a column to the right of the
// main window, in a column to its left, in a row under it or in a row over it, wherever they
// all fit on the screen; failing that, in a column along the inside of the map's right edge,
// going on in further columns to its left where the screen is too low, so that the middle of
// the map (where the current room is shown) stays in sight as long as the screen allows.
//
// `screen` is the screen's available area, `mainWindow` the main window's frame and `map` the
// map's area, all in screen coordinates; `frames` are the windows' frame sizes. Answers the top
// left corner of each window's frame, in the order of `frames`.
std::vector<QPoint> ToolWindowPlaces(const QRect& screen, const QRect& mainWindow, const QRect& map,
                                     const std::vector<QSize>& frames);

// The space between two windows, and between a window and the main window.
inline constexpr int ToolWindowGap = 6;

} // namespace vesk
