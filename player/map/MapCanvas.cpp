#include "map/MapCanvas.h"

#include <QFontMetrics>
#include <QPen>
#include <algorithm>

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

MapFonts::SizedFont& MapFonts::Font(int points) {
    for (const auto& sized : fonts_)
        if (sized->Points == points)
            return *sized;
    QFont font;
    font.setFamilies(mapFontFamilies);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setPixelSize(MapFontPixels(points));
    fonts_.push_back(
        std::make_unique<SizedFont>(SizedFont{points, font, QFontMetrics(font), {}, {}}));
    return *fonts_.back();
}

// A game has a few hundred texts at most; should one have far more, the oldest are dropped
// wholesale rather than kept for ever.
constexpr qsizetype keptTexts = 4096;

const std::pair<int, QRect>& MapFonts::measure(SizedFont& font, const QString& text) {
    const auto known = font.Measures.constFind(text);
    if (known != font.Measures.constEnd())
        return *known;
    if (font.Measures.size() >= keptTexts)
        font.Measures.clear();
    const int advance = font.Metrics.horizontalAdvance(text);
    const QRect cell(0, 0, advance, font.Metrics.height());
    const QRect extent =
        cell | font.Metrics.boundingRect(text).translated(0, font.Metrics.ascent());
    return *font.Measures.insert(text, {advance, extent});
}

QRect MapFonts::Extent(SizedFont& font, const QString& text) {
    return measure(font, text).second;
}

int MapFonts::Width(SizedFont& font, const QString& text) {
    return measure(font, text).first;
}

const QStaticText& MapFonts::Text(SizedFont& font, const QString& text) {
    auto known = font.Texts.find(text);
    if (known != font.Texts.end())
        return *known;
    if (font.Texts.size() >= keptTexts)
        font.Texts.clear();
    QStaticText laidOut(text);
    laidOut.setTextFormat(Qt::PlainText);
    laidOut.prepare(QTransform(), font.Font);
    return *font.Texts.insert(text, laidOut);
}

MapCanvas::MapCanvas(QImage& image, MapFonts& fonts) : painter_(&image), fonts_(fonts) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, false);
    painter_.setBackgroundMode(Qt::TransparentMode);
    painter_.setBrush(Qt::NoBrush); // shapes are filled with fillRect
}

void MapCanvas::applyPen() {
    if (painterHasPen_ && painterPen_ == Pen &&
        (Pen == PenStyle::Clear || painterPenColour_ == PenColour.rgb()))
        return;
    painterHasPen_ = true;
    painterPen_ = Pen;
    painterPenColour_ = PenColour.rgb();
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
    if (Pen == PenStyle::Solid) {
        // The outline's four sides; rectangles fill far faster than the pen strokes.
        painter_.fillRect(QRect(x1, y1, x2 - x1, 1), PenColour);
        painter_.fillRect(QRect(x1, y2 - 1, x2 - x1, 1), PenColour);
        painter_.fillRect(QRect(x1, y1, 1, y2 - y1), PenColour);
        painter_.fillRect(QRect(x2 - 1, y1, 1, y2 - y1), PenColour);
        return;
    }
    applyPen();
    painter_.drawRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
}

void MapCanvas::Line(QPoint from, QPoint to) {
    const int dx = to.x() - from.x();
    const int dy = to.y() - from.y();
    if (dx == 0 && dy == 0)
        return;
    const QPoint last(to.x() - sign(dx), to.y() - sign(dy));
    if (Pen == PenStyle::Solid && (dx == 0 || dy == 0)) {
        painter_.fillRect(QRect(QPoint(std::min(from.x(), last.x()), std::min(from.y(), last.y())),
                                QPoint(std::max(from.x(), last.x()), std::max(from.y(), last.y()))),
                          PenColour);
        return;
    }
    applyPen();
    painter_.drawLine(from, last);
}

void MapCanvas::Polygon(std::span<const QPoint> vertices) {
    if (vertices.size() < 3)
        return;
    QRect bounds(vertices.front(), vertices.front());
    for (QPoint vertex : vertices)
        bounds |= QRect(vertex, vertex);
    // Each pixel by where its point lies: on an edge it takes the pen, inside the brush;
    // pixels of one colour side by side are painted together.
    const auto side = [](QPoint a, QPoint b, QPoint p) {
        return (b.x() - a.x()) * (p.y() - a.y()) - (b.y() - a.y()) * (p.x() - a.x());
    };
    const auto colourAt = [&](int x, int y) -> const QColor* {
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
            return nullptr;
        if (onEdge)
            return &PenColour;
        return BrushSolid ? &BrushColour : nullptr;
    };
    for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
        int runStart = bounds.left();
        const QColor* runColour = nullptr;
        for (int x = bounds.left(); x <= bounds.right() + 1; ++x) {
            const QColor* colour = x <= bounds.right() ? colourAt(x, y) : nullptr;
            const bool same =
                colour == runColour || (colour && runColour && colour->rgb() == runColour->rgb());
            if (same)
                continue;
            if (runColour)
                painter_.fillRect(runStart, y, x - runStart, 1, *runColour);
            runStart = x;
            runColour = colour;
        }
    }
}

void MapCanvas::TextOut(QPoint topLeft, const QString& text) {
    if (BrushSolid)
        painter_.fillRect(QRect(topLeft, QSize(TextWidth(text), TextHeight())), BrushColour);
    writeText(topLeft, text);
}

void MapCanvas::TextRect(const QRect& clip, QPoint topLeft, const QString& text) {
    if (clip.isEmpty())
        return;
    if (clip.contains(fonts_.Extent(font(), text).translated(topLeft))) {
        writeText(topLeft, text); // nothing to clip
        return;
    }
    painter_.setClipRect(clip);
    writeText(topLeft, text);
    painter_.setClipping(false);
}

void MapCanvas::writeText(QPoint topLeft, const QString& text) {
    MapFonts::SizedFont& sized = font();
    painter_.setFont(sized.Font);
    painter_.setPen(FontColour);
    painterHasPen_ = false;
    painter_.drawStaticText(topLeft, fonts_.Text(sized, text));
}

int MapCanvas::TextWidth(const QString& text) {
    return fonts_.Width(font(), text);
}

int MapCanvas::TextHeight() {
    return font().Metrics.height();
}

} // namespace vesk
