#include "actions/PathActions.h"

#include "EngineContext.h"
#include "gamedb/ItemKind.h"
#include "procedures/Context.h"
#include "procedures/GlobalValues.h"
#include "world/Location.h"
#include "world/Map.h"

#include <initializer_list>
#include <iterator>
#include <optional>
#include <utility>

namespace vesk {

namespace {

// The types of path (XType).
enum TPathType : int {
    PathNormal = 1,
    PathOneWay = 2, // no return path
    PathSecret = 3, // invisible at both ends
    PathInterrupted = 4,
};

// Stored visibilities (XVis) and the author's numbering, which counts them from 1.
enum TPathVisibility : int {
    VisibleCompassAndMap = 0,
    VisibleCompassOnly = 1,
    VisibleMapOnly = 2,
    Invisible = 3,
};
constexpr int AuthorNumbering = 1; // status and visibility parameters are the stored value + 1

// The highest status a path has: 0 unused, 1 looked along, 2 travelled.
constexpr int HighestPathStatus = 2;

// The procedures of a path that action 20 sets, by P4.
constexpr const char* pathProcedureColumns[] = {"XPgmMove", "XPgmLook", "XPgmThrow"};

// The opposite direction: north and south, the diagonals and east and west pairwise, up and
// down. The direction must lie within 1..10.
constexpr int OppositeDirection(int direction) {
    constexpr int compassHalf = 4; // directions 1 to 8 go round the compass
    constexpr int up = 9;
    constexpr int down = 10;
    if (direction <= compassHalf)
        return direction + compassHalf;
    if (direction <= 2 * compassHalf)
        return direction - compassHalf;
    return direction == up ? down : up;
}
static_assert(OppositeDirection(1) == 5 && OppositeDirection(5) == 1 && OppositeDirection(4) == 8 &&
              OppositeDirection(8) == 4 && OppositeDirection(9) == 10 &&
              OppositeDirection(10) == 9);

// Whether the map draws a path of this visibility (compass and map, or map only).
constexpr bool IsShownOnMap(int visibility) {
    return visibility == VisibleCompassAndMap || visibility == VisibleMapOnly;
}

// A path's starting end: a room and a direction.
struct PathEnd {
    int room = 0;
    int direction = 0;
};

// The values of a path's row that the actions read before they write.
struct PathRow {
    int destination = 0;
    int type = 0;
    int visibility = 0;
    bool shownOnMap() const { return IsShownOnMap(visibility); }
};

// The path that a step names: room (P2, P3), 1 or more, and the direction in parameter
// `directionIndex`; empty when either is out of range.
std::optional<PathEnd> namedPath(EngineContext& ctx, const TEvalObj& step, int directionIndex) {
    const ItemRef room = ResolveItemRef(ctx.State, step.GParam, 3, RoomParameter);
    const int direction = ResolveDirection(ctx.State, step.GParam[directionIndex]);
    if (room.number < 1 || !IsDirection(direction))
        return std::nullopt;
    return PathEnd{room.number, direction};
}

std::optional<PathRow> readPath(TSKELDM& dm, PathEnd end) {
    TABSTable2& exits = dm.tblExits;
    if (!exits.findKey({end.room, end.direction}))
        return std::nullopt;
    return PathRow{exits.field("XDest").asInt(), exits.field("XType").asInt(),
                   exits.field("XVis").asInt()};
}

// The return path of a path read from its row; empty for a one-way path and for one that leads
// to no room.
std::optional<PathEnd> returnPath(PathEnd end, const PathRow& row) {
    if (row.type == PathOneWay || row.destination < 1)
        return std::nullopt;
    return PathEnd{row.destination, OppositeDirection(end.direction)};
}

using ColumnValues = std::initializer_list<std::pair<const char*, int>>;

// Writes the columns into the path's row, found again by key, and posts it; false without a
// row.
bool writePath(TSKELDM& dm, PathEnd end, ColumnValues columns) {
    TABSTable2& exits = dm.tblExits;
    if (!exits.findKey({end.room, end.direction}))
        return false;
    exits.edit();
    for (const auto& [column, value] : columns)
        exits.setField(column, value);
    exits.post();
    return true;
}

// Whether the current room is one of two rooms: then its compass may change.
void flagCompassAtEither(EngineContext& ctx, int room, int otherRoom) {
    if (ctx.State.CurrentRoom == room || ctx.State.CurrentRoom == otherRoom)
        ctx.State.RefreshFlags[RefreshCompass] = true;
}

// Writes one path's new destination and type for action 16 and redraws its room's level.
void connectPath(EngineContext& ctx, PathEnd end, int destination, int type) {
    const bool written =
        type == PathSecret
            ? writePath(ctx.Data, end,
                        {{"XDest", destination}, {"XType", type}, {"XVis", Invisible}})
            : writePath(ctx.Data, end, {{"XDest", destination}, {"XType", type}});
    if (written)
        InvalidateRoomLevel(ctx, end.room);
}

// Empties a path's row for action 17 and redraws its room's level when the map showed it.
void clearPath(EngineContext& ctx, PathEnd end, const PathRow& row) {
    writePath(ctx.Data, end,
              {{"XDest", 0},
               {"XPgmMove", 0},
               {"XPgmLook", 0},
               {"XPgmThrow", 0},
               {"XVis", 0},
               {"XType", 0},
               {"XStatus", 0},
               {"XClass", 0}});
    if (row.shownOnMap())
        InvalidateRoomLevel(ctx, end.room);
}

// How actions 18 and 19 decide whether a changed row's level is redrawn.
enum class MapRedraw { WhenShown, Always, Never };

// Writes one column of a path and of its return row (unless it is one-way) for actions 18 and
// 19; the level of a row's room is redrawn as `redraw` says. Returns whether the path's row
// exists.
bool setPathAndReturn(EngineContext& ctx, PathEnd path, const char* column, int value,
                      MapRedraw redraw) {
    const std::optional<PathRow> row = readPath(ctx.Data, path);
    if (!row)
        return false;
    const std::optional<PathEnd> back = returnPath(path, *row);
    auto change = [&](PathEnd end, const PathRow& read) {
        writePath(ctx.Data, end, {{column, value}});
        if (redraw == MapRedraw::Always || (redraw == MapRedraw::WhenShown && read.shownOnMap()))
            InvalidateRoomLevel(ctx, end.room);
    };
    change(path, *row);
    if (back)
        if (const std::optional<PathRow> backRow = readPath(ctx.Data, *back))
            change(*back, *backRow);
    return true;
}

// A parameter numbered from 1 as the stored value, when it lies within 0..highest.
std::optional<int> storedFromAuthor(int parameter, int highest) {
    const int stored = parameter - AuthorNumbering;
    if (parameter < AuthorNumbering || stored > highest)
        return std::nullopt;
    return stored;
}

// The P1 of action 43 that names a room, and its P0 that makes P4 a constant.
constexpr int StoreRoomForm = KindRoom;
constexpr int StoreConstantRoom = 1;

} // namespace

TActionResult CreatePath(EngineContext& ctx, const TEvalObj& step) {
    const auto& p = step.GParam;
    const int type = p[0];
    const std::optional<PathEnd> path = namedPath(ctx, step, 1);
    if (type < PathNormal || type > PathInterrupted || !path)
        return FlowDone;
    const int destination = p[4];
    const std::optional<PathRow> row = readPath(ctx.Data, *path);
    if (row && row->destination > 0)
        return FlowDone;
    std::optional<PathEnd> back;
    if (type != PathOneWay) {
        back = PathEnd{destination, OppositeDirection(path->direction)};
        const std::optional<PathRow> backRow = readPath(ctx.Data, *back);
        if (backRow && backRow->destination > 0)
            return FlowDone;
    }
    connectPath(ctx, *path, destination, type);
    if (back)
        connectPath(ctx, *back, path->room, type);
    flagCompassAtEither(ctx, path->room, destination);
    return FlowDone;
}

TActionResult DestroyPath(EngineContext& ctx, const TEvalObj& step) {
    const std::optional<PathEnd> path = namedPath(ctx, step, 0);
    if (!path)
        return FlowDone;
    const std::optional<PathRow> row = readPath(ctx.Data, *path);
    if (!row)
        return FlowDone;
    const std::optional<PathEnd> back = returnPath(*path, *row);
    clearPath(ctx, *path, *row);
    if (back)
        if (const std::optional<PathRow> backRow = readPath(ctx.Data, *back))
            clearPath(ctx, *back, *backRow);
    flagCompassAtEither(ctx, path->room, row->destination);
    return FlowDone;
}

TActionResult SetPathStatus(EngineContext& ctx, const TEvalObj& step) {
    const std::optional<PathEnd> path = namedPath(ctx, step, 0);
    const std::optional<int> status = storedFromAuthor(step.GParam[4], HighestPathStatus);
    if (path && status)
        setPathAndReturn(ctx, *path, "XStatus", *status, MapRedraw::WhenShown);
    return FlowDone;
}

TActionResult SetVisibility(EngineContext& ctx, const TEvalObj& step) {
    const std::optional<PathEnd> path = namedPath(ctx, step, 0);
    const std::optional<int> visibility = storedFromAuthor(step.GParam[4], Invisible);
    if (!path || !visibility)
        return FlowDone;
    const MapRedraw redraw = IsShownOnMap(*visibility) ? MapRedraw::Always : MapRedraw::Never;
    if (setPathAndReturn(ctx, *path, "XVis", *visibility, redraw))
        ctx.State.RefreshFlags[RefreshCompass] = true;
    return FlowDone;
}

TActionResult SetPathProcedure(EngineContext& ctx, const TEvalObj& step) {
    const auto& p = step.GParam;
    const std::optional<PathEnd> path = namedPath(ctx, step, 0);
    const int slot = p[4] - 1;
    if (path && slot >= 0 && slot < static_cast<int>(std::size(pathProcedureColumns)))
        writePath(ctx.Data, *path, {{pathProcedureColumns[slot], p[5]}});
    return FlowDone;
}

TActionResult StoreRoom(EngineContext& ctx, const TEvalObj& step) {
    const auto& p = step.GParam;
    if (p[1] != StoreRoomForm) {
        const ItemRef item = ResolveItemRef(ctx.State, p, 1, ItemParameter);
        if (item.number < 1)
            return FlowDone;
        if (const std::optional<int> room = RoomOfItem(ctx.Data, item))
            SetGlobalValue(ctx.Data, p[2], *room);
        return FlowDone;
    }
    if (p[0] == StoreConstantRoom) {
        SetGlobalValue(ctx.Data, p[2], p[4]);
        return FlowDone;
    }
    const ItemRef room = ResolveItemRef(ctx.State, p, 5, RoomParameter);
    const int direction = ResolveDirection(ctx.State, p[3]);
    if (room.number < 1 || !IsDirection(direction))
        return FlowDone;
    if (const std::optional<PathRow> row = readPath(ctx.Data, {room.number, direction}))
        SetGlobalValue(ctx.Data, p[2], row->destination);
    return FlowDone;
}

} // namespace vesk
