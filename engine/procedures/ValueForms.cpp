/*
 * Turns the numbers in an action's parameters into values: an arithmetic operation worked out in
 * 64 bits, a value form chosen by a selector, a switch value and a room named by a form. Global
 * variables, appearances, states and rooms come from the game data. The random form draws from the
 * shared generator in the engine state.
 */
#include "procedures/ValueForms.h"

#include "EngineContext.h"
#include "Random.h"
#include "gamedb/ItemKind.h"
#include "procedures/Context.h"
#include "procedures/GlobalValues.h"
#include "world/ItemData.h"
#include "world/Location.h"

namespace vesk {

std::optional<std::int64_t> ApplyArithmetic(std::int64_t current, int op, std::int64_t operand) {
    switch (op) {
    case ArithmeticSet:
        return operand;
    case ArithmeticAdd:
        return current + operand;
    case ArithmeticSubtract:
        return current - operand;
    case ArithmeticMultiply:
        return current * operand;
    case ArithmeticDivide:
        if (operand == 0)
            return std::nullopt;
        // C++ division truncates toward zero: -7 / 2 gives -3.
        return current / operand;
    default:
        return std::nullopt;
    }
}

std::optional<int> ReadValueForm(EngineContext& ctx, int selector, int operand, ItemRef item,
                                 int highestSelector) {
    // The cap is checked before the switch, so a selector above it reads 0 even when it is one of
    // the known selectors.
    if (selector > highestSelector)
        return 0;
    switch (selector) {
    case ValueConstant:
        return operand;
    case ValueRandom:
        // When n is below 1 the result is 0 and nothing is drawn, so the generator advances only
        // for n of 1 or more.
        return operand < 1 ? 0 : RandomBelow(ctx.State.Random, operand) + 1;
    case ValueGlobal:
        return GetGlobalValue(ctx.Data, operand);
    case ValueAppearance:
    case ValueState:
        if (item.kind < 1)
            return std::nullopt;
        return selector == ValueAppearance ? GetAppearance(ctx.Data, item)
                                           : GetState(ctx.Data, item);
    default:
        return 0;
    }
}

int ReadSwitchValue(EngineContext& ctx, int selector, int operand, ItemRef item) {
    switch (selector) {
    case SwitchConstant:
        return operand;
    case SwitchGlobal:
        return GetGlobalValue(ctx.Data, operand);
    case SwitchAppearance:
        return GetAppearance(ctx.Data, item);
    case SwitchState:
        return GetState(ctx.Data, item);
    default:
        return 0;
    }
}

std::optional<int> ReadRoomForm(EngineContext& ctx, int form, int operand) {
    const auto roomOf = [&ctx](ItemRef item) {
        // An item without a room reads as NoRoom rather than empty.
        return RoomOfItem(ctx.Data, item).value_or(NoRoom);
    };
    const TProcedureContext& context = ctx.State.ProcContext;
    switch (form) {
    case RoomConstant:
        return operand;
    case RoomOfObject:
    case RoomOfScenery:
    case RoomOfPerson:
        // The item kind is KindObject offset by the form's distance from RoomOfObject: form 4
        // gives KindObject + 2.
        return roomOf({operand, form - RoomOfObject + KindObject});
    case RoomOfContext:
        switch (operand) {
        case ContextSubject:
            return roomOf(context.SubjectItem());
        case ContextObject:
            return roomOf(context.ObjectItem());
        case ContextActionRoom:
            return context.ActionRoom;
        default:
            // Any operand that is not one of the three above gives the person room.
            return context.PersonRoom;
        }
    case RoomInGlobal:
        return GetGlobalValue(ctx.Data, operand);
    default:
        return std::nullopt;
    }
}

} // namespace vesk
