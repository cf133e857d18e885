/*
 * Keeps a scenery item's presence in rooms as rows of tblScen keyed (item, room). Adding copies
 * the item's first row with the new room put in. Removing deletes that room's row, or moves the
 * item's last row to limbo, so removal never deletes the item's last row. Both set the environment
 * refresh flag when the room touched is the current one.
 */
#include "world/Scenery.h"

#include "EngineContext.h"
#include "gamedb/GameStatements.h"
#include "gamedb/ItemKind.h"

#include <algorithm>
#include <vector>

namespace vesk {

namespace {

void flagIfCurrent(EngineContext& ctx, int room) {
    if (room == ctx.State.CurrentRoom)
        ctx.State.RefreshFlags[RefreshEnvironment] = true;
}

} // namespace

void AddSceneryToRoom(EngineContext& ctx, int item, int room) {
    TABSTable2& scenery = ctx.Data.tblScen;
    // The item-only lookup runs last when the add goes ahead, so the row it finds is the one the
    // field reads below copy.
    if (room <= CarriedRoom || scenery.findKey({item, room}) || !scenery.findKey({item}))
        return;
    // The columns of table s in their order; the authoring program's SFlags and SShown start
    // cleared.
    const std::vector<Value> row{item,
                                 scenery.field("SDesc"),
                                 room,
                                 scenery.field("SListMsg"),
                                 scenery.field("SContainer"),
                                 scenery.field("SArticle"),
                                 0,
                                 false,
                                 scenery.field("SDefaultVerb"),
                                 scenery.field("SWeight")};
    scenery.appendRecord(row);
    flagIfCurrent(ctx, room);
}

void RemoveSceneryFromRoom(EngineContext& ctx, int item, int room) {
    const std::vector<int> rooms = SceneryRooms(ctx.Data, item);
    if (std::find(rooms.begin(), rooms.end(), room) == rooms.end())
        return;
    // An item whose only row is already in limbo keeps it there.
    if (rooms.size() == 1 && room == LimboRoom)
        return;
    TABSTable2& scenery = ctx.Data.tblScen;
    // Positions the table on the row that deleteRow or edit acts on.
    if (!scenery.findKey({item, room}))
        return;
    // For example, with rooms {5, 9} and room 5 the (item, 5) row is deleted; with rooms {5} alone
    // its SRm becomes LimboRoom.
    if (rooms.size() > 1) {
        scenery.deleteRow();
    } else {
        scenery.edit();
        scenery.setField("SRm", LimboRoom);
        scenery.post();
    }
    flagIfCurrent(ctx, room);
}

} // namespace vesk
