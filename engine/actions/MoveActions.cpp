#include "actions/MoveActions.h"

#include "EngineContext.h"
#include "checks/CheckOperands.h"
#include "commands/Movement.h"
#include "gamedb/ItemKind.h"
#include "procedures/Context.h"
#include "procedures/GlobalValues.h"
#include "world/Location.h"
#include "world/Moving.h"
#include "world/Scenery.h"

#include <optional>

namespace vesk {

namespace {

// The forms of the target room of action 26 (P2).
enum TTargetRoomForm : int {
    TargetConstant = 1,    // room P4
    TargetObjectRoom = 2,  // the room of object (P4, P5)
    TargetSceneryRoom = 3, // the room of scenery item (P4, P5), its first row
    TargetPersonRoom = 4,  // the room of person (P4, P5)
    TargetItemRoom = 5,    // the room of item (P4, P5) by its kind; a room itself
    TargetGlobalRoom = 6,  // the room whose number GV P4 holds
};

// The room that action 26 moves to; empty when it names none.
std::optional<int> targetRoom(EngineContext& ctx, const TEvalObj& step) {
    const auto& p = step.GParam;
    const int form = p[2];
    if (form == TargetConstant)
        return p[4];
    if (form == TargetGlobalRoom)
        return GetGlobalValue(ctx.Data, p[4]);
    if (form < TargetObjectRoom || form > TargetItemRoom)
        return std::nullopt;
    const ItemRef item = ResolveItemRef(ctx.State, p, 5, ItemParameter);
    // Forms 2 to 4 name the kind themselves: object, scenery, person.
    const int kind = form == TargetItemRoom ? item.kind : form - TargetObjectRoom + KindObject;
    return RoomOfItem(ctx.Data, {item.number, kind});
}

// The P4 of action 39 that has the path's move procedure run (any other: ignored).
constexpr int ObeyPathProcedures = 2;

// The room that actions 8 and 9 name by P2 and P4; empty for an unknown form.
std::optional<int> sceneryRoom(EngineContext& ctx, const TEvalObj& step) {
    const auto& p = step.GParam;
    if (p[2] < CheckRoomConstant || p[2] > CheckRoomGlobal)
        return std::nullopt;
    return ReadCheckRoom(ctx, p[2], p[4]);
}

// The scenery item (P0, P1) and the room of actions 8 and 9; empty when either is missing.
struct SceneryPlace {
    int item = 0;
    int room = 0;
};
std::optional<SceneryPlace> sceneryPlace(EngineContext& ctx, const TEvalObj& step) {
    const ItemRef item = ResolveItemRef(ctx.State, step.GParam, 1, ItemParameter);
    if (item.kind != KindScenery)
        return std::nullopt;
    const std::optional<int> room = sceneryRoom(ctx, step);
    if (!room)
        return std::nullopt;
    return SceneryPlace{item.number, *room};
}

} // namespace

TActionResult MoveItemToRoom(EngineContext& ctx, const TEvalObj& step) {
    const auto& p = step.GParam;
    MoveItem(ctx, {p[0], p[1]}, p[2]);
    return FlowDone;
}

TActionResult MoveToFoundRoom(EngineContext& ctx, const TEvalObj& step) {
    const ItemRef item = ResolveItemRef(ctx.State, step.GParam, 1, ItemParameter);
    if (item.number < 1)
        return FlowDone;
    if (const std::optional<int> room = targetRoom(ctx, step))
        MoveItem(ctx, item, *room);
    return FlowDone;
}

TActionResult CopyScenery(EngineContext& ctx, const TEvalObj& step) {
    if (const std::optional<SceneryPlace> place = sceneryPlace(ctx, step))
        AddSceneryToRoom(ctx, place->item, place->room);
    return FlowDone;
}

TActionResult DeleteScenery(EngineContext& ctx, const TEvalObj& step) {
    if (const std::optional<SceneryPlace> place = sceneryPlace(ctx, step))
        RemoveSceneryFromRoom(ctx, place->item, place->room);
    return FlowDone;
}

TActionResult MovePersonAlong(EngineContext& ctx, const TEvalObj& step) {
    const auto& p = step.GParam;
    const ItemRef person = ResolveItemRef(ctx.State, p, 1, ItemParameter);
    const int direction = ResolveDirection(ctx.State, p[2]);
    if (person.kind == KindPerson && IsDirection(direction))
        MovePerson(ctx, person.number, direction, p[4] == ObeyPathProcedures);
    return FlowDone;
}

} // namespace vesk
