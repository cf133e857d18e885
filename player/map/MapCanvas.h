#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QStaticText>
#include <QString>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace vesk {

// The fonts of the map's texts by size, with what has been measured and laid out in them, kept
// from one drawing to the next: the same few texts are written again and again.
class MapFonts {
public:
    // A font size in use, its metrics, and the widths and laid-out forms of its texts.
    struct SizedFont {
        int Points = 0;
        QFont Font;
        QFontMetrics Metrics;
        // Per text: its advance, and the box it may set pixels in (below).
        QHash<QString, std::pair<int, QRect>> Measures;
        QHash<QString, QStaticText> Texts;
    };

    // The font of a size in points.
    SizedFont& Font(int points);
    // Where a text written with its cell's top-left corner at (0, 0) may set pixels: its cell
    // (advance by height) and its glyphs' own bounds, which may reach beyond the cell.
    QRect Extent(SizedFont& font, const QString& text);
    // The advance of a text: how far the next text would start.
    int Width(SizedFont& font, const QString& text);
    const QStaticText& Text(SizedFont& font, const QString& text);

private:
    const std::pair<int, QRect>& measure(SizedFont& font, const QString& text);

    std::vector<std::unique_ptr<SizedFont>> fonts_;
};

// A painter on one map level's picture that keeps a pen, a brush and a font the way the map's
// drawing rules speak of them: each call draws with the state the calls before it left, so
// that, for instance, an exit stub takes the pen style the previous exit left behind. Nothing
// is antialiased, texts included, so every pixel carries exactly one of the level's colours.
class MapCanvas {
public:
    enum class PenStyle { Solid, Dotted, Clear };

    // Paints on `image`, which must not be null; the image and the fonts must outlive the
    // canvas.
    MapCanvas(QImage& image, MapFonts& fonts);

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
    MapFonts::SizedFont& font() { return fonts_.Font(FontPoints); }
    // Gives the painter the canvas's pen unless it has it already.
    void applyPen();
    // Writes a text in the font colour, the top of its cell at topLeft's row.
    void writeText(QPoint topLeft, const QString& text);

    QPainter painter_;
    MapFonts& fonts_;
    // What the painter's pen is: its colour and style; PenStyle::Clear also for none yet.
    QRgb painterPenColour_ = 0;
    PenStyle painterPen_ = PenStyle::Clear;
    bool painterHasPen_ = false;
};

// The pixel size of a font size in points on a 96-dpi screen, rounded (8 points: 11 pixels).
int MapFontPixels(int points);

} // namespace vesk
