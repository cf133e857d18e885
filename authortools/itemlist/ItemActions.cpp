#include "itemlist/ItemActions.h"

#include "EngineContext.h"
#include "gamedb/GameStatements.h"
#include "gamedb/ItemKind.h"
#include "itemlist/TestingTurn.h"
#include "world/Location.h"
#include "world/Moving.h"

#include <vector>

namespace vesk {

namespace {

bool isPlayer(const TTreeData2& node) {
    return node.Kind == KindPerson && node.Number == PlayerNumber;
}

// The room Move To takes the player to for an item or room node; 0 when the item is missing.
int destinationRoom(TSKELDM& dm, const TTreeData2& node) {
    switch (node.Kind) {
    case KindRoom:
        return node.Number;
    case KindScenery: {
        // The first room it stands in outside the two rooms no one can go to, else its last.
        const std::vector<int> rooms = SceneryRooms(dm, node.Number);
        for (int room : rooms)
            if (room > LimboRoom)
                return room;
        return rooms.empty() ? 0 : rooms.back();
    }
    default:
        return ItemRoom(dm, {node.Number, node.Kind});
    }
}

// The refusals of Move To for an item whose room the player cannot go to, by that room.
struct MoveRefusal {
    int Room;
    const char* Line;
};
constexpr MoveRefusal itemMoveRefusals[] = {
    {0, "<< Failed Testing Mode Move (unable to resolve destination room) >>"},
    {CarriedRoom, "<< Failed Testing Mode Move (unable to move to Inventory) >>"},
    {LimboRoom, "<< Failed Testing Mode Move (unable to move to Limbo) >>"},
};
constexpr const char* offMapRefusal = "<< Failed Testing Mode Move (room is not on the map) >>";

// The line that refuses the move to this room, or null when the player can go there.
const char* moveRefusal(TSKELDM& dm, const TTreeData2& node, int room) {
    if (node.Kind != KindRoom)
        for (const MoveRefusal& refusal : itemMoveRefusals)
            if (refusal.Room == room)
                return refusal.Line;
    return IsRoomOnMap(dm, room) ? nullptr : offMapRefusal;
}

bool isItemOrRoom(const TTreeData2& node) {
    return node.Number > 0 && node.Kind >= KindObject && node.Kind <= KindRoom;
}

} // namespace

ItemActionsEnabled EnabledItemActions(const TTreeData2* selected) {
    if (!selected || selected->Number == 0)
        return {};
    const bool takeable =
        (selected->Kind == KindObject || selected->Kind == KindPerson) && !isPlayer(*selected);
    return {true, takeable, true};
}

void TestingMoveTo(EngineContext& ctx, const TTreeData2& node, const CentreMapFunction& centreMap) {
    if (!isItemOrRoom(node))
        return;
    RunTestingTurn(ctx, [&] {
        const int room = destinationRoom(ctx.Data, node);
        if (const char* refusal = moveRefusal(ctx.Data, node, room)) {
            AppendTestingLine(ctx, refusal);
            return;
        }
        MoveItem(ctx, PlayerItem, room);
        AppendTestingLine(ctx, "<< Testing Mode Move >>");
        if (centreMap && ctx.Windows.IsMapPageActive())
            centreMap();
    });
}

void TestingTakeDrop(EngineContext& ctx, const TTreeData2& node) {
    if (!EnabledItemActions(&node).TakeDrop || node.Number < 0)
        return;
    const ItemRef item(node.Number, node.Kind);
    RunTestingTurn(ctx, [&] {
        if (ItemRoom(ctx.Data, item) == CarriedRoom) {
            MoveItem(ctx, item, ctx.State.CurrentRoom);
            AppendTestingLine(ctx, "<< Testing Mode Drop >>");
        } else {
            MoveItem(ctx, item, CarriedRoom);
            AppendTestingLine(ctx, "<< Testing Mode Take >>");
        }
    });
}

} // namespace vesk
