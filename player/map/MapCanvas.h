#pragma once

#include <QColor>
#include <QFont>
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
class MapCanvas {
public:
    enum class PenStyle { Solid, Dotted, Clear };

    // Paints on `image`, which must not be null and must outlive the canvas.
    explicit MapCanvas(QImage& image);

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
    const QFont& font();
    void applyPen();

    QPainter painter_;
    QFont font_;
    int fontPointsOfFont_ = 0;
};

// The pixel size of a font size in points on a 96-dpi screen, rounded (8 points: 11 pixels).
int MapFontPixels(int points);

} // namespace vesk
