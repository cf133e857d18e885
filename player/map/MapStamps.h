#pragma once

#include "map/MapFonts.h"

#include <QColor>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

class QPainter;

namespace vesk {

// The box whose corner pixels are `a` and `b`, in whichever order they come.
inline QRect MapPixelBox(QPoint a, QPoint b) {
    return {QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
            QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y()))};
}

// What a pixel of a stamp is painted in: the pen (for a text, the font colour) or the brush.
enum class MapInk : std::uint8_t { Pen, Brush };

// A shape as the pixels it sets: runs along rows, each of one ink, placed relative to the point
// the shape is drawn at.
struct MapStamp {
    struct Run {
        int Y;
        int Left;  // the first pixel of the run
        int Right; // the last pixel of the run
        MapInk Ink;
    };
    std::vector<Run> Runs;
    // False where the pixels could not be read back as one ink (a text the font engine blended
    // after all): such a shape is painted each time instead.
    bool Exact = true;
};

// A text in one of the map's fonts: its advance, where it may set pixels (relative to its
// cell's top-left corner) and its pixels.
struct MapText {
    int Advance = 0;
    QRect Extent;
    MapStamp Stamp;
};

// The shapes of the map's drawing worked out once, as the pixels they set, and kept: the few
// symbols, lines, outlines and texts of a map recur thousands of times in a level, and placing
// a stamp is writing a few runs of pixels. Lines, outlines and texts are what a painter with
// the map's pen and font sets for them on a picture of their own; polygons follow their rule
// below. A stamp answered stays valid until the next call.
class MapStamps {
public:
    MapFonts Fonts;

    // A convex polygon with these vertices, placed by its first one: each pixel by where its
    // point lies, on an edge (vertices included) the pen, inside the brush. The same shape
    // anywhere is one stamp.
    const MapStamp& Polygon(std::span<const QPoint> vertices);
    // A line of a cosmetic one-pixel pen, solid or dotted, from (0, 0) to `to` with both end
    // pixels set.
    const MapStamp& Line(QPoint to, bool dotted);
    // The dotted outline of a rectangle `size` wide and high with its top-left pixel at (0, 0).
    const MapStamp& DottedOutline(QSize size);
    // A text in the map's font of `points`, its cell's top-left corner at (0, 0). Asking for
    // the text asked for last is answered at once.
    const MapText& Text(int points, const QString& text);

    // Sets up a painter on a level picture as the map paints: nothing antialiased, texts
    // included, and nothing under dotted pens and texts.
    static void SetUpPainter(QPainter& painter);
    // A cosmetic pen of one pixel in `colour` that sets both end pixels of a line.
    static QPen MapPen(const QColor& colour, bool dotted);

private:
    // What a painter sets when `paint` draws with the stamp's origin at the point it is given;
    // `box` (relative to the origin) holds every pixel it may set.
    static MapStamp traced(QRect box, const std::function<void(QPainter&, QPoint)>& paint);

    std::map<std::vector<std::pair<int, int>>, MapStamp> polygons_;
    std::map<std::tuple<int, int, bool>, MapStamp> lines_;
    std::map<std::pair<int, int>, MapStamp> outlines_;
    // Texts are short, so a plain hash over their characters does.
    struct TextHash {
        std::size_t operator()(const QString& text) const noexcept;
    };
    std::map<int, std::unordered_map<QString, MapText, TextHash>> texts_; // by font size
    // The text answered last.
    const MapText* lastText_ = nullptr;
    int lastPoints_ = 0;
    QString lastString_;
};

} // namespace vesk
