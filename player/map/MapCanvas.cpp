#include "map/MapCanvas.h"

#include <QPen>
#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace vesk {

namespace {

int sign(int value) {
    return (value > 0) - (value < 0);
}

// Whether a line's steps are all alike: straight along a row or a column, or at 45 degrees.
bool isRegular(int dx, int dy) {
    return dx == 0 || dy == 0 || std::abs(dx) == std::abs(dy);
}

// Fills `count` pixels from `at` on in one colour: a few pixel by pixel, then the filled part
// copied onto the rest, doubling it each time, as copying runs in wide steps.
void fillPixels(QRgb* at, std::size_t count, QRgb colour) {
    constexpr std::size_t single = 16;
    std::size_t done = std::min(count, single);
    std::fill_n(at, done, colour);
    while (done < count) {
        const std::size_t more = std::min(done, count - done);
        std::memcpy(at + done, at, more * sizeof(QRgb));
        done += more;
    }
}

// Rows owed by a whole-picture fill are filled at least this many at a time.
constexpr int owedRowsAtOnce = 32;

// How far beyond the box of its end points a one-pixel stroke may set pixels, at most.
constexpr int strokeMargin = 2;

} // namespace

MapCanvas::MapCanvas(QImage& image, MapStamps& stamps)
    : image_(image), stamps_(stamps), pixels_(reinterpret_cast<QRgb*>(image.bits())),
      pixelsPerLine_(image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb))),
      bounds_(image.rect()), owedFrom_(image.height()) {
    Q_ASSERT(image.format() == QImage::Format_RGB32);
}

MapCanvas::~MapCanvas() {
    fillOwedRows(bounds_.bottom());
}

QPainter& MapCanvas::painter(int bottom) {
    fillOwedRows(bottom);
    if (!painter_) {
        painter_.emplace(&image_);
        MapStamps::SetUpPainter(*painter_);
    }
    return *painter_;
}

void MapCanvas::applyPen(QPainter& painter) {
    if (painterHasPen_ && painterPen_ == Pen &&
        (Pen == PenStyle::Clear || painterPenColour_ == PenColour.rgb()))
        return;
    painterHasPen_ = true;
    painterPen_ = Pen;
    painterPenColour_ = PenColour.rgb();
    if (Pen == PenStyle::Clear)
        painter.setPen(Qt::NoPen);
    else
        painter.setPen(MapStamps::MapPen(PenColour, Pen == PenStyle::Dotted));
}

void MapCanvas::fillRows(int top, int bottom, int left, int width, QRgb colour) {
    // The first row filled, the others copied from it.
    QRgb* const first = pixels_ + top * pixelsPerLine_ + left;
    fillPixels(first, static_cast<std::size_t>(width), colour);
    const std::size_t bytes = static_cast<std::size_t>(width) * sizeof(QRgb);
    for (int y = top + 1; y <= bottom; ++y)
        std::memcpy(pixels_ + y * pixelsPerLine_ + left, first, bytes);
}

void MapCanvas::fillOwedRowsNow(int bottom) {
    const int last = std::min(std::max(bottom, owedFrom_ + owedRowsAtOnce - 1), bounds_.bottom());
    if (owedFrom_ <= last)
        fillRows(owedFrom_, last, 0, bounds_.width(), owedColour_);
    owedFrom_ = last + 1;
}

bool MapCanvas::coversPicture(const QRect& box) const {
    if (!BrushSolid || !box.contains(bounds_))
        return false;
    // The outline either leaves the picture, or is invisible, or is the brush's colour.
    return Pen == PenStyle::Clear || PenColour.rgb() == BrushColour.rgb() ||
           box.adjusted(1, 1, -1, -1).contains(bounds_);
}

void MapCanvas::fill(const QRect& box, QRgb colour) {
    const QRect inside = box & bounds_;
    if (inside.isEmpty())
        return;
    fillOwedRows(inside.bottom());
    fillRows(inside.top(), inside.bottom(), inside.left(), inside.width(), colour);
}

void MapCanvas::place(const MapStamp& stamp, QPoint at, QRgb pen, std::optional<QRgb> brush,
                      const QRect& clip) {
    const QRect inside = clip & bounds_;
    for (const MapStamp::Run& run : stamp.Runs) {
        const int y = at.y() + run.Y;
        if (y < inside.top() || y > inside.bottom())
            continue;
        fillOwedRows(y);
        if (run.Ink == MapInk::Brush && !brush)
            continue;
        const int left = std::max(at.x() + run.Left, inside.left());
        const int right = std::min(at.x() + run.Right, inside.right());
        if (left <= right)
            std::fill_n(pixels_ + y * pixelsPerLine_ + left, right - left + 1,
                        run.Ink == MapInk::Pen ? pen : *brush);
    }
}

void MapCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1)
        return;
    const QRect box(x1, y1, x2 - x1, y2 - y1);
    if (coversPicture(box)) {
        owedFrom_ = bounds_.top();
        owedColour_ = BrushColour.rgb();
        return;
    }
    if (BrushSolid)
        fill(box, BrushColour.rgb());
    if (Pen == PenStyle::Solid) {
        const QRgb pen = PenColour.rgb();
        fill(QRect(x1, y1, box.width(), 1), pen);
        fill(QRect(x1, y2 - 1, box.width(), 1), pen);
        fill(QRect(x1, y1, 1, box.height()), pen);
        fill(QRect(x2 - 1, y1, 1, box.height()), pen);
        return;
    }
    if (Pen != PenStyle::Dotted)
        return;
    // The dotted pen's pattern as the painter lays it along an outline that it need not clip;
    // a clipped one may start its pattern elsewhere, so the painter draws it.
    if (bounds_.contains(box)) {
        if (const MapStamp& stamp = stamps_.DottedOutline(box.size()); stamp.Exact) {
            place(stamp, box.topLeft(), PenColour.rgb(), std::nullopt, bounds_);
            return;
        }
    }
    QPainter& on = painter(box.bottom() + strokeMargin);
    applyPen(on);
    on.drawRect(x1, y1, box.width() - 1, box.height() - 1);
}

void MapCanvas::Line(QPoint from, QPoint to) {
    const int dx = to.x() - from.x();
    const int dy = to.y() - from.y();
    if ((dx == 0 && dy == 0) || Pen == PenStyle::Clear)
        return;
    const QPoint last(to.x() - sign(dx), to.y() - sign(dy));
    const QRect box = MapPixelBox(from, last);
    if (Pen == PenStyle::Solid && (dx == 0 || dy == 0)) {
        fill(box, PenColour.rgb());
        return;
    }
    if (!bounds_.intersects(box))
        return; // wholly outside the picture
    if (isRegular(dx, dy) && bounds_.contains(box)) {
        if (const MapStamp& stamp = stamps_.Line(last - from, Pen == PenStyle::Dotted);
            stamp.Exact) {
            place(stamp, from, PenColour.rgb(), std::nullopt, bounds_);
            return;
        }
    }
    QPainter& on = painter(box.bottom() + strokeMargin);
    applyPen(on);
    on.drawLine(from, last);
}

void MapCanvas::Polygon(std::span<const QPoint> vertices) {
    if (vertices.size() < 3)
        return;
    const std::optional<QRgb> brush =
        BrushSolid ? std::optional<QRgb>(BrushColour.rgb()) : std::nullopt;
    place(stamps_.Polygon(vertices), vertices.front(), PenColour.rgb(), brush, bounds_);
}

void MapCanvas::TextOut(QPoint topLeft, const QString& text) {
    if (BrushSolid)
        fill(QRect(topLeft, QSize(TextWidth(text), TextHeight())), BrushColour.rgb());
    writeText(topLeft, text, bounds_);
}

void MapCanvas::TextRect(const QRect& clip, QPoint topLeft, const QString& text) {
    if (!clip.isEmpty())
        writeText(topLeft, text, clip);
}

void MapCanvas::writeText(QPoint topLeft, const QString& text, const QRect& clip) {
    const MapText& known = stamps_.Text(FontPoints, text);
    if (known.Stamp.Exact) {
        place(known.Stamp, topLeft, FontColour.rgb(), std::nullopt, clip);
        return;
    }
    const QRect extent = known.Extent.translated(topLeft);
    MapFonts::SizedFont& sized = font();
    // A text that could not be stamped may set pixels anywhere.
    QPainter& on = painter(bounds_.bottom());
    const bool clipped = !clip.contains(extent);
    if (clipped)
        on.setClipRect(clip);
    on.setFont(sized.Font);
    on.setPen(FontColour);
    painterHasPen_ = false;
    on.drawStaticText(topLeft, stamps_.Fonts.Text(sized, text));
    if (clipped)
        on.setClipping(false);
}

int MapCanvas::TextWidth(const QString& text) {
    return stamps_.Text(FontPoints, text).Advance;
}

int MapCanvas::TextHeight() {
    return font().Metrics.height();
}

} // namespace vesk
