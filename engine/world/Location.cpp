#include "world/Location.h"

#include "EngineContext.h"
#include "gamedb/GameStatements.h"
#include "gamedb/ItemKind.h"
#include "world/ItemData.h"

#include <optional>
#include <set>

namespace vesk {

namespace {

// The table and room column of objects, scenery and people, by kind - 1.
struct StandingColumns {
    TABSTable2 TSKELDM::*table;
    const char* room;
};
constexpr StandingColumns standingColumns[] = {
    {&TSKELDM::tblObj, "ORm"}, {&TSKELDM::tblScen, "SRm"}, {&TSKELDM::tblPeople, "PRm"}};

// The room column of the item's row (a scenery item's first row); empty without a row or for
// another kind, Null when the column is empty.
std::optional<Value> standingRoomValue(TSKELDM& dm, ItemRef item) {
    if (item.kind < KindObject || item.kind > KindPerson)
        return std::nullopt;
    const StandingColumns& columns = standingColumns[item.kind - KindObject];
    TABSTable2& table = dm.*columns.table;
    if (!table.findKey({item.number}))
        return std::nullopt;
    return table.field(columns.room);
}

// The room column of the item's row, an empty column read as 0; empty without a row.
std::optional<int> standingRoom(TSKELDM& dm, ItemRef item) {
    const std::optional<Value> room = standingRoomValue(dm, item);
    if (!room)
        return std::nullopt;
    return room->asInt();
}

bool searchRoom(EngineContext& ctx, ItemRef item, int room, std::set<int>& visited) {
    if (!visited.insert(room).second)
        return false;
    if (IsItemDirectlyInRoom(ctx.Data, item, room))
        return true;
    // The container rooms are read whole before the search recurses into them.
    for (int container : ContainerRoomsInRoom(ctx.Data, room))
        if (container > 0 && searchRoom(ctx, item, container, visited))
            return true;
    return room == ctx.State.CurrentRoom && searchRoom(ctx, item, CarriedRoom, visited);
}

// Whether anything in the room or, to any depth, in a container room read from it has the
// light-source bit; the player does not count. The current room includes what is carried
// unless that is ignored.
bool roomHoldsLight(EngineContext& ctx, int room, CarriedLight carried, std::set<int>& visited) {
    if (!visited.insert(room).second)
        return false;
    // The room's items are read whole before the search goes on into their containers.
    const std::vector<StandingItem> items = ItemsStandingInRoom(ctx.Data, room);
    for (const StandingItem& standing : items)
        if (standing.item != PlayerItem && HasProperty(ctx.Data, standing.item, BitLightSource))
            return true;
    for (const StandingItem& standing : items)
        if (standing.container > 0 && roomHoldsLight(ctx, standing.container, carried, visited))
            return true;
    return carried == CarriedLight::Counts && room == ctx.State.CurrentRoom &&
           roomHoldsLight(ctx, CarriedRoom, carried, visited);
}

} // namespace

std::optional<int> RoomOfItem(TSKELDM& dm, ItemRef item) {
    if (item.kind == KindRoom)
        return item.number > 0 ? std::optional<int>(item.number) : std::nullopt;
    const std::optional<Value> room = standingRoomValue(dm, item);
    if (!room || room->isNull())
        return std::nullopt;
    return room->asInt();
}

int ItemRoom(TSKELDM& dm, ItemRef item) {
    return standingRoom(dm, item).value_or(0);
}

bool IsItemDirectlyInRoom(TSKELDM& dm, ItemRef item, int room) {
    if (item.kind == KindScenery)
        return dm.tblScen.findKey({item.number, room});
    const std::optional<int> standing = standingRoom(dm, item);
    return standing && *standing == room;
}

bool IsItemInRoom(EngineContext& ctx, ItemRef item, int room) {
    if (item.kind < KindObject || item.kind > KindPerson)
        return false;
    std::set<int> visited;
    return searchRoom(ctx, item, room, visited);
}

bool RoomHasLightSource(EngineContext& ctx, int room, CarriedLight carried) {
    std::set<int> visited;
    if (roomHoldsLight(ctx, room, carried, visited))
        return true;
    return room == ctx.State.CurrentRoom && HasProperty(ctx.Data, PlayerItem, BitLightSource);
}

int RoomWeight(TSKELDM& dm, int room, CountedKinds kinds) {
    return SumRoomWeights(dm, room, kinds);
}

int RoomItemCount(TSKELDM& dm, int room, CountedKinds kinds) {
    return CountRoomItems(dm, room, kinds);
}

int CarriedWeight(TSKELDM& dm) {
    return RoomWeight(dm, CarriedRoom, AllKinds);
}

} // namespace vesk
