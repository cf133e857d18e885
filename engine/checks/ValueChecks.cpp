#include "checks/ValueChecks.h"

#include "EngineContext.h"
#include "checks/CheckCodes.h"
#include "procedures/Context.h"
#include "procedures/GlobalValues.h"
#include "procedures/ValueForms.h"

namespace vesk {

bool CheckGlobalValueCompare(EngineContext& ctx, const TEvalObj& step) {
    const auto& p = step.GParam;
    const int selector = p[2];
    const ItemRef item = ResolveItemRef(ctx.State, p, 5, ItemParameter);
    if ((selector == SwitchAppearance || selector == SwitchState) && item.number < 1)
        return false;
    const int left = GetGlobalValue(ctx.Data, p[0]);
    return Compare(left, p[1], ReadSwitchValue(ctx, selector, p[4], item));
}

} // namespace vesk
