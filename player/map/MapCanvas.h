#pragma once

#include "map/MapStamps.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QString>
#include <optional>
#include <span>

namespace vesk {

// A painter on one map level's picture that keeps a pen, a brush and a font the way the map's
// drawing rules speak of them: each call draws with the state the calls before it left, so
// that, for instance, an exit stub takes the pen style the previous exit left behind. Nothing
// is antialiased, texts included, so every pixel carries exactly one of the level's colours.
//
// Shapes are written straight into the picture's pixels, from the stamps worked out once for
// each shape; only what a stamp cannot stand for (a dotted or slanted line that leaves the
// picture, a text the font engine blends) goes through a painter, opened at its first use.
class MapCanvas {
public:
    enum class PenStyle { Solid, Dotted, Clear };

    // Paints on `image`, which must be an RGB32 picture; the image and the stamps must outlive
    // the canvas.
    MapCanvas(QImage& image, MapStamps& stamps);
    // Finishes what is still owed to the picture.
    ~MapCanvas();
    MapCanvas(const MapCanvas&) = delete;
    MapCanvas& operator=(const MapCanvas&) = delete;

    QColor PenColour = Qt::black;
    PenStyle Pen = PenStyle::Solid;
    QColor BrushColour = Qt::white;
    bool BrushSolid = true; // false: the brush is clear
    QColor FontColour = Qt::black;
    int FontPoints = 8; // the size of the font in points of a 96-dpi screen

    // The rectangle with corners (x1, y1) and (x2, y2): its outline in the pen runs along
    // x1 .. x2 - 1 and y1 .. y2 - 1, the brush fills all of it under the outline.
    void Rectangle(int x1, int y1, int x2, int y2);
    // A line from `from` up to `to`, the end pixel itself not set. Lines run straight or at
    // 45 degrees; one of no length sets nothing.
    void Line(QPoint from, QPoint to);
    // A convex polygon: the pixels on its edges (vertices included) in the pen colour, those
    // inside in the brush.
    void Polygon(std::span<const QPoint> vertices);
    // Writes a text whose cell has its top-left corner at `topLeft`; a solid brush fills the
    // text's cell first.
    void TextOut(QPoint topLeft, const QString& text);
    // Writes a text like TextOut, transparently, setting no pixel outside `clip`.
    void TextRect(const QRect& clip, QPoint topLeft, const QString& text);
    // The width and the height of a text in the current font.
    int TextWidth(const QString& text);
    int TextHeight();

private:
    MapFonts::SizedFont& font() { return stamps_.Fonts.Font(FontPoints); }
    // Whether painting a rectangle in the current pen and brush turns the whole picture into
    // the brush colour.
    bool coversPicture(const QRect& box) const;
    // Fills the rows of the picture up to `bottom` that a whole-picture fill still owes.
    void fillOwedRows(int bottom) {
        if (owedFrom_ <= bottom)
            fillOwedRowsNow(bottom);
    }
    void fillOwedRowsNow(int bottom);
    // Fills the rows top to bottom from `left` on, `width` pixels of each, in one colour.
    void fillRows(int top, int bottom, int left, int width, QRgb colour);
    // Fills a box of the picture (clipped to it) in one colour.
    void fill(const QRect& box, QRgb colour);
    // Writes a stamp placed at `at`, its pen pixels in `pen` and its brush pixels in `brush`
    // (none: left as they are), setting no pixel outside `clip`.
    void place(const MapStamp& stamp, QPoint at, QRgb pen, std::optional<QRgb> brush,
               const QRect& clip);
    // Writes a text in the font colour, the top of its cell at topLeft's row, setting no pixel
    // outside `clip`.
    void writeText(QPoint topLeft, const QString& text, const QRect& clip);
    // The painter on the picture (opened at the first call), for drawing that sets no pixel
    // below row `bottom`.
    QPainter& painter(int bottom);
    // Gives the painter the canvas's pen unless it has it already.
    void applyPen(QPainter& painter);

    QImage& image_;
    MapStamps& stamps_;
    QRgb* pixels_;
    qsizetype pixelsPerLine_;
    QRect bounds_;
    // A fill of the whole picture is made row by row just ahead of the first drawing that
    // reaches each row, so that the rows are still at hand when the rooms are drawn on them:
    // the rows from owedFrom_ on still owe owedColour_.
    int owedFrom_;
    QRgb owedColour_ = 0;
    std::optional<QPainter> painter_;
    // What the painter's pen is: its colour and style; PenStyle::Clear also for none yet.
    QRgb painterPenColour_ = 0;
    PenStyle painterPen_ = PenStyle::Clear;
    bool painterHasPen_ = false;
};

} // namespace vesk
