#include "procedures/Runner.h"

#include "CommandWork.h"
#include "EngineContext.h"
#include "FlagScope.h"
#include "conversation/ConversationRun.h"
#include "procedures/Context.h"
#include "procedures/StepFlow.h"
#include "procedures/StepLoading.h"

#include <exception>
#include <limits>
#include <string>
#include <utility>

namespace vesk {

namespace {

// The GType of a procedure header that marks an automatic procedure (tasks, pre- and
// post-process, start-up), which the debugger shows only with Debug Auto Procs.
constexpr int AutomaticProcedure = 3;

// Counts a run as active while it lasts; when an error leaves the run, ProcDepth gets back the
// value it had before, so that the next run starts from sound levels.
class ActiveRun {
public:
    explicit ActiveRun(SharedState& state)
        : state_(state), depthBefore_(state.ProcDepth), errorsBefore_(std::uncaught_exceptions()) {
        ++state_.ProcRunsActive;
    }
    ~ActiveRun() {
        --state_.ProcRunsActive;
        if (std::uncaught_exceptions() > errorsBefore_)
            state_.ProcDepth = depthBefore_;
    }
    ActiveRun(const ActiveRun&) = delete;
    ActiveRun& operator=(const ActiveRun&) = delete;

private:
    SharedState& state_;
    int depthBefore_;
    int errorsBefore_;
};

bool isAutomatic(TSKELDM& dm, int procedure) {
    return dm.tblPgmHdr.findKey({procedure}) &&
           dm.tblPgmHdr.field("GType").asInt() == AutomaticProcedure;
}

// Whether the loaded procedure goes to the step debugger rather than running here. While the
// debugger shows, only a run that the debugger allowed (its own Call or Jump) goes to it.
bool handsOver(EngineContext& ctx, int procedure, bool handOverAllowed) {
    SharedState& state = ctx.State;
    if (!state.TestingMode || !ctx.Windows.IsViewProceduresChecked())
        return false;
    if (state.StepDebugger.Showing && !handOverAllowed)
        return false;
    return !isAutomatic(ctx.Data, procedure) || ctx.Windows.IsDebugAutoProcsChecked();
}

void handOver(EngineContext& ctx, int procedure) {
    SharedState& state = ctx.State;
    TStepDebuggerState& debugger = state.StepDebugger;
    debugger.Level = state.ProcDepth;
    debugger.Position = 0;
    debugger.Procedure = procedure;
    ++debugger.HandOvers;
    ctx.Windows.BuildProcedureTree();
    ctx.Windows.SetScreenCursor(ScreenCursor::Default);
    if (debugger.Showing)
        return; // the debugger goes on stepping in the new procedure
    state.ConversationPending = NoConversationPending;
    {
        FlagScope showing(debugger.Showing);
        ctx.Windows.RunStepDebugger();
    }
    // A conversation that a procedure opened meanwhile opens now that the debugger has closed.
    if (state.ConversationPending == ConversationWaits)
        RunPendingConversation(ctx);
}

// Runs the loaded steps of the current level until the procedure ends, stops or is malformed;
// returns the final position.
int runSteps(EngineContext& ctx) {
    SharedState& state = ctx.State;
    const auto& steps = state.ProcStepLists[static_cast<std::size_t>(state.ProcDepth)];
    int position = 0;
    while (IsProcedureLevel(state.ProcDepth) && position >= 0 &&
           position < static_cast<int>(steps.size())) {
        CountCommandSteps(state, 1);
        ExecuteStep(ctx, position);
    }
    return position;
}

} // namespace

void RunProcedure(EngineContext& ctx, bool topLevel, int procedure) {
    SharedState& state = ctx.State;
    RequireCommandGoesOn(state);
    const bool handOverAllowed = std::exchange(state.StepDebugger.HandOverAllowed, false);
    if (state.ProcCallCount < std::numeric_limits<int>::max())
        ++state.ProcCallCount;
    if (state.ProcCallCount > ProcedureRunLimit || state.ProcRunsActive >= ProcedureRunLimit) {
        if (state.TestingMode)
            ctx.Windows.MessageDlg(RecursionWarning, DialogType::Warning, DialogButtons::Ok);
        state.ProcDepth = -1;
        return;
    }
    ActiveRun active(state);
    if (topLevel) {
        state.ProcDepth = 0;
        state.ProcFrames.fill(TProcFrame{});
    } else {
        if (!IsProcedureLevel(state.ProcDepth + 1))
            return;
        ++state.ProcDepth;
    }
    auto& steps = state.ProcStepLists[static_cast<std::size_t>(state.ProcDepth)];
    steps.clear();
    steps = LoadProcedureSteps(ctx.Data, procedure);

    if (handsOver(ctx, procedure, handOverAllowed)) {
        handOver(ctx, procedure);
        return;
    }
    if (runSteps(ctx) == PositionMalformed)
        ctx.Windows.SetStatusText(0, "Invalid Procedure : " + std::to_string(procedure));
    --state.ProcDepth;
}

void RunProcedureInContext(EngineContext& ctx, int procedure, const TProcedureContext& context) {
    SetContext(ctx.State, context);
    RunProcedure(ctx, true, procedure);
}

} // namespace vesk
