/*
 * Paints each map level onto its own QImage in images_, from room rows and exit rows read from the
 * game database. A PaintSession lasts for one drawing pass: it opens a MapCanvas on a level
 * picture on first request, holds exits read in advance, and collects warnings that go to Warn
 * only after the session and its canvases are gone. RedrawLevel reads all rows of a level, reads
 * their exits with one query, clears the picture and draws each room. DrawRoom draws one room and
 * follows MDrawType parent chains. The selection frame is xor-painted straight onto a picture and
 * remembered in frame_, so the next DrawMapSelection erases it; sizing, clearing or redrawing that
 * level drops it through forgetFrame.
 */
#include "map/MapRenderer.h"

#include "SharedState.h"
#include "game/MapSetUp.h"
#include "gamedb/Data.h"
#include "map/MapCanvas.h"
#include "map/MapExits.h"
#include "map/MapGeometry.h"
#include "settings/SystemColours.h"
#include "world/Map.h"

#include <QPainter>
#include <algorithm>
#include <unordered_map>
#include <utility>

namespace vesk {

namespace {

// Returned by reference for out-of-range levels, so it needs static lifetime.
const QImage noImage;

// The lowest room that can be a parent: 1 holds what the player carries, 2 is limbo.
constexpr int LowestParent = 3;
// The cell outline of a room seen but not yet entered (RDrawType).
constexpr int DottedOutline = 1;
// The zoom code at which cells show their texts.
constexpr int TextZoom = 1;

// The lines a cell shows of its three texts, top to bottom: every text that is not empty; of
// two, the first comes from MDesc1 or else MDesc2, the second from MDesc3 or else MDesc2.
std::vector<QString> cellLines(const std::array<std::string, 3>& texts) {
    // The count of non-empty texts picks the layout: {"A","","C"} gives "A","C"; {"","B","C"}
    // gives "B","C"; {"","B",""} gives "B"; all empty gives no lines.
    const auto filled = std::count_if(texts.begin(), texts.end(),
                                      [](const std::string& text) { return !text.empty(); });
    const auto line = [](const std::string& text) { return QString::fromStdString(text); };
    switch (filled) {
    case 1:
        for (const std::string& text : texts)
            if (!text.empty())
                return {line(text)};
        break;
    case 2:
        return {line(texts[0].empty() ? texts[1] : texts[0]),
                line(texts[2].empty() ? texts[1] : texts[2])};
    case 3:
        return {line(texts[0]), line(texts[1]), line(texts[2])};
    default:
        break;
    }
    return {};
}

} // namespace

// The painters open on the level pictures while rooms are drawn, one per picture (a room drawn
// through its parent may lie on another level), and the warnings to show once they are closed.
class MapRenderer::PaintSession {
public:
    // Holds a reference to the renderer, so a session must not outlive it.
    explicit PaintSession(MapRenderer& renderer) : renderer_(renderer) {}

    // The canvas of a level's picture; none while the level has no picture.
    MapCanvas* canvas(int level) {
        // Callers pass only levels that isLevel accepts. The canvas is made once per level and
        // lives until the session ends. A null picture gives nullptr, and callers then skip
        // drawing.
        std::optional<MapCanvas>& canvas = canvases_[static_cast<std::size_t>(level)];
        QImage& image = renderer_.images_[static_cast<std::size_t>(level)];
        if (!canvas && !image.isNull())
            canvas.emplace(image, renderer_.stamps_);
        return canvas ? &*canvas : nullptr;
    }

    // Collected while canvases are open; callers move them out and pass them to Warn after the
    // session is destroyed.
    std::vector<std::string> Warnings;
    // The level of the last cell drawn, or 0 if none was drawn.
    int PaintedLevel = 0;
    // The exits of the rooms read in advance, by room.
    std::unordered_map<int, RoomExits> Exits;

private:
    MapRenderer& renderer_;
    // Slot 0 is unused, so a level number indexes the array directly.
    std::array<std::optional<MapCanvas>, MapLevelCount + 1> canvases_;
};

MapRenderer::MapRenderer(SharedState& state, TSKELDM& data) : state_(state), data_(data) {}

const QImage& MapRenderer::LevelImage(int level) const {
    return isLevel(level) ? images_[static_cast<std::size_t>(level)] : noImage;
}

MapPalette MapRenderer::palette(int level) const {
    // The caller must pass a valid level. The fields are the five colours converted to QColor, in
    // order, followed by the unconverted background TColor.
    const TMapColours& colours = state_.MapColours[static_cast<std::size_t>(level)];
    return {ToQColor(colours.Background), ToQColor(colours.Pen),       ToQColor(colours.Fill),
            ToQColor(colours.Text),       ToQColor(colours.Highlight), colours.Background};
}

std::optional<std::string> MapRenderer::SetupMapLevel(int level, QSize scrollArea) {
    if (!isLevel(level))
        return std::nullopt;
    const std::optional<MapLevelHeader> header = ReadMapLevelHeader(data_, level);
    if (!header)
        return std::nullopt;
    // The view lives in shared state, so other code sees the new rows, columns and origin.
    TMapView& view = state_.MapViews[static_cast<std::size_t>(level)];
    view.Rows = header->Rows;
    view.Cols = header->Cols;
    const MapPicture picture =
        SizeMapPicture(view.Zoom, view.Rows, view.Cols, scrollArea.width(), scrollArea.height());
    view.OriginX = picture.OriginX;
    view.OriginY = picture.OriginY;

    // The old picture is dropped, so a frame remembered on it must go; otherwise the next
    // DrawMapSelection would xor an old frame onto the new picture.
    forgetFrame(level);
    QImage& image = images_[static_cast<std::size_t>(level)];
    image = QImage();
    // A zero width or height leaves a null picture, so canvas() gives nullptr and nothing is drawn
    // on that level.
    if (picture.Width > 0 && picture.Height > 0) {
        image = QImage(picture.Width, picture.Height, QImage::Format_RGB32);
        // A very large picture may fail to allocate and stay null; it is filled only when it
        // exists.
        if (!image.isNull())
            image.fill(palette(level).Background);
    }
    return header->Name;
}

void MapRenderer::clear(MapCanvas& canvas, int level) {
    const QColor background = palette(level).Background;
    const QImage& image = images_[static_cast<std::size_t>(level)];
    canvas.Pen = MapCanvas::PenStyle::Solid;
    canvas.PenColour = background;
    canvas.BrushSolid = true;
    canvas.BrushColour = background;
    // The rectangle runs 5 pixels past the right and bottom edges, so the last row and column are
    // covered too.
    canvas.Rectangle(0, 0, image.width() + 5, image.height() + 5);
}

void MapRenderer::ClearMapImage(int level) {
    if (!isLevel(level))
        return;
    // Clearing paints over the frame's pixels, so it must no longer be remembered.
    forgetFrame(level);
    PaintSession session(*this);
    if (MapCanvas* canvas = session.canvas(level))
        clear(*canvas, level);
}

void MapRenderer::drawCell(MapCanvas& canvas, const MapPalette& colours, int zoom, int x, int y,
                           const std::array<std::string, 3>& texts, bool highlighted,
                           int drawMode) {
    // Cells are square, and their size comes from the zoom code.
    const int w = MapCellSize(zoom);
    const int h = w;
    canvas.BrushSolid = true;
    canvas.BrushColour = highlighted ? colours.Highlight : colours.Fill;
    canvas.FontColour = colours.Text;
    canvas.PenColour = colours.Pen;
    canvas.Pen =
        drawMode == DottedOutline ? MapCanvas::PenStyle::Dotted : MapCanvas::PenStyle::Solid;
    canvas.Rectangle(x, y, x + w, y + h);
    // Texts appear only at TextZoom; at other zooms a cell is just its rectangle.
    if (zoom != TextZoom)
        return;
    const std::vector<QString> lines = cellLines(texts);
    if (lines.empty())
        return;
    canvas.BrushSolid = false;
    canvas.Pen = MapCanvas::PenStyle::Clear;
    // The clip stays one pixel inside the outline, so text never paints over the border.
    const QRect clip(x + 1, y + 1, w - 2, h - 2);
    const int lineHeight = canvas.TextHeight();
    // The block of lines is centred vertically: with h = 60 and 3 lines of 12, top = y + 12.
    const int top = y + (h - static_cast<int>(lines.size()) * lineHeight) / 2;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Each line is centred on its own. A line wider than the cell gets a negative offset and
        // is cut off by the clip.
        const int left = x + (w - canvas.TextWidth(lines[i])) / 2;
        canvas.TextRect(clip, {left, top + static_cast<int>(i) * lineHeight}, lines[i]);
    }
    // Restores the solid pen before the room's exits are drawn.
    canvas.Pen = MapCanvas::PenStyle::Solid;
}

namespace {

// Keeps an exit row (XNum, XType, XVis, XStatus from `first` on) unless its direction has one
// already: of two rows for one direction the first in the table's order counts, as a lookup
// by room and direction would find it.
void keepExit(MapRenderer::RoomExits& exits, const Statement& row, int first) {
    // `first` skips the leading RNum column when readLevelExits supplies the row. The queries
    // return only XNum 1 to 10, and these index the array directly.
    const int direction = row.column(first).asInt();
    std::optional<MapExit>& exit = exits[static_cast<std::size_t>(direction)];
    if (!exit)
        exit = MapExit{row.column(first + 1).asInt(), row.column(first + 2).asInt(),
                       row.column(first + 3).asInt()};
}

} // namespace

MapRenderer::RoomExits MapRenderer::readExits(int room) {
    // The prepared statement is shared, so it is reset before binding to drop any earlier run, and
    // reset again afterwards. Ordering by rowid within XNum makes keepExit keep the earliest row
    // for each direction.
    Statement& query = data_.SkeletonDB.statement(
        "SELECT XNum, XType, XVis, XStatus FROM x WHERE RNum = ?1 AND XNum BETWEEN 1 AND 10 "
        "ORDER BY XNum, rowid");
    query.reset();
    query.bind(1, Value(room));
    RoomExits exits;
    while (query.step())
        keepExit(exits, query, 0);
    query.reset();
    return exits;
}

// Reads all exits of a level with one query instead of one query per room.
void MapRenderer::readLevelExits(int level, std::unordered_map<int, RoomExits>& exits) {
    Statement& query = data_.SkeletonDB.statement(
        "SELECT RNum, XNum, XType, XVis, XStatus FROM x WHERE XNum BETWEEN 1 AND 10 AND RNum IN "
        "(SELECT RNum FROM r WHERE MLevel = ?1 AND RNum > 0 AND RDrawType > 0) "
        "ORDER BY RNum, XNum, rowid");
    query.reset();
    query.bind(1, Value(level));
    while (query.step()) {
        // Only rooms that already have an entry take rows. Rows for any other room are dropped.
        const auto room = exits.find(query.column(0).asInt());
        if (room != exits.end())
            keepExit(room->second, query, 1);
    }
    query.reset();
}

// What drawing needs of a room's row.
struct MapRenderer::RoomRow {
    int Room = 0;
    int MDrawType = 0;
    int MParent = 0;
    int MLevel = 0;
    int MCol = 0;
    int MRow = 0;
    int RDrawType = 0;
    std::array<std::string, 3> Texts; // MDesc1 .. MDesc3
};

// The columns a room row is read from, in RoomRow's order.
constexpr const char* roomColumns[] = {"RNum", "MDrawType", "MParent", "MLevel", "MCol",
                                       "MRow", "RDrawType", "MDesc1",  "MDesc2", "MDesc3"};

std::optional<MapRenderer::RoomRow> MapRenderer::readRoom(int room) {
    // The order of the column list must match the indexes row[0] to row[8] below.
    const LookupResult row = data_.tblRooms.LocateLookup(
        "RNum", {room}, "MDrawType;MParent;MLevel;MCol;MRow;RDrawType;MDesc1;MDesc2;MDesc3");
    if (!row)
        return std::nullopt;
    return RoomRow{room,           row[0].asInt(),
                   row[1].asInt(), row[2].asInt(),
                   row[3].asInt(), row[4].asInt(),
                   row[5].asInt(), {row[6].asString(), row[7].asString(), row[8].asString()}};
}

// Recurses through parents. `chain` holds every room visited so far. For example, room 7 drawn in
// parent 9 while 9 is drawn in 7: chain {7}, push 9, read 9, its parent 7 is on the chain, so
// nothing is painted.
void MapRenderer::drawRoom(PaintSession& session, const RoomRow& row, std::vector<int>& chain) {
    if (row.MDrawType == DrawnInParentCell) {
        const int parent = row.MParent;
        // Rooms 1 and 2 are never parents, so a parent below 3 is rejected.
        if (parent < LowestParent) {
            if (state_.TestingMode)
                session.Warnings.push_back("Invalid Parent (" + std::to_string(parent) +
                                           ") for room " + std::to_string(row.Room));
            return;
        }
        if (std::find(chain.begin(), chain.end(), parent) != chain.end())
            return;
        chain.push_back(parent);
        // A parent with no row paints nothing.
        if (const std::optional<RoomRow> parentRow = readRoom(parent))
            drawRoom(session, *parentRow, chain);
        return;
    }

    const int level = row.MLevel;
    if (!isLevel(level))
        return;
    const TMapView& view = state_.MapViews[static_cast<std::size_t>(level)];
    const int size = MapCellSize(view.Zoom);
    MapCanvas* canvas = session.canvas(level);
    // A zoom with cell size 0, or a level without a picture, paints nothing.
    if (size == 0 || canvas == nullptr)
        return;

    const MapPalette colours = palette(level);
    // Grid to pixels: origin 10, MCol 3, size 20 gives x = 70.
    const MapCell cell{view.OriginX + row.MCol * size, view.OriginY + row.MRow * size, size, size};
    // The current room's parent is highlighted too, because a room drawn in its parent's cell
    // shows there.
    const bool highlighted = row.Room == state_.CurrentRoom || row.Room == state_.CurrentRoomParent;
    drawCell(*canvas, colours, view.Zoom, cell.X, cell.Y, row.Texts, highlighted, row.RDrawType);

    canvas->PenColour = colours.Pen;
    const auto known = session.Exits.find(row.Room);
    // RedrawLevel reads exits in advance. DrawRoom finds none in the session and queries this room
    // alone.
    const RoomExits exits = known != session.Exits.end() ? known->second : readExits(row.Room);
    for (int direction = 1; direction <= ExitDirections; ++direction) {
        const std::optional<MapExit>& exit = exits[static_cast<std::size_t>(direction)];
        if (!exit)
            continue;
        // Directions up to CompassDirections are drawn on the cell's sides; higher ones are drawn
        // as level exits.
        if (direction <= CompassDirections)
            DrawCompassExit(*canvas, cell, direction, *exit, colours, view.Zoom);
        else
            DrawLevelExit(*canvas, cell, direction, *exit, colours);
    }
    // Set only once a cell is drawn. Through a parent chain it is the parent's level.
    session.PaintedLevel = level;
}

void MapRenderer::warnAll(std::vector<std::string> warnings) {
    // No Warn handler means the warnings are dropped.
    if (!Warn)
        return;
    for (const std::string& warning : warnings)
        Warn(warning);
}

int MapRenderer::DrawRoom(int room) {
    std::vector<std::string> warnings;
    int painted = 0;
    {
        PaintSession session(*this);
        std::vector<int> chain{room};
        if (const std::optional<RoomRow> row = readRoom(room))
            drawRoom(session, *row, chain);
        warnings = std::move(session.Warnings);
        painted = session.PaintedLevel;
    }
    warnAll(std::move(warnings));
    return painted;
}

void MapRenderer::RedrawLevel(int level) {
    if (!isLevel(level))
        return;
    // All rows are collected and the query closed before any painting starts.
    std::vector<RoomRow> rooms;
    Query& query = data_.qryAllVisibleByLevel;
    query.setParam("MLevel", level);
    query.open();
    // Field indexes are looked up by name once, in roomColumns order, which is RoomRow's order.
    std::array<int, std::size(roomColumns)> columns{};
    for (std::size_t i = 0; i < columns.size(); ++i)
        columns[i] = query.fieldIndex(roomColumns[i]);
    const auto number = [&](std::size_t i) { return query.field(columns[i]).asInt(); };
    const auto text = [&](std::size_t i) { return query.field(columns[i]).asString(); };
    for (query.first(); !query.eof(); query.next())
        rooms.push_back(RoomRow{number(0),
                                number(1),
                                number(2),
                                number(3),
                                number(4),
                                number(5),
                                number(6),
                                {text(7), text(8), text(9)}});
    query.close();

    forgetFrame(level);
    std::vector<std::string> warnings;
    {
        PaintSession session(*this);
        for (const RoomRow& row : rooms)
            session.Exits[row.Room];
        readLevelExits(level, session.Exits);
        if (MapCanvas* canvas = session.canvas(level))
            clear(*canvas, level);
        for (const RoomRow& row : rooms) {
            std::vector<int> chain{row.Room};
            drawRoom(session, row, chain);
        }
        warnings = std::move(session.Warnings);
    }
    // Reached only when painting finished without throwing.
    state_.MapViews[static_cast<std::size_t>(level)].Dirty = false;
    warnAll(std::move(warnings));
}

int MapRenderer::DrawMapSelection() {
    if (frame_) {
        // A second xor at the same place with the same colour restores the pixels. The frame is
        // taken from frame_ first, so it is forgotten even though it is painted again.
        const PaintedFrame painted = *frame_;
        frame_.reset();
        paintFrame(painted);
        return painted.Level;
    }
    const TSelectedRoom& selected = state_.SelectedRoom;
    // No selected level means no frame and the answer 0.
    if (!isLevel(selected.Level))
        return 0;
    const QImage& image = images_[static_cast<std::size_t>(selected.Level)];
    const TMapView& view = state_.MapViews[static_cast<std::size_t>(selected.Level)];
    const int size = MapCellSize(view.Zoom);
    if (image.isNull() || size == 0)
        return 0;
    const PixelBox cell = MapCellBox(view.OriginX, view.OriginY, size, selected.Col, selected.Row);
    const TColor background =
        state_.MapColours[static_cast<std::size_t>(selected.Level)].Background;
    // The pen is silver on a grey background and grey on any other, so the frame differs from a
    // grey background.
    frame_ = PaintedFrame{selected.Level, MapSelectionFrame(cell, view.Zoom),
                          ToQColor(background == MapGrey ? MapSilver : MapGrey)};
    paintFrame(*frame_);
    return selected.Level;
}

void MapRenderer::paintFrame(const PaintedFrame& frame) {
    // The band around the cell as four rectangles that do not overlap, so that every pixel of
    // the frame is turned exactly once.
    const PixelBox& o = frame.Band.Outer;
    const PixelBox& i = frame.Band.Inner;
    const auto box = [](int left, int top, int right, int bottom) {
        // QRect built from two points includes both corners, which is why the bands end at i.Top -
        // 1 and start at i.Bottom + 1.
        return QRect(QPoint(left, top), QPoint(right, bottom));
    };
    // Paints directly on the picture, not through MapCanvas; the painter ends when the function
    // returns.
    QPainter painter(&images_[static_cast<std::size_t>(frame.Level)]);
    // Each pixel becomes ~(src ^ dst). Painting s twice turns d into ~(s ^ ~(s ^ d)) = ~(~d) = d,
    // which is how the frame toggles.
    painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    painter.fillRect(box(o.Left, o.Top, o.Right, i.Top - 1), frame.Pen);
    painter.fillRect(box(o.Left, i.Bottom + 1, o.Right, o.Bottom), frame.Pen);
    painter.fillRect(box(o.Left, i.Top, i.Left - 1, i.Bottom), frame.Pen);
    painter.fillRect(box(i.Right + 1, i.Top, o.Right, i.Bottom), frame.Pen);
}

void MapRenderer::forgetFrame(int level) {
    if (frame_ && frame_->Level == level)
        frame_.reset();
}

TMapColours MapRenderer::MeasureColours(const TMapColours& colours) {
    // Level 1's picture is used when it is at least 10 x 10, and its top-left 10 x 10 pixels are
    // painted over; otherwise a scratch image of the same format is used.
    constexpr int square = 10;
    QImage scratch;
    QImage* canvasImage = &images_[1];
    if (canvasImage->width() < square || canvasImage->height() < square) {
        scratch = QImage(square, square, QImage::Format_RGB32);
        canvasImage = &scratch;
    }
    const auto shown = [&](TColor colour) {
        {
            // The canvas closes at the end of the block, before the pixel is read back.
            MapCanvas canvas(*canvasImage, stamps_);
            canvas.Pen = MapCanvas::PenStyle::Solid;
            canvas.PenColour = ToQColor(colour);
            canvas.BrushSolid = true;
            canvas.BrushColour = canvas.PenColour;
            canvas.Rectangle(0, 0, square, square);
        }
        // (5, 5) lies well inside the square, away from its outline.
        return FromQColor(QColor(canvasImage->pixel(5, 5)));
    };
    TMapColours measured;
    measured.Background = shown(colours.Background);
    measured.Pen = shown(colours.Pen);
    measured.Fill = shown(colours.Fill);
    measured.Text = shown(colours.Text);
    measured.Highlight = shown(colours.Highlight);
    return measured;
}

} // namespace vesk
