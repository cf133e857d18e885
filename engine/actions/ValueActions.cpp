#include "actions/ValueActions.h"

#include "EngineContext.h"
#include "procedures/Context.h"
#include "procedures/GlobalValues.h"
#include "procedures/ValueForms.h"

namespace vesk {

TActionResult GlobalArithmetic(EngineContext& ctx, const TEvalObj& step) {
    const auto& p = step.GParam;
    const ItemRef item = ResolveItemRef(ctx.State, p, 5, ItemParameter);
    const std::optional<int> value = ReadValueForm(ctx, p[2], p[4], item);
    if (!value)
        return FlowDone;
    const std::optional<std::int64_t> result =
        ApplyArithmetic(GetGlobalValue(ctx.Data, p[0]), p[1], *value);
    if (result)
        SetGlobalValue(ctx.Data, p[0], *result);
    return FlowDone;
}

} // namespace vesk
