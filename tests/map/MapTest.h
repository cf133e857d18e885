#pragma once

#include "FixtureGame.h"
#include "SharedState.h"
#include "game/MapSetUp.h"
#include "gamedb/Data.h"
#include "map/MapRenderer.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vesk {

// The colours of the tests, as pixels (0xAARRGGBB) of an RGB32 picture.
inline QRgb Pixel(TColor colour) {
    return qRgb(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>((colour >> 16) & 0xFF));
}
inline const QRgb DarkGreen = qRgb(0, 128, 0); // 32768
inline const QRgb Black = qRgb(0, 0, 0);
inline const QRgb White = qRgb(255, 255, 255);
inline const QRgb Navy = qRgb(0, 0, 128);       // 8388608
inline const QRgb Lime = qRgb(0, 255, 0);       // 65280
inline const QRgb Yellow = qRgb(255, 255, 0);   // 65535
inline const QRgb Grey = qRgb(128, 128, 128);   // 8421504
inline const QRgb Silver = qRgb(192, 192, 192); // 12632256

// The cell sizes by zoom code, as the map's rules give them.
inline int CellSize(int zoom) {
    return zoom == 1 ? 49 : zoom == 2 ? 25 : 13;
}

// The one-way triangles (offsets from the centre of the neighbouring cell), per compass
// direction 1 to 8.
inline const std::array<std::array<QPoint, 3>, 8> OneWayTriangles = {{
    {{{0, -4}, {-3, 3}, {3, 3}}},
    {{{5, -5}, {-4, 0}, {0, 4}}},
    {{{5, 0}, {-2, -3}, {-2, 3}}},
    {{{5, 5}, {-4, 0}, {0, -4}}},
    {{{-3, -3}, {3, -3}, {0, 4}}},
    {{{-5, 5}, {0, -4}, {4, 0}}},
    {{{-5, 0}, {2, -3}, {2, 3}}},
    {{{-5, -5}, {0, 4}, {4, 0}}},
}};

// The font of the cell texts (8 points: 11 pixels) and of the small letters (7 points: 9).
inline QFont MapFont(int pixels) {
    QFont font;
    font.setFamilies({"Times New Roman", "Liberation Serif", "Tinos"});
    font.setPixelSize(pixels);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// Where a text written with its cell's top-left corner at `topLeft` may set pixels: its cell
// (advance by height) and its glyphs' own bounds, which may reach a pixel beyond the advance.
inline QRect TextArea(const QFont& font, QPoint topLeft, const QString& text) {
    const QFontMetrics metrics(font);
    const QRect cell(topLeft, QSize(metrics.horizontalAdvance(text), metrics.height()));
    return cell | metrics.boundingRect(text).translated(topLeft + QPoint(0, metrics.ascent()));
}

// The pixels a line from `from` towards `to` sets, its end pixel left out (straight or 45
// degrees only).
std::vector<QPoint> LinePixels(QPoint from, QPoint to);

// The fixture map opened through the data module, its colours loaded, every level at zoom
// code 1, with a renderer on it.
class MapTest : public ::testing::Test {
protected:
    void SetUp() override;

    // Sets a level's zoom and sizes its picture for a scroll area of this size; the default is
    // smaller than every level, so the origin is 0 (zoom codes 1 and 2) or the map's size
    // (zoom code 4).
    void size(int level, int zoom, QSize area = {100, 100});
    // The picture of a level.
    const QImage& image(int level) const { return renderer.LevelImage(level); }
    QRgb at(int level, QPoint point) const { return image(level).pixel(point); }
    // The top-left pixel of a room's cell on its level.
    QPoint cellCorner(int level, int col, int row) const;
    // Leaves the hub (room 3) with one exit only, or with none.
    void keepOnlyHubExit(int direction, int type, int vis, int status);
    void removeHubExits();
    // Clears level 1 and draws the hub alone.
    void drawHubAlone();

    fixture::FixtureGame game{{"map.sql"}};
    TSKELDM dm;
    SharedState state;
    MapRenderer renderer{state, dm};
};

} // namespace vesk
