#include "map/MapCanvas.h"

#include <QFontMetrics>
#include <QPen>
#include <cstdlib>

namespace vesk {

namespace {

// The font of the map's texts; where it is not installed, its metric stand-in.
const QStringList mapFontFamilies = {"Times New Roman", "Liberation Serif", "Tinos"};

int sign(int value) {
    return (value > 0) - (value < 0);
}

} // namespace

int MapFontPixels(int points) {
    return (points * 96 + 36) / 72;
}

MapCanvas::MapCanvas(QImage& image) : painter_(&image) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, false);
    painter_.setBackgroundMode(Qt::TransparentMode);
    font_.setFamilies(mapFontFamilies);
    font_.setStyleStrategy(QFont::NoAntialias);
}

const QFont& MapCanvas::font() {
    if (fontPointsOfFont_ != FontPoints) {
        font_.setPixelSize(MapFontPixels(FontPoints));
        fontPointsOfFont_ = FontPoints;
    }
    return font_;
}

void MapCanvas::applyPen() {
    if (Pen == PenStyle::Clear) {
        painter_.setPen(Qt::NoPen);
        return;
    }
    // A cosmetic pen of one pixel that sets both end pixels; Line() leaves the last one out.
    QPen pen(PenColour, 1, Pen == PenStyle::Dotted ? Qt::DotLine : Qt::SolidLine, Qt::SquareCap);
    pen.setCosmetic(true);
    painter_.setPen(pen);
}

void MapCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1)
        return;
    if (BrushSolid)
        painter_.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), BrushColour);
    applyPen();
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
}

void MapCanvas::Line(QPoint from, QPoint to) {
    const int dx = to.x() - from.x();
    const int dy = to.y() - from.y();
    if (dx == 0 && dy == 0)
        return;
    applyPen();
    painter_.drawLine(from, QPoint(to.x() - sign(dx), to.y() - sign(dy)));
}

void MapCanvas::Polygon(std::span<const QPoint> vertices) {
    if (vertices.size() < 3)
        return;
    QRect bounds(vertices.front(), vertices.front());
    for (QPoint vertex : vertices)
        bounds |= QRect(vertex, vertex);
    // Each pixel by where its point lies: on an edge it takes the pen, inside the brush.
    const auto side = [](QPoint a, QPoint b, QPoint p) {
        return (b.x() - a.x()) * (p.y() - a.y()) - (b.y() - a.y()) * (p.x() - a.x());
    };
    for (int y = bounds.top(); y <= bounds.bottom(); ++y)
        for (int x = bounds.left(); x <= bounds.right(); ++x) {
            bool below = false;
            bool above = false;
            bool onEdge = false;
            for (std::size_t i = 0; i < vertices.size(); ++i) {
                const int s = side(vertices[i], vertices[(i + 1) % vertices.size()], {x, y});
                below |= s < 0;
                above |= s > 0;
                onEdge |= s == 0;
            }
            if (below && above)
                continue; // outside
            if (onEdge)
                painter_.fillRect(x, y, 1, 1, PenColour);
            else if (BrushSolid)
                painter_.fillRect(x, y, 1, 1, BrushColour);
        }
}

void MapCanvas::TextOut(QPoint topLeft, const QString& text) {
    if (BrushSolid)
        painter_.fillRect(QRect(topLeft, QSize(TextWidth(text), TextHeight())), BrushColour);
    painter_.setFont(font());
    painter_.setPen(FontColour);
    painter_.drawText(QRect(topLeft, QSize(1 << 14, 1 << 14)), Qt::AlignLeft | Qt::AlignTop, text);
}

void MapCanvas::TextRect(const QRect& clip, QPoint topLeft, const QString& text) {
    if (clip.isEmpty())
        return;
    painter_.save();
    painter_.setClipRect(clip);
    painter_.setFont(font());
    painter_.setPen(FontColour);
    painter_.drawText(QRect(topLeft, QSize(1 << 14, 1 << 14)), Qt::AlignLeft | Qt::AlignTop, text);
    painter_.restore();
}

int MapCanvas::TextWidth(const QString& text) {
    return QFontMetrics(font()).horizontalAdvance(text);
}

int MapCanvas::TextHeight() {
    return QFontMetrics(font()).height();
}

} // namespace vesk
