#include "world/MapDiscovery.h"

#include "EngineContext.h"
#include "world/Map.h"

#include <optional>

namespace vesk {

namespace {

// RDrawType of a drawn room or level.
constexpr int Drawn = 2;

// The room statuses a first entry moves on by one: 0 to 1 and 2 to 3.
bool advancesOnEntry(int status) {
    return status == 0 || status == 2;
}

// Writes one column of a room's row, found again by key; empty without a row, otherwise the
// row's MLevel.
std::optional<int> writeRoomColumn(TSKELDM& dm, int room, const char* column, int value) {
    TABSTable2& rooms = dm.tblRooms;
    if (!rooms.findKey({room}))
        return std::nullopt;
    rooms.edit();
    rooms.setField(column, value);
    rooms.post();
    return rooms.field("MLevel").asInt();
}

} // namespace

void DiscoverRoomOnMap(EngineContext& ctx, int oldRoom, int room) {
    TSKELDM& dm = ctx.Data;
    SharedState& state = ctx.State;
    GameWindows& windows = ctx.Windows;
    TABSTable2& rooms = dm.tblRooms;
    if (!rooms.findKey({room}))
        return;
    const bool inParent = rooms.field("MDrawType").asInt() == DrawnInParentCell;
    state.CurrentRoomParent = inParent ? rooms.field("MParent").asInt() : 0;
    const int parent = state.CurrentRoomParent;

    const bool frameShown = state.SelectedRoom.Level >= 0 && windows.IsMapPageActive();
    if (frameShown)
        windows.ToggleMapSelection();
    windows.DrawRoom(oldRoom);

    if (rooms.findKey({room})) {
        const int status = rooms.field("RStatus").asInt();
        if (advancesOnEntry(status))
            writeRoomColumn(dm, room, "RStatus", status + 1);
    }
    const int level = writeRoomColumn(dm, parent != 0 ? parent : room, "RDrawType", Drawn)
                          .value_or(FirstMapLevel);
    if (level >= FirstMapLevel && level <= LastMapLevel) {
        writeRoomColumn(dm, -level, "RDrawType", Drawn);
        if (windows.IsMapLevelTabVisible(level)) {
            windows.DrawRoom(room);
        } else {
            windows.SetMapLevelTabVisible(level, true);
            windows.RedrawMapLevel(level);
        }
    }

    if (frameShown)
        windows.ToggleMapSelection();
    if (windows.IsMapLocked())
        windows.SelectCurrentRoom();
}

} // namespace vesk
