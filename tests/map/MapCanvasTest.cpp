// The canvas's shapes, written straight into the picture from stamps, against the drawing they
// stand for: polygons by the rule of each pixel's point (on an edge the pen, inside the brush),
// lines, outlines and texts as a painter with the map's one-pixel cosmetic pen and font sets
// them.
#include "map/MapCanvas.h"

#include "MapTest.h"

#include <QPainter>
#include <QStaticText>
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace vesk {
namespace {

using Style = MapCanvas::PenStyle;

// The canvas's state for one shape.
struct Look {
    Style Pen;
    QColor PenColour;
    bool BrushSolid;
    QColor BrushColour;
    QColor FontColour;
    int FontPoints;
};

// The drawing the canvas must match, pixel for pixel: a painter on the picture, and polygons
// pixel by pixel.
class ReferenceDrawing {
public:
    explicit ReferenceDrawing(QImage& image) : image_(image), painter_(&image) {
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.setRenderHint(QPainter::TextAntialiasing, false);
        painter_.setBackgroundMode(Qt::TransparentMode);
        painter_.setBrush(Qt::NoBrush);
    }

    Look look;

    void Rectangle(int x1, int y1, int x2, int y2) {
        if (x2 <= x1 || y2 <= y1)
            return;
        if (look.BrushSolid)
            painter_.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), look.BrushColour);
        if (look.Pen == Style::Solid) {
            // A solid outline is its four sides.
            painter_.fillRect(QRect(x1, y1, x2 - x1, 1), look.PenColour);
            painter_.fillRect(QRect(x1, y2 - 1, x2 - x1, 1), look.PenColour);
            painter_.fillRect(QRect(x1, y1, 1, y2 - y1), look.PenColour);
            painter_.fillRect(QRect(x2 - 1, y1, 1, y2 - y1), look.PenColour);
        } else if (look.Pen == Style::Dotted) {
            painter_.setPen(pen());
            painter_.drawRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
        }
    }

    void Line(QPoint from, QPoint to) {
        const QPoint step((to.x() > from.x()) - (to.x() < from.x()),
                          (to.y() > from.y()) - (to.y() < from.y()));
        if (step.isNull() || look.Pen == Style::Clear)
            return;
        const QPoint last = to - step;
        if (look.Pen == Style::Solid && (step.x() == 0 || step.y() == 0)) {
            // A straight solid line is the row or column of its pixels.
            painter_.fillRect(
                QRect(QPoint(std::min(from.x(), last.x()), std::min(from.y(), last.y())),
                      QPoint(std::max(from.x(), last.x()), std::max(from.y(), last.y()))),
                look.PenColour);
            return;
        }
        painter_.setPen(pen());
        painter_.drawLine(from, last);
    }

    void Polygon(const std::vector<QPoint>& vertices) {
        const auto side = [](QPoint a, QPoint b, QPoint p) {
            return (b.x() - a.x()) * (p.y() - a.y()) - (b.y() - a.y()) * (p.x() - a.x());
        };
        for (int y = 0; y < image_.height(); ++y)
            for (int x = 0; x < image_.width(); ++x) {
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
                    continue;
                if (onEdge)
                    painter_.fillRect(x, y, 1, 1, look.PenColour);
                else if (look.BrushSolid)
                    painter_.fillRect(x, y, 1, 1, look.BrushColour);
            }
    }

    void TextOut(QPoint topLeft, const QString& text) {
        const QFontMetrics metrics(font());
        if (look.BrushSolid)
            painter_.fillRect(
                QRect(topLeft, QSize(metrics.horizontalAdvance(text), metrics.height())),
                look.BrushColour);
        write(topLeft, text);
    }

    void TextRect(const QRect& clip, QPoint topLeft, const QString& text) {
        if (clip.isEmpty())
            return;
        painter_.setClipRect(clip);
        write(topLeft, text);
        painter_.setClipping(false);
    }

private:
    QPen pen() const {
        QPen pen(look.PenColour, 1, look.Pen == Style::Dotted ? Qt::DotLine : Qt::SolidLine,
                 Qt::SquareCap);
        pen.setCosmetic(true);
        return pen;
    }
    QFont font() const { return MapFont(MapFontPixels(look.FontPoints)); }
    void write(QPoint topLeft, const QString& text) {
        QStaticText laidOut(text);
        laidOut.setTextFormat(Qt::PlainText);
        laidOut.prepare(QTransform(), font());
        painter_.setFont(font());
        painter_.setPen(look.FontColour);
        painter_.drawStaticText(topLeft, laidOut);
    }

    QImage& image_;
    QPainter painter_;
};

// One shape, drawn the same way on the canvas and on the reference.
struct Shape {
    std::string what;
    Look look;
    std::function<void(MapCanvas&)> onCanvas;
    std::function<void(ReferenceDrawing&)> onReference;
};

constexpr QSize pictureSize(120, 90);

// The shapes of the map: every exit's triangle, line, stub, bar and gap, cell outlines and
// letters, inside the picture and across each of its edges, in the pens and colours they take.
std::vector<Shape> mapShapes() {
    std::vector<Shape> shapes;
    const QColor black = Qt::black;
    const QColor white = Qt::white;
    const QColor silver(192, 192, 192);
    const QColor navy(0, 0, 128);
    const QColor yellow(255, 255, 0);
    // Places inside, and near each edge and corner, so that shapes leave the picture.
    const std::vector<std::pair<const char*, QPoint>> places = {
        {"inside", {57, 44}},        {"inside, odd", {60, 41}},
        {"at the left", {1, 40}},    {"at the top", {50, 2}},
        {"at the right", {118, 30}}, {"at the bottom", {70, 88}},
        {"top-left corner", {0, 0}}, {"bottom-right corner", {119, 89}},
    };
    const std::array<QPoint, 8> directions = {
        {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};

    for (const auto& named : places) {
        // Named locals, not structured bindings: the drawing lambdas below capture them.
        const QPoint at = named.second;
        const std::string place = std::string(", ") + named.first;
        for (std::size_t d = 0; d < OneWayTriangles.size(); ++d) {
            std::vector<QPoint> vertices;
            for (QPoint offset : OneWayTriangles[d])
                vertices.push_back(at + offset);
            for (const auto& [brushWhat, look] :
                 {std::pair{"pen-coloured brush", Look{Style::Solid, black, true, black, navy, 8}},
                  std::pair{"own brush, dotted pen",
                            Look{Style::Dotted, silver, true, white, navy, 8}},
                  std::pair{"clear brush", Look{Style::Solid, black, false, white, navy, 8}}})
                shapes.push_back({"triangle " + std::to_string(d + 1) + ", " + brushWhat + place,
                                  look, [=](MapCanvas& c) { c.Polygon(vertices); },
                                  [=](ReferenceDrawing& r) { r.Polygon(vertices); }});
        }
        // Exit lines across a cell at each zoom, stubs, interruption bars and gaps.
        for (std::size_t d = 0; d < directions.size(); ++d)
            for (int length : {3, 5, 7, 11, 14, 26, 50})
                for (Style style : {Style::Solid, Style::Dotted}) {
                    const QPoint to = at + length * directions[d];
                    shapes.push_back({"line " + std::to_string(d + 1) + " of " +
                                          std::to_string(length) +
                                          (style == Style::Solid ? ", solid" : ", dotted") + place,
                                      Look{style, black, false, white, navy, 8},
                                      [=](MapCanvas& c) { c.Line(at, to); },
                                      [=](ReferenceDrawing& r) { r.Line(at, to); }});
                }
        // Cell outlines and fills at each zoom.
        for (int size : {13, 25, 49})
            for (Style style : {Style::Solid, Style::Dotted, Style::Clear})
                for (bool brush : {true, false}) {
                    const QPoint corner = at - QPoint(size / 2, size / 2);
                    shapes.push_back({"cell of " + std::to_string(size) +
                                          (style == Style::Solid    ? ", solid"
                                           : style == Style::Dotted ? ", dotted"
                                                                    : ", no pen") +
                                          (brush ? ", filled" : ", hollow") + place,
                                      Look{style, black, brush, yellow, navy, 8},
                                      [=](MapCanvas& c) {
                                          c.Rectangle(corner.x(), corner.y(), corner.x() + size,
                                                      corner.y() + size);
                                      },
                                      [=](ReferenceDrawing& r) {
                                          r.Rectangle(corner.x(), corner.y(), corner.x() + size,
                                                      corner.y() + size);
                                      }});
                }
        // The letters of secret paths and of the ways up and down, and cell texts clipped.
        for (const auto& [text, points, brush] :
             {std::tuple{"S", 7, true}, std::tuple{"S", 8, true}, std::tuple{"U", 7, false},
              std::tuple{"D", 7, false}, std::tuple{"Room", 8, true}}) {
            const QString letters = QString::fromLatin1(text);
            shapes.push_back({std::string("text ") + text + " at " + std::to_string(points) +
                                  (brush ? " on a solid brush" : " on a clear brush") + place,
                              Look{Style::Solid, black, brush, silver, black, points},
                              [=](MapCanvas& c) { c.TextOut(at, letters); },
                              [=](ReferenceDrawing& r) { r.TextOut(at, letters); }});
        }
        for (const char* text : {"Mummerwoodmoormeadows", "of the maze", "17"}) {
            const QString line = QString::fromLatin1(text);
            const QRect clip(at - QPoint(23, 23), QSize(47, 47));
            const QPoint topLeft = at - QPoint(30, 6);
            shapes.push_back({std::string("cell text '") + text + "' clipped" + place,
                              Look{Style::Clear, black, false, white, navy, 8},
                              [=](MapCanvas& c) { c.TextRect(clip, topLeft, line); },
                              [=](ReferenceDrawing& r) { r.TextRect(clip, topLeft, line); }});
        }
    }
    return shapes;
}

void setLook(MapCanvas& canvas, const Look& look) {
    canvas.Pen = look.Pen;
    canvas.PenColour = look.PenColour;
    canvas.BrushSolid = look.BrushSolid;
    canvas.BrushColour = look.BrushColour;
    canvas.FontColour = look.FontColour;
    canvas.FontPoints = look.FontPoints;
}

// A picture of colours no shape uses, so that a pixel left out or set too many shows.
QImage unpaintedPicture() {
    QImage picture(pictureSize, QImage::Format_RGB32);
    picture.fill(QColor(255, 0, 255));
    return picture;
}

// Where two pictures differ first, as text; empty when they are equal.
std::string firstDifference(const QImage& got, const QImage& expected) {
    for (int y = 0; y < got.height(); ++y)
        for (int x = 0; x < got.width(); ++x)
            if (got.pixel(x, y) != expected.pixel(x, y))
                return std::to_string(x) + "," + std::to_string(y) + ": " +
                       QColor(got.pixel(x, y)).name().toStdString() + " instead of " +
                       QColor(expected.pixel(x, y)).name().toStdString();
    return {};
}

const Look background{Style::Solid, QColor(0, 128, 0), true, QColor(0, 128, 0), Qt::black, 8};

// Paints the whole picture in the background as a level is cleared, on the canvas and on the
// reference.
void clearBoth(MapCanvas& canvas, ReferenceDrawing& reference) {
    setLook(canvas, background);
    reference.look = background;
    canvas.Rectangle(0, 0, pictureSize.width() + 5, pictureSize.height() + 5);
    reference.Rectangle(0, 0, pictureSize.width() + 5, pictureSize.height() + 5);
}

TEST(MapCanvasTest, EachShapeOnACleanedPictureSetsThePixelsOfItsDrawing) {
    MapStamps stamps;
    for (const Shape& shape : mapShapes()) {
        QImage got = unpaintedPicture();
        QImage expected = unpaintedPicture();
        {
            MapCanvas canvas(got, stamps);
            ReferenceDrawing reference(expected);
            clearBoth(canvas, reference);
            setLook(canvas, shape.look);
            reference.look = shape.look;
            shape.onCanvas(canvas);
            shape.onReference(reference);
        }
        EXPECT_EQ(firstDifference(got, expected), "") << shape.what;
    }
}

TEST(MapCanvasTest, ShapesDrawnOneOnAnotherKeepTheirOrder) {
    // Every shape on one picture in turn, cleared again halfway: what each covers of the
    // others, and of the clearing, is what the drawing in that order gives.
    const std::vector<Shape> shapes = mapShapes();
    MapStamps stamps;
    QImage got = unpaintedPicture();
    QImage expected = unpaintedPicture();
    {
        MapCanvas canvas(got, stamps);
        ReferenceDrawing reference(expected);
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            if (i == 0 || i == shapes.size() / 2)
                clearBoth(canvas, reference);
            setLook(canvas, shapes[i].look);
            reference.look = shapes[i].look;
            shapes[i].onCanvas(canvas);
            shapes[i].onReference(reference);
        }
    }
    EXPECT_EQ(firstDifference(got, expected), "");
}

} // namespace
} // namespace vesk
