#include "actions/FlowActions.h"

#include "EngineContext.h"
#include "procedures/Runner.h"

namespace vesk {

namespace {

// End Procedure's P0 for Absolute.
constexpr int EndAbsolute = 2;

bool hasSteps(TSKELDM& dm, int procedure) {
    return dm.tblProg.findKey({procedure});
}

} // namespace

TActionResult BreakLoop(EngineContext&, const TEvalObj&) {
    return FlowBreakLoop;
}

TActionResult CallProcedure(EngineContext& ctx, const TEvalObj& step) {
    const int procedure = step.GParam[0];
    if (!hasSteps(ctx.Data, procedure))
        return FlowDone;
    const TStepDebuggerState& debugger = ctx.State.StepDebugger;
    const int handOversBefore = debugger.HandOvers;
    RunProcedure(ctx, false, procedure);
    // The caller's frame is kept only when the showing debugger took the called procedure;
    // a callee run inline (or skipped) has finished here, as in play.
    const bool handedOver = debugger.Showing && debugger.HandOvers != handOversBefore;
    return handedOver ? FlowCallRecorded : FlowLevelsLeft;
}

TActionResult JumpToProcedure(EngineContext& ctx, const TEvalObj& step) {
    const int procedure = step.GParam[0];
    if (!hasSteps(ctx.Data, procedure))
        return FlowDone;
    RunProcedure(ctx, true, procedure);
    return FlowStopProcedure;
}

TActionResult EndProcedure(EngineContext& ctx, const TEvalObj& step) {
    if (step.GParam[0] != EndAbsolute)
        return FlowStopProcedure;
    ctx.State.ProcDepth = -1;
    return FlowLevelsLeft;
}

} // namespace vesk
