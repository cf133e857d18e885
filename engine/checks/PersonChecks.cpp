/*
 * Evaluates the person checks: each check first resolves its item through checkPerson, then reads
 * the person's data (HasKnowledge, ReadItemData) or a column of its tblPeople row (personColumn).
 * Answer then turns the comparison into the result, with P2 choosing the affirmative or negative
 * question. Any missing person, row or value returns false before Answer runs, so the negative
 * question is False then as well. Checks 17 and 18 share checkEarlierRoom and differ only in the
 * column they name.
 */
#include "checks/PersonChecks.h"

#include "EngineContext.h"
#include "checks/CheckOperands.h"
#include "gamedb/ItemKind.h"
#include "world/ItemData.h"

#include <cstdint>
#include <optional>

namespace vesk {

namespace {

// What check 19 asks (P2).
enum TLastMoveQuestion : int {
    LastMovedThatWay = 1,
    DidNotLastMoveThatWay = 2,
    NeverMoved = 3,
};

// The attitude that P4 1 stands for; P4 2 and 3 follow.
constexpr std::int64_t AttitudeBase = 2;

// The person that the check names; empty when the item is not a person.
std::optional<ItemRef> checkPerson(EngineContext& ctx, const TEvalObj& step) {
    const std::optional<ItemRef> item = ResolveCheckItem(ctx.State, step, 1, ItemParameter);
    if (!item || item->kind != KindPerson)
        return std::nullopt;
    return item;
}

// A column of the person's row of table pp; empty when the item is no person, it has no row
// or the value is empty.
std::optional<int> personColumn(EngineContext& ctx, const TEvalObj& step, const char* column) {
    const std::optional<ItemRef> person = checkPerson(ctx, step);
    // findKey moves tblPeople onto the person's row, and field then reads that row. The search
    // must come first, and a failed search must return before the read.
    if (!person || !ctx.Data.tblPeople.findKey({person->number}))
        return std::nullopt;
    const Value& value = ctx.Data.tblPeople.field(column);
    // An empty column yields no value, so the callers answer False rather than comparing a 0.
    if (value.isNull())
        return std::nullopt;
    return value.asInt();
}

bool checkEarlierRoom(EngineContext& ctx, const TEvalObj& step, const char* column) {
    const auto& p = step.GParam;
    const std::optional<int> room = personColumn(ctx, step, column);
    if (!room)
        return false;
    return Answer(*room == ReadCheckRoom(ctx, p[3], p[4]), p[2]);
}

} // namespace

bool CheckHasKnowledge(EngineContext& ctx, const TEvalObj& step) {
    const std::optional<ItemRef> person = checkPerson(ctx, step);
    // A non-person short-circuits to false before Answer, so asking the negative question does not
    // make it True.
    return person && Answer(HasKnowledge(ctx.Data, person->number, step.GParam[4]), step.GParam[2]);
}

bool CheckHasAttitude(EngineContext& ctx, const TEvalObj& step) {
    const auto& p = step.GParam;
    const std::optional<ItemRef> person = checkPerson(ctx, step);
    if (!person)
        return false;
    const std::optional<int> attitude = ReadItemData(ctx.Data, *person, VerbAttitude);
    if (!attitude)
        return false;
    // P4 is widened before the subtraction, so an extreme P4 cannot overflow. For example, P4 3
    // gives attitude 1 and P4 1 gives -1.
    return Answer(*attitude == std::int64_t{p[4]} - AttitudeBase, p[2]);
}

bool CheckPersonPreRoomWas(EngineContext& ctx, const TEvalObj& step) {
    return checkEarlierRoom(ctx, step, "PPreRm");
}

bool CheckPersonPreviousRoomWas(EngineContext& ctx, const TEvalObj& step) {
    return checkEarlierRoom(ctx, step, "PPrevRm");
}

bool CheckPersonLastMoved(EngineContext& ctx, const TEvalObj& step) {
    const auto& p = step.GParam;
    const std::optional<int> lastDirection = personColumn(ctx, step, "PLastDir");
    if (!lastDirection)
        return false;
    // P4 is resolved once for both direction questions. IsDirection then turns any result outside
    // 1..10 into False for P2 1 and 2.
    const int direction = ResolveDirection(ctx.State, p[4]);
    switch (p[2]) {
    case LastMovedThatWay:
        return IsDirection(direction) && *lastDirection == direction;
    case DidNotLastMoveThatWay:
        return IsDirection(direction) && *lastDirection != direction;
    // The never-moved question ignores P4 entirely and looks only for PLastDir 0.
    case NeverMoved:
        return *lastDirection == 0;
    default:
        return false;
    }
}

} // namespace vesk
