#include "procedures/ValueForms.h"

#include "EngineContext.h"
#include "Random.h"
#include "procedures/GlobalValues.h"
#include "world/ItemData.h"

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
        return current / operand;
    default:
        return std::nullopt;
    }
}

std::optional<int> ReadValueForm(EngineContext& ctx, int selector, int operand, ItemRef item,
                                 int highestSelector) {
    if (selector > highestSelector)
        return 0;
    switch (selector) {
    case ValueConstant:
        return operand;
    case ValueRandom:
        return operand < 1 ? 0 : RandomBelow(ctx.State.Random, operand) + 1;
    case ValueGlobal:
        return GetGlobalValue(ctx.Data, operand);
    case ValueAppearance:
    case ValueState:
        if (item.kind < 1)
            return std::nullopt;
        return selector == ValueAppearance ? GetAppearance(ctx.Data, item.number, item.kind)
                                           : GetState(ctx.Data, item.number, item.kind);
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
        return GetAppearance(ctx.Data, item.number, item.kind);
    case SwitchState:
        return GetState(ctx.Data, item.number, item.kind);
    default:
        return 0;
    }
}

} // namespace vesk
