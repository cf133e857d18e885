/*
 * Records the verdicts that conversation procedures leave, either in the shared state or in the
 * choice table; the path verdicts are accepted with no effect.
 */
#include "actions/VerdictActions.h"

#include "EngineContext.h"
#include "procedures/GlobalValues.h"

namespace vesk {

namespace {

// The parameter value that means "valid", "active" or a constant response.
constexpr int Yes = 1;

} // namespace

TActionResult PathVerdict(EngineContext&, const TEvalObj&) {
    return FlowDone;
}

TActionResult SetChoiceValid(EngineContext& ctx, const TEvalObj& step) {
    ctx.State.ChoiceValid = step.GParam[0] == Yes;
    return FlowDone;
}

TActionResult SetResponse(EngineContext& ctx, const TEvalObj& step) {
    const auto& p = step.GParam;
    // P2 1 takes P3 as a constant; any other P2 reads GV P3.
    ctx.State.ConversationResponse = p[2] == Yes ? p[3] : GetGlobalValue(ctx.Data, p[3]);
    return FlowDone;
}

TActionResult SetChoiceActive(EngineContext& ctx, const TEvalObj& step) {
    const auto& p = step.GParam;
    Table& choices = ctx.Data.tblChoice;
    // The key is (VNum P0, VLayer P2, VChoice P4); a missing choice is not created.
    if (!choices.findKey({p[0], p[2], p[4]}))
        return FlowDone;
    choices.edit();
    choices.setField("VCActive", p[5] == Yes);
    choices.post();
    return FlowDone;
}

} // namespace vesk
