#pragma once

#include "StateTypes.h"
#include "map/MapCanvas.h"
#include "map/MapExits.h"
#include "map/MapGeometry.h"

#include <QColor>
#include <QImage>
#include <QSize>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace vesk {

struct SharedState;
class TSKELDM;
struct MapPalette;

// Paints the ten map levels, each on a picture of its own (RGB32), from the rooms and exits of
// the game database and the map views, colours, current room and selection of the shared
// state. It works without any window: the Map page shows the pictures it paints. Reading the
// database may throw DatabaseError; a picture half painted then stays so until the next redraw.
class MapRenderer {
public:
    MapRenderer(SharedState& state, TSKELDM& data);

    // Shown where a room is drawn through a parent below 3 while the game's testing mode is on;
    // called once the painting is over. Without one, nothing is shown.
    std::function<void(const std::string& warning)> Warn;

    // The picture of map level 1 to 10; a null image for other numbers and for a level never
    // sized.
    const QImage& LevelImage(int level) const;

    // Sizes level 1 to 10 for a scroll area of the given outer size from the level's header
    // row and zoom: the picture (filled with the level's background), the view's origin, rows
    // and columns. Answers the level's caption (MName); without a header row nothing changes
    // and nothing is answered.
    std::optional<std::string> SetupMapLevel(int level, QSize scrollArea);

    // Paints the whole picture of a level in its background colour.
    void ClearMapImage(int level);

    // Paints a room's cell and exits, or its parent's when the room is drawn in its parent's
    // cell. A missing room, one off levels 1 to 10 and a chain of parents that comes back to a
    // room already on it paint nothing; a parent below 3 paints nothing and warns in testing
    // mode. Answers the level it painted on, or 0.
    int DrawRoom(int room);

    // Clears a level and paints every drawn room of it (RNum above 0, RDrawType above 0) in
    // room order; the level's dirty flag is cleared.
    void RedrawLevel(int level);

    // Toggles the frame around the selected room (not-xor: painting it twice leaves the picture
    // as it was): while the frame painted last is still on its picture, that frame is erased
    // where it was painted, whatever is selected now; otherwise a frame is painted around the
    // selected room. Sizing, clearing or redrawing a level takes its frame away with the old
    // picture. Answers the level it painted on, or 0 when no room is selected.
    int DrawMapSelection();
    // Whether a selection frame is on a level's picture now.
    bool IsSelectionFramed() const { return frame_.has_value(); }

    // The colours as a level picture shows them: each painted as a 10 x 10 square on level 1's
    // picture (or, when that is smaller, on one of the same format) and read back at (5, 5).
    TMapColours MeasureColours(const TMapColours& colours);

    // The exits of a room that the map draws, by direction 1 to 10; none where the room has no
    // exit row for a direction.
    using RoomExits = std::array<std::optional<MapExit>, ExitDirections + 1>;

private:
    class PaintSession;
    struct RoomRow;

    bool isLevel(int level) const { return level >= 1 && level <= MapLevelCount; }
    MapPalette palette(int level) const;
    void clear(MapCanvas& canvas, int level);
    std::optional<RoomRow> readRoom(int room);
    void drawRoom(PaintSession& session, const RoomRow& row, std::vector<int>& chain);
    RoomExits readExits(int room);
    // Reads the exits of every drawn room of a level into the entries `exits` has for them.
    void readLevelExits(int level, std::unordered_map<int, RoomExits>& exits);
    void drawCell(MapCanvas& canvas, const MapPalette& colours, int zoom, int x, int y,
                  const std::array<std::string, 3>& texts, bool highlighted, int drawMode);
    void warnAll(std::vector<std::string> warnings);

    // The selection frame on a picture: where it was painted, and in which colour.
    struct PaintedFrame {
        int Level = 0;
        SelectionFrame Band;
        QColor Pen;
    };
    void paintFrame(const PaintedFrame& frame);
    // The level's picture is painted anew: a frame on it is gone.
    void forgetFrame(int level);

    SharedState& state_;
    TSKELDM& data_;
    std::optional<PaintedFrame> frame_;
    std::array<QImage, MapLevelCount + 1> images_;
    MapStamps stamps_;
};

} // namespace vesk
