/*
 * Appends message P0 to the turn's pending message, with a switch value read for the item that P4
 * and P5 resolve to.
 */
#include "actions/MessageActions.h"

#include "EngineContext.h"
#include "narrative/Messages.h"
#include "procedures/Context.h"
#include "procedures/ValueForms.h"

namespace vesk {

TActionResult ShowMessage(EngineContext& ctx, const TEvalObj& step) {
    const auto& p = step.GParam;
    const ItemRef item = ResolveItemRef(ctx.State, p, 5, ItemParameter);
    AppendMessage(ctx, p[0], ReadSwitchValue(ctx, p[2], p[4], item));
    return FlowDone;
}

} // namespace vesk
