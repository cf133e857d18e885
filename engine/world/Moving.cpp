#include "world/Moving.h"

#include "CodeTable.h"
#include "EngineContext.h"
#include "gamedb/ItemKind.h"
#include "procedures/Context.h"
#include "procedures/Runner.h"
#include "world/ItemData.h"
#include "world/MapDiscovery.h"
#include "world/Scenery.h"

#include <optional>

namespace vesk {

namespace {

// Writes the new room into the row of an object or person found by key, and the room it
// leaves into the previous-room column when one is named; empty without a row, else the old
// room.
std::optional<int> moveRow(TABSTable2& table, int item, const char* roomColumn, int room,
                           const char* previousColumn = nullptr) {
    if (!table.findKey({item}))
        return std::nullopt;
    const int oldRoom = table.field(roomColumn).asInt();
    table.edit();
    table.setField(roomColumn, room);
    if (previousColumn)
        table.setField(previousColumn, oldRoom);
    table.post();
    return oldRoom;
}

void flagRoomsInvolved(SharedState& state, int oldRoom, int room, bool environment) {
    if (environment && (oldRoom == state.CurrentRoom || room == state.CurrentRoom))
        state.RefreshFlags[RefreshEnvironment] = true;
    if (oldRoom == CarriedRoom || room == CarriedRoom)
        state.RefreshFlags[RefreshInventory] = true;
}

void moveObject(EngineContext& ctx, int item, int room) {
    if (const std::optional<int> oldRoom = moveRow(ctx.Data.tblObj, item, "ORm", room))
        flagRoomsInvolved(ctx.State, *oldRoom, room, true);
}

// Runs a room's enter or leave procedure, when it has one, nested in the running procedure,
// with the player as subject.
void runRoomProcedure(EngineContext& ctx, int room, TPseudoVerb verb, int actionRoom) {
    const int procedure = ReadItemData(ctx.Data, {room, KindRoom}, verb).value_or(0);
    if (procedure <= 0)
        return;
    SetContext(ctx.State, ItemContext(ctx.State, PlayerItem, actionRoom));
    RunProcedure(ctx, false, procedure);
}

void movePlayer(EngineContext& ctx, int room) {
    TSKELDM& dm = ctx.Data;
    SharedState& state = ctx.State;
    if (!IsRoomOnMap(dm, room))
        return;
    const std::optional<int> oldRoom = moveRow(dm.tblPeople, PlayerNumber, "PRm", room, "PPrevRm");
    if (!oldRoom)
        return;
    state.RefreshFlags[RefreshDescription] = true;
    state.RefreshFlags[RefreshEnvironment] = true;
    state.RefreshFlags[RefreshCompass] = true;
    state.CurrentRoom = room;
    state.RoomLit = RoomLightUnknown;

    runRoomProcedure(ctx, *oldRoom, VerbLeaveProcedure, *oldRoom);
    runRoomProcedure(ctx, room, VerbEnterProcedure, state.CurrentRoom);

    // The procedures may have moved the player on: the first visit is that of the room the
    // player is in now.
    const int current = state.CurrentRoom;
    if (!HasProperty(dm, {current, KindRoom}, BitVisited)) {
        state.RefreshFlags[RefreshPicture] = true;
        WriteItemBit(dm, {current, KindRoom}, VerbProperties, BitVisited, true);
    }
    DiscoverRoomOnMap(ctx, *oldRoom, room);
    flagRoomsInvolved(state, *oldRoom, room, false);
}

void movePerson(EngineContext& ctx, int person, int room) {
    if (person == PlayerNumber) {
        movePlayer(ctx, room);
        return;
    }
    if (const std::optional<int> oldRoom =
            moveRow(ctx.Data.tblPeople, person, "PRm", room, "PPrevRm"))
        flagRoomsInvolved(ctx.State, *oldRoom, room, true);
}

// How each kind that can be moved is moved, by kind; rooms and other kinds are not moved.
using Mover = void (*)(EngineContext& ctx, int item, int room);
constexpr auto movers = MakeCodeTable<Mover, KindPerson + 1>({
    {KindObject, &moveObject},
    {KindScenery, &AddSceneryToRoom},
    {KindPerson, &movePerson},
});

} // namespace

bool IsRoomOnMap(TSKELDM& dm, int room) {
    return dm.tblRooms.findKey({room}) && dm.tblRooms.field("MLevel").asInt() != 0;
}

void MoveItem(EngineContext& ctx, ItemRef item, int room) {
    if (const Mover move = CodeTableEntry(movers, item.kind))
        move(ctx, item.number, room);
}

} // namespace vesk
