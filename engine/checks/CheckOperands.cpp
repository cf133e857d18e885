/*
 * Turns a check step's operands into values: a right-hand value from a constant or a global
 * variable, a room from a constant, the procedure context or a global variable, and an item
 * resolved through the context. Unknown forms read 0 and do not fail.
 */
#include "checks/CheckOperands.h"

#include "EngineContext.h"
#include "procedures/GlobalValues.h"

namespace vesk {

int ReadCheckValue(EngineContext& ctx, int form, int operand) {
    switch (form) {
    case CheckValueConstant:
        return operand;
    case CheckValueGlobal:
        return GetGlobalValue(ctx.Data, operand);
    default:
        return 0;
    }
}

int ReadCheckRoom(EngineContext& ctx, int form, int operand) {
    switch (form) {
    case CheckRoomConstant:
        return operand;
    case CheckRoomContext:
        return operand == 1 ? ctx.State.ProcContext.ActionRoom : ctx.State.ProcContext.PersonRoom;
    case CheckRoomGlobal:
        return GetGlobalValue(ctx.Data, operand);
    default:
        return 0;
    }
}

std::optional<ItemRef> ResolveCheckItem(const SharedState& state, const TEvalObj& step, int index,
                                        TRefOffset offset) {
    const ItemRef item = ResolveItemRef(state, step.GParam, index, offset);
    // NoItemRef becomes an empty optional, so each check can turn an unnamed context slot into
    // False with one test.
    if (item == NoItemRef)
        return std::nullopt;
    return item;
}

} // namespace vesk
