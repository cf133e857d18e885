#include "actions/MapActions.h"

#include "EngineContext.h"
#include "gamedb/GameStatements.h"
#include "procedures/Context.h"
#include "world/Map.h"

#include <cstddef>
#include <optional>

namespace vesk {

namespace {

// Where a room stands on the map, read from its row in r.
struct MapPlace {
    int level = 0;
    int column = 0;
    int row = 0;
    int drawType = 0;
    bool levelEmpty = false; // MLevel has no value
};

std::optional<MapPlace> readMapPlace(TSKELDM& dm, int room) {
    TABSTable2& rooms = dm.tblRooms;
    if (!rooms.findKey({room}))
        return std::nullopt;
    const Value& level = rooms.field("MLevel");
    return MapPlace{level.asInt(), rooms.field("MCol").asInt(), rooms.field("MRow").asInt(),
                    rooms.field("RDrawType").asInt(), level.isNull()};
}

// The level that P4 names: itself, or below 0 the room's own level (1 when it has none).
int targetLevel(int parameter, const MapPlace& place) {
    if (parameter >= 0)
        return parameter;
    return place.levelEmpty ? FirstMapLevel : place.level;
}

// Rooms stand in the odd columns and rows of a level's grid; the even ones hold the exits.
bool isRoomLine(int line, int lines) {
    return line >= 1 && line < lines && line % 2 == 1;
}

// Writes the room's new place into its row, found again by key.
void writeMapPlace(TSKELDM& dm, int room, int level, int column, int row) {
    TABSTable2& rooms = dm.tblRooms;
    if (!rooms.findKey({room}))
        return;
    rooms.edit();
    rooms.setField("MLevel", level);
    rooms.setField("MRow", row);
    rooms.setField("MCol", column);
    rooms.post();
}

// The selection frame follows a room that was selected in its old cell; off the map (level 0)
// nothing stays selected.
void followSelection(SharedState& state, const MapPlace& old, int level, int column, int row) {
    TSelectedRoom& selected = state.SelectedRoom;
    if (selected.Level != old.level || selected.Row != old.row || selected.Col != old.column)
        return;
    constexpr int noSelection = -1;
    selected = TSelectedRoom{row, column, level == 0 ? noSelection : level};
}

} // namespace

TActionResult MoveRoomOnMap(EngineContext& ctx, const TEvalObj& step) {
    const auto& p = step.GParam;
    SharedState& state = ctx.State;
    const int room = ResolveItemRef(state, p, 1, RoomParameter).number;
    if (room < 1)
        return FlowDone;
    const std::optional<MapPlace> old = readMapPlace(ctx.Data, room);
    if (!old)
        return FlowDone;
    const int level = targetLevel(p[4], *old);
    if (level < 0 || level > MapLevelCount || (room == state.CurrentRoom && level == 0))
        return FlowDone;
    const int column = p[2];
    const int row = p[3];
    const TMapView& view = state.MapViews[static_cast<std::size_t>(level)];
    if (!isRoomLine(column, view.Cols) || !isRoomLine(row, view.Rows) ||
        !RoomsAtMapCell(ctx.Data, level, column, row).empty())
        return FlowDone;

    followSelection(state, *old, level, column, row);
    writeMapPlace(ctx.Data, room, level, column, row);
    if (old->drawType > 0) {
        const MapRedrawPause pause(ctx);
        if (old->level != level && old->level > 0)
            InvalidateMapLevel(ctx, old->level);
        if (level > 0)
            InvalidateMapLevel(ctx, level);
    }
    if (old->level != level && !state.RoomNames.empty()) {
        ctx.Windows.FillNameList(RoomNamesList);
        ctx.Windows.BuildItemTree();
    }
    return FlowDone;
}

} // namespace vesk
