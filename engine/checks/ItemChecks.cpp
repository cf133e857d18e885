/*
 * Evaluates the checks about items: where an item stands, its appearance, state and properties,
 * the context slots, its active message, class, container and a room's light. Each check resolves
 * its item through ResolveCheckItem and answers False when no slot is named. The yes-or-no checks
 * pass their fact through Answer, so P2 picks the question. Check 1 gathers candidate rooms from
 * its room form and succeeds on any of them.
 */
#include "checks/ItemChecks.h"

#include "EngineContext.h"
#include "checks/CheckCodes.h"
#include "checks/CheckOperands.h"
#include "gamedb/ItemKind.h"
#include "procedures/GlobalValues.h"
#include "world/ItemData.h"
#include "world/Location.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace vesk {

namespace {

// The forms of the room that check 1 looks in (P3).
enum TItemRoomForm : int {
    ItemRoomConstant = 1,  // room P4
    ItemRoomOfObject = 2,  // the room of object P4
    ItemRoomOfScenery = 3, // every room holding a copy of scenery P4
    ItemRoomOfPerson = 4,  // the room of person P4
    // Operand values follow TContextRef: subject, object, action room, person room. Any other
    // operand makes check 1 False.
    ItemRoomOfContext = 5, // by P4, a TContextRef from subject to person room
    ItemRoomOfGlobal = 6,  // the room whose number GV P4 holds
};

// The class-membership question of check 52 that is negated.
constexpr int NotInClass = 2;

// The rooms that an item stands in: an object's or person's room (0 without a row), every room
// of a scenery item, a room itself; empty for other kinds.
std::optional<std::vector<int>> roomsOfItem(TSKELDM& dm, ItemRef item) {
    // A list is returned because a scenery item may stand in several rooms. An object or person
    // without a row gives room 0, which is then tested like any other room.
    switch (item.kind) {
    case KindObject:
    case KindPerson:
        return std::vector<int>{ItemRoom(dm, item)};
    case KindScenery:
        return SceneryRooms(dm, item.number);
    case KindRoom:
        return std::vector<int>{item.number};
    // Kind 0 or any other kind yields empty, which makes check 1 False.
    default:
        return std::nullopt;
    }
}

// The rooms that check 1 looks in; empty when the form makes the check False.
std::optional<std::vector<int>> roomsOfCheck(EngineContext& ctx, const TEvalObj& step) {
    const auto& p = step.GParam;
    const int operand = p[4];
    const TProcedureContext& context = ctx.State.ProcContext;
    switch (p[3]) {
    case ItemRoomConstant:
        return std::vector<int>{operand};
    case ItemRoomOfObject:
        return roomsOfItem(ctx.Data, {operand, KindObject});
    case ItemRoomOfScenery:
        return roomsOfItem(ctx.Data, {operand, KindScenery});
    case ItemRoomOfPerson:
        return roomsOfItem(ctx.Data, {operand, KindPerson});
    case ItemRoomOfGlobal:
        return std::vector<int>{GetGlobalValue(ctx.Data, operand)};
    case ItemRoomOfContext:
        switch (operand) {
        case ContextSubject:
            return roomsOfItem(ctx.Data, context.SubjectItem());
        case ContextObject:
            return roomsOfItem(ctx.Data, context.ObjectItem());
        case ContextActionRoom:
        case ContextPersonRoom: {
            const int room = operand == ContextActionRoom ? context.ActionRoom : context.PersonRoom;
            // A context room below 1 makes the check False rather than being looked in.
            if (room < 1)
                return std::nullopt;
            return std::vector<int>{room};
        }
        default:
            return std::nullopt;
        }
    default:
        return std::nullopt;
    }
}

// Whether the item's value (appearance or state) is the value.
bool valueEquals(TSKELDM& dm, ItemRef item, int value, int (*read)(TSKELDM&, ItemRef)) {
    return read(dm, item) == value;
}

// Checks 2 to 4: whether `holds` says the item has the value (P4, or GV P4 for a context item).
template <typename Holds>
bool checkItemValue(EngineContext& ctx, const TEvalObj& step, Holds holds) {
    const auto& p = step.GParam;
    const std::optional<ItemRef> item = ResolveCheckItem(ctx.State, step, 1, ItemParameter);
    // Numbers below 1 are rejected before any read, so item 0 answers False even for the negative
    // question.
    if (!item || item->number < 1)
        return false;
    // For a context item with P4 7, the item's value is compared with the value of GV 7 instead of
    // with 7.
    const int value = p[1] == ContextRefKind ? GetGlobalValue(ctx.Data, p[4]) : p[4];
    return Answer(holds(ctx.Data, *item, value), p[2]);
}

// Whether the object, scenery item or person has a row.
bool itemExists(TSKELDM& dm, ItemRef item) {
    switch (item.kind) {
    case KindObject:
        return dm.tblObj.findKey({item.number});
    case KindScenery:
        return dm.tblScen.findKey({item.number});
    case KindPerson:
        return dm.tblPeople.findKey({item.number});
    default:
        return false;
    }
}

} // namespace

bool CheckItemIsInRoom(EngineContext& ctx, const TEvalObj& step) {
    const std::optional<ItemRef> item = ResolveCheckItem(ctx.State, step, 1, ItemParameter);
    // Kinds 1 to 4 run from object to room. Number 0 is refused, but negative numbers pass this
    // test.
    if (!item || item->number == 0 || item->kind < KindObject || item->kind > KindRoom)
        return false;
    const std::optional<std::vector<int>> rooms = roomsOfCheck(ctx, step);
    if (!rooms)
        return false;
    // True when the item is in any candidate room. For scenery P4 copied into rooms 3 and 8, an
    // object in room 8 passes.
    const bool found = std::any_of(rooms->begin(), rooms->end(),
                                   [&](int room) { return IsItemInRoom(ctx, *item, room); });
    return Answer(found, step.GParam[2]);
}

bool CheckHasAppearance(EngineContext& ctx, const TEvalObj& step) {
    return checkItemValue(ctx, step, [](TSKELDM& dm, ItemRef item, int value) {
        return valueEquals(dm, item, value, &GetAppearance);
    });
}

bool CheckHasState(EngineContext& ctx, const TEvalObj& step) {
    return checkItemValue(ctx, step, [](TSKELDM& dm, ItemRef item, int value) {
        return valueEquals(dm, item, value, &GetState);
    });
}

bool CheckHasProperty(EngineContext& ctx, const TEvalObj& step) {
    return checkItemValue(
        ctx, step, [](TSKELDM& dm, ItemRef item, int bit) { return HasProperty(dm, item, bit); });
}

bool CheckContextKindIs(EngineContext& ctx, const TEvalObj& step) {
    const auto& p = step.GParam;
    const TProcedureContext& context = ctx.State.ProcContext;
    const int kind = p[0] == ContextSubject ? context.SubjectKind : context.ObjectKind;
    return Answer(kind == p[4], p[2]);
}

bool CheckContextSlotIs(EngineContext& ctx, const TEvalObj& step) {
    const auto& p = step.GParam;
    const TProcedureContext& context = ctx.State.ProcContext;
    switch (p[0]) {
    case ContextSubject:
        return Answer(context.Subject == p[4] && context.SubjectKind == p[5], p[2]);
    case ContextObject:
        return Answer(context.Object == p[4] && context.ObjectKind == p[5], p[2]);
    case ContextActionRoom:
    case ContextPersonRoom: {
        const int room = p[0] == ContextActionRoom ? context.ActionRoom : context.PersonRoom;
        // P3 1 takes P4 as the room; any other P3 reads GV P4.
        const int wanted = p[3] == CheckValueConstant ? p[4] : GetGlobalValue(ctx.Data, p[4]);
        // P5 must also be 4, the room kind, so the "isn't" form answers True whenever P5 names
        // another kind.
        return Answer(room == wanted && p[5] == KindRoom, p[2]);
    }
    case ContextDirection:
        return Answer(context.Direction == p[4], p[2]);
    default:
        return false;
    }
}

bool CheckHasActiveMessage(EngineContext& ctx, const TEvalObj& step) {
    const auto& p = step.GParam;
    const std::optional<ItemRef> item = ResolveCheckItem(ctx.State, step, 1, ItemParameter);
    // Only objects and people are read for an active message; other kinds are False before any
    // read.
    if (!item || (item->kind != KindObject && item->kind != KindPerson))
        return false;
    const std::optional<int> message = ReadItemData(ctx.Data, *item, VerbActiveMessage);
    if (!message)
        return false;
    // P2 is a TCompareOp here, not the yes-or-no question. With P2 2, P4 1 and P5 5, it asks
    // whether the message number is above 5.
    return Compare(*message, p[2], ReadCheckValue(ctx, p[4], p[5]));
}

bool CheckItemIsInClass(EngineContext& ctx, const TEvalObj& step) {
    const auto& p = step.GParam;
    const std::optional<ItemRef> item = ResolveCheckItem(ctx.State, step, 1, ItemParameter);
    // P4 must equal the item's kind plus ClassKindOffset; a mismatch is False even for the negated
    // question. The sum is done in 64 bits, so a large P4 cannot overflow it.
    if (!item || std::int64_t{p[4]} != std::int64_t{item->kind} + ClassKindOffset)
        return false;
    const bool member = ctx.Data.tblInClass.findKey({item->number, item->kind, p[3]});
    // Only P2 2 negates; every other P2 asks for membership.
    return p[2] == NotInClass ? !member : member;
}

bool CheckItemContainerIs(EngineContext& ctx, const TEvalObj& step) {
    const std::optional<ItemRef> item = ResolveCheckItem(ctx.State, step, 1, ItemParameter);
    // The item's row must exist. A missing row, a room or any other kind is False before the
    // container is read.
    if (!item || !itemExists(ctx.Data, *item))
        return false;
    return ItemContainerRoom(ctx.Data, *item) == step.GParam[2];
}

bool CheckRoomHasLightSource(EngineContext& ctx, const TEvalObj& step) {
    const std::optional<ItemRef> room = ResolveCheckItem(ctx.State, step, 1, RoomParameter);
    if (!room || room->number < 1)
        return false;
    return Answer(RoomHasLightSource(ctx, room->number), step.GParam[2]);
}

} // namespace vesk
