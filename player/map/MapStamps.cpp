/*
 * Turns map shapes and texts into MapStamps, which are rows of pixel runs that MapCanvas can copy.
 * Lines, dotted outlines and texts are painted in ink on a blank scratch image with an aliased
 * painter, and every non-blank pixel is recorded. Polygons are filled by an edge-sign test
 * instead. Each kind has its own cache keyed by geometry (polygon vertices relative to the first,
 * line end and dot flag, outline size, text per point size), and a cache is emptied wholesale when
 * it reaches its limit. Text also remembers the last lookup, so repeated requests skip hashing.
 */
#include "map/MapStamps.h"

#include <QImage>
#include <QPainter>

namespace vesk {

namespace {

// Shapes kept per kind; a map uses a few dozen, so the cache is emptied wholesale should one
// ever hold more.
constexpr std::size_t keptShapes = 1024;

// The colours of a traced picture: untouched, and painted.
const QRgb blank = qRgb(0, 0, 0);
// Any pixel other than blank counts as painted. Only pure ink keeps a stamp Exact.
const QRgb ink = qRgb(255, 255, 255);

// Clearing destroys the stored stamps, so references handed out earlier from that cache no longer
// refer to them.
template <typename Cache> void makeRoom(Cache& cache, std::size_t kept) {
    if (cache.size() >= kept)
        cache.clear();
}

// Adds a pixel to the stamp's runs: it joins the run it follows on its row in the same ink.
void addPixel(MapStamp& stamp, int x, int y, MapInk colour) {
    // Pixels arrive row by row, left to right. A pixel extends the last run only when it is
    // directly to the right in the same ink: (3,5), (4,5), (6,5) give runs 3..4 and 6..6.
    if (!stamp.Runs.empty()) {
        MapStamp::Run& last = stamp.Runs.back();
        if (last.Y == y && last.Right == x - 1 && last.Ink == colour) {
            last.Right = x;
            return;
        }
    }
    stamp.Runs.push_back({y, x, x, colour});
}

} // namespace

void MapStamps::SetUpPainter(QPainter& painter) {
    // Without antialiasing every pixel is either ink or blank, which is what the Exact check
    // relies on.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setBrush(Qt::NoBrush);
}

QPen MapStamps::MapPen(const QColor& colour, bool dotted) {
    QPen pen(colour, 1, dotted ? Qt::DotLine : Qt::SolidLine, Qt::SquareCap);
    // A cosmetic pen stays 1 pixel wide under any transform.
    pen.setCosmetic(true);
    return pen;
}

MapStamp MapStamps::traced(QRect box, const std::function<void(QPainter&, QPoint)>& paint) {
    // A margin around the box shows whether the painter set pixels beyond it.
    constexpr int margin = 2;
    // Pixels in the scratch image's outermost row or column lie two pixels beyond the box and mark
    // the stamp as not Exact.
    const QRect area = box.adjusted(-margin, -margin, margin, margin);
    QImage scratch(area.size(), QImage::Format_RGB32);
    scratch.fill(blank);
    {
        QPainter painter(&scratch);
        SetUpPainter(painter);
        // The origin shifts box coordinates into the scratch image: a box at (0,0) with margin 2
        // is painted at (2,2).
        paint(painter, -area.topLeft());
    }
    MapStamp stamp;
    for (int y = 0; y < scratch.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        for (int x = 0; x < scratch.width(); ++x) {
            if (row[x] == blank)
                continue;
            const bool onBorder =
                x == 0 || y == 0 || x == scratch.width() - 1 || y == scratch.height() - 1;
            if (row[x] != ink || onBorder)
                stamp.Exact = false;
            // Runs are recorded back in box coordinates: scratch x = 2 becomes stamp x = 0.
            addPixel(stamp, x + area.left(), y + area.top(), MapInk::Pen);
        }
    }
    return stamp;
}

const MapStamp& MapStamps::Polygon(std::span<const QPoint> vertices) {
    std::vector<std::pair<int, int>> key;
    std::vector<QPoint> relative;
    for (QPoint vertex : vertices) {
        // The key and the stamp are relative to the first vertex, so one shape at different places
        // shares one stamp.
        relative.push_back(vertex - vertices.front());
        key.emplace_back(relative.back().x(), relative.back().y());
    }
    if (const auto known = polygons_.find(key); known != polygons_.end())
        return known->second;
    makeRoom(polygons_, keptShapes);

    MapStamp stamp;
    // Fewer than three vertices give an empty stamp, which is cached like any other.
    if (relative.size() >= 3) {
        QRect bounds(relative.front(), relative.front());
        for (QPoint vertex : relative)
            bounds |= QRect(vertex, vertex);
        // Which side of the edge from a to b the point p lies on: 0 on the edge's line.
        const auto side = [](QPoint a, QPoint b, QPoint p) {
            // The cross product of the edge and the point, whose sign tells the side.
            return (b.x() - a.x()) * (p.y() - a.y()) - (b.y() - a.y()) * (p.x() - a.x());
        };
        for (int y = bounds.top(); y <= bounds.bottom(); ++y)
            for (int x = bounds.left(); x <= bounds.right(); ++x) {
                bool below = false;
                bool above = false;
                bool onEdge = false;
                for (std::size_t i = 0; i < relative.size(); ++i) {
                    const int s = side(relative[i], relative[(i + 1) % relative.size()], {x, y});
                    below |= s < 0;
                    above |= s > 0;
                    onEdge |= s == 0;
                }
                // A pixel is kept when no two edges put it on opposite sides, which is the inside
                // test for a convex polygon in either winding. Pixels on an edge's line get Pen
                // ink and the rest get Brush ink.
                if (!(below && above))
                    addPixel(stamp, x, y, onEdge ? MapInk::Pen : MapInk::Brush);
            }
    }
    return polygons_.emplace(std::move(key), std::move(stamp)).first->second;
}

const MapStamp& MapStamps::Line(QPoint to, bool dotted) {
    // Keyed by the end point relative to the start, plus the dot flag.
    const std::tuple<int, int, bool> key{to.x(), to.y(), dotted};
    if (const auto known = lines_.find(key); known != lines_.end())
        return known->second;
    makeRoom(lines_, keptShapes);
    MapStamp stamp = traced(MapPixelBox({0, 0}, to), [&](QPainter& painter, QPoint origin) {
        painter.setPen(MapPen(ink, dotted));
        painter.drawLine(origin, origin + to);
    });
    return lines_.emplace(key, std::move(stamp)).first->second;
}

const MapStamp& MapStamps::DottedOutline(QSize size) {
    const std::pair<int, int> key{size.width(), size.height()};
    if (const auto known = outlines_.find(key); known != outlines_.end())
        return known->second;
    makeRoom(outlines_, keptShapes);
    MapStamp stamp = traced(QRect(QPoint(0, 0), size), [&](QPainter& painter, QPoint origin) {
        painter.setPen(MapPen(ink, true));
        // A 1-pixel pen drawing a rectangle of width w covers w + 1 columns, so size - 1 gives
        // exactly size pixels.
        painter.drawRect(origin.x(), origin.y(), size.width() - 1, size.height() - 1);
    });
    return outlines_.emplace(key, std::move(stamp)).first->second;
}

std::size_t MapStamps::TextHash::operator()(const QString& text) const noexcept {
    // FNV-1a over the UTF-16 code units.
    std::size_t hash = 14695981039346656037ULL; // FNV-1a
    for (QChar c : text)
        hash = (hash ^ c.unicode()) * 1099511628211ULL;
    return hash;
}

const MapText& MapStamps::Text(int points, const QString& text) {
    // A repeat of the last request returns at once, without hashing.
    if (lastText_ && lastPoints_ == points && lastString_ == text)
        return *lastText_;
    std::unordered_map<QString, MapText, TextHash>& texts = texts_[points];
    auto known = texts.find(text);
    if (known == texts.end()) {
        // The per-size cache is emptied when full, and lastText_ pointed into it, so it is dropped
        // too.
        if (texts.size() >= static_cast<std::size_t>(MapKeptTexts)) {
            texts.clear();
            lastText_ = nullptr;
        }
        MapFonts::SizedFont& font = Fonts.Font(points);
        // Width and extent come from the font, and the text is traced within that extent.
        MapText made{Fonts.Width(font, text), Fonts.Extent(font, text), {}};
        made.Stamp = traced(made.Extent, [&](QPainter& painter, QPoint origin) {
            painter.setFont(font.Font);
            painter.setPen(ink);
            painter.drawStaticText(origin, Fonts.Text(font, text));
        });
        known = texts.emplace(text, std::move(made)).first;
    }
    // Remembered for the fast path above.
    lastText_ = &known->second;
    lastPoints_ = points;
    lastString_ = text;
    return known->second;
}

} // namespace vesk
