/*
 * Drives the step debugger over the procedure being stepped. It shows the procedure as a tree of
 * captioned steps and runs steps through the engine on Step, Tick and Fast Forward commands. It
 * also lets the user skip a step, evaluate a check or force an IF decision. Begin records the
 * starting nesting level in base_, and HandOver lowers base_ when the debugger is showing a
 * shallower level, then rebuilds the tree. run executes at StepDebugger's Level and Position and
 * calls procedureEnded when the position leaves the level. marks_ holds one mark per tree node and
 * follows each step's Done flag.
 */
#include "debugger/ProcedureStepper.h"

#include "EngineContext.h"
#include "FlagScope.h"
#include "actions/ActionCodes.h"
#include "captions/DataCaptionSource.h"
#include "checks/EvaluateCheck.h"
#include "debugger/StepInfo.h"
#include "procedures/StepFlow.h"
#include "procedures/StepTypes.h"

#include <string>

namespace vesk {

namespace {

// Passes after which a command stops, so that no loop of steps hangs the window.
constexpr int PassLimit = 100000;

constexpr const char* NoProcedureFound = "TestPgm>>BuildPgmTree:No proc found!";
constexpr const char* SkipMark = " [SKIP]";
constexpr const char* TrueMark = " [TRUE]";
constexpr const char* FalseMark = " [FALSE]";

// The steps of a nesting level; none outside 0..4.
std::vector<TEvalObj>* levelSteps(SharedState& state, int level) {
    // Every caller must handle a null result, which comes from a level outside 0 to 4.
    if (!IsProcedureLevel(level))
        return nullptr;
    return &state.ProcStepLists[static_cast<std::size_t>(level)];
}

int stepCount(SharedState& state, int level) {
    const std::vector<TEvalObj>* steps = levelSteps(state, level);
    return steps ? static_cast<int>(steps->size()) : 0;
}

// Whether executing this step starts a procedure that the debugger should show: a Call or a
// Jump not yet executed.
bool startsProcedure(const TEvalObj& step) {
    // Done steps are excluded, so a Call or Jump that was already executed or skipped never opens
    // a hand-over again.
    return step.GType == StepAction && !step.Done &&
           (step.GFunc == ActionCallProcedure || step.GFunc == ActionJumpToProcedure);
}

} // namespace

// source_ binds to the object ownSource_ holds. This relies on ownSource_ being declared, and so
// initialised, before source_.
ProcedureStepper::ProcedureStepper(EngineContext& ctx)
    : ctx_(ctx), ownSource_(std::make_unique<DataCaptionSource>(ctx)), source_(*ownSource_) {}

// The stepper keeps only a reference to the caller's source, so that source must outlive the
// stepper.
ProcedureStepper::ProcedureStepper(EngineContext& ctx, CaptionSource& source)
    : ctx_(ctx), source_(source) {}

ProcedureStepper::~ProcedureStepper() = default;

void ProcedureStepper::HandOver() {
    const TStepDebuggerState& debugger = ctx_.State.StepDebugger;
    if (debugger.Showing && debugger.Level < base_)
        base_ = debugger.Level;
    buildTree();
}

void ProcedureStepper::Begin() {
    base_ = ctx_.State.StepDebugger.Level;
}

// Each rebuild gives every node a fresh None mark and raises treeRevision_. If the step's node
// isn't found, the first node is selected.
void ProcedureStepper::buildTree() {
    const TStepDebuggerState& debugger = ctx_.State.StepDebugger;
    const int procedure = debugger.Procedure;
    HourglassCursor hourglass(ctx_.Windows);
    caption_ = "Procedure " + std::to_string(procedure);
    tree_ = ReadProcedureTree(ctx_, source_, procedure);
    marks_.assign(tree_.Nodes.size(), Mark::None);
    ++treeRevision_;
    if (tree_.Reading == ProcedureTreeReading::NoFirstRow) {
        caption_ = NoProcedureFound;
        ctx_.Windows.ShowMessage(NoProcedureFound);
    }
    const int node = tree_.nodeOfStep(debugger.Position);
    Select(node >= 0 ? node : 0);
}

StepperOutcome ProcedureStepper::StepThrough() {
    return run(RunMode::Step);
}

StepperOutcome ProcedureStepper::Tick() {
    return run(RunMode::Tick);
}

StepperOutcome ProcedureStepper::FastForward() {
    return run(RunMode::Fast);
}

// Setting the depth to one below the starting level ends every procedure that the debugging
// entered.
StepperOutcome ProcedureStepper::Abort() {
    ctx_.State.ProcDepth = base_ - 1;
    return StepperOutcome::ClosedCancel;
}

StepperOutcome ProcedureStepper::run(RunMode mode) {
    if (busy_)
        return StepperOutcome::Stopped; // a command while a step executes waits its turn
    FlagScope busy(busy_);
    SharedState& state = ctx_.State;
    TStepDebuggerState& debugger = state.StepDebugger;
    for (int pass = 1;; ++pass) {
        // The depth is set again on each pass because the step just executed may have changed it.
        state.ProcDepth = debugger.Level;
        const int first = debugger.Position;
        const int shown = debugger.Procedure;
        // These values are saved so that a hand-over made during the step can be told from an
        // ordinary step.
        const int handOvers = debugger.HandOvers;
        int position = first;
        if (position >= 0 && position < stepCount(state, debugger.Level)) {
            const bool allowed = startsProcedure(
                (*levelSteps(state, debugger.Level))[static_cast<std::size_t>(position)]);
            // Hand-overs are allowed only while a Call or Jump executes. The flag is also cleared
            // before an exception is rethrown, so a failing step cannot leave it set.
            debugger.HandOverAllowed = allowed;
            try {
                // ExecuteStep moves position on to the next step to run, which can be out of range
                // or PositionMalformed.
                ExecuteStep(ctx_, position);
            } catch (...) {
                debugger.HandOverAllowed = false;
                throw;
            }
            debugger.HandOverAllowed = false;
        }
        if (debugger.HandOvers != handOvers)
            return StepperOutcome::OtherProcedure; // shown by the hand-over
        if (!IsProcedureLevel(state.ProcDepth)) {
            // A step ended every procedure (End Absolute, End Game, the run guard).
            state.ProcDepth -= 1;
            return StepperOutcome::ClosedOk;
        }
        if (position == PositionMalformed) {
            ctx_.Windows.SetStatusText(0, "Invalid Procedure : " + std::to_string(shown));
            return StepperOutcome::Invalid;
        }
        // A position that has left the level's steps means the procedure ran out, so control goes
        // back to the caller or the window closes.
        if (position < 0 || position >= stepCount(state, debugger.Level))
            return procedureEnded();
        debugger.Position = position;
        dropStaleMarks();
        Select(tree_.nodeOfStep(position));
        const bool done =
            (*levelSteps(state, debugger.Level))[static_cast<std::size_t>(position)].Done;
        // Step and Tick stop at the first new step still to run. A step already Done, by a skip or
        // a forced decision, is run by the next pass. For example, after step 3 runs, an undone
        // step 4 stops the command with step 4 selected. Fast goes on until one of the returns
        // above or the pass limit.
        if (position != first && mode != RunMode::Fast && !done)
            return StepperOutcome::Stopped;
        if (pass >= PassLimit)
            return StepperOutcome::PassLimit;
    }
}

StepperOutcome ProcedureStepper::procedureEnded() {
    SharedState& state = ctx_.State;
    TStepDebuggerState& debugger = state.StepDebugger;
    const int level = debugger.Level;
    // The window closes at or below the starting level, or when no caller level exists.
    if (level <= base_ || !IsProcedureLevel(level - 1)) {
        state.ProcDepth = base_ - 1;
        return StepperOutcome::ClosedOk;
    }
    // For example, with base_ 1 and Level 2 ended, the stepper resumes at level 1 at the position
    // and procedure saved in ProcFrames[1].
    const TProcFrame caller = state.ProcFrames[static_cast<std::size_t>(level - 1)];
    state.ProcDepth = level - 1;
    debugger.Level = level - 1;
    debugger.Position = caller.Position;
    debugger.Procedure = caller.Procedure;
    buildTree();
    return StepperOutcome::ReturnedToCaller;
}

void ProcedureStepper::Select(int node) {
    // Any node outside the tree gives -1, meaning nothing is selected, and the step info is then
    // cleared.
    selected_ = node >= 0 && node < static_cast<int>(tree_.Nodes.size()) ? node : -1;
    showStepInfo();
}

void ProcedureStepper::SelectTopForCollapse() {
    // A nested node would vanish when the tree collapses, so the root node takes over the
    // selection.
    if (selected_ >= 0 && tree_.Nodes[static_cast<std::size_t>(selected_)].Parent >= 0)
        Select(0);
}

void ProcedureStepper::showStepInfo() {
    stepInfo_.clear();
    if (selected_ < 0)
        return;
    const TTreeData& data = tree_.Nodes[static_cast<std::size_t>(selected_)].Data;
    const std::optional<StepReference> reference = StepReferenceOf(data);
    if (!reference)
        return;
    HourglassCursor hourglass(ctx_.Windows);
    stepInfo_ = StepReferenceText(ctx_, *reference);
}

std::string ProcedureStepper::NodeCaption(int node) const {
    if (node < 0 || node >= static_cast<int>(tree_.Nodes.size()))
        return {};
    const std::size_t index = static_cast<std::size_t>(node);
    const std::string& caption = tree_.Nodes[index].Caption;
    switch (marks_[index]) {
    case Mark::Skip:
        return caption + SkipMark;
    case Mark::True:
        return caption + TrueMark;
    case Mark::False:
        return caption + FalseMark;
    case Mark::None:
        break;
    }
    return caption;
}

StepCommands ProcedureStepper::CommandsFor(int node) const {
    StepCommands commands;
    if (node < 0 || node >= static_cast<int>(tree_.Nodes.size()))
        return commands;
    const int type = tree_.Nodes[static_cast<std::size_t>(node)].Data.GType;
    // Skip is offered for conditions, loops and actions, Evaluate only for checks, and Decision
    // only for IF steps.
    commands.Skip = type == StepCondition || type == StepLoop || type == StepAction;
    commands.Evaluate = type == StepCheck;
    commands.Decision = type == StepIf;
    return commands;
}

TEvalObj* ProcedureStepper::commandStep(int node) {
    // The node is mapped to its step index at the debugger's current level. A node with no step,
    // or an index past the level's steps, gives null.
    const int step = tree_.stepOfNode(node);
    std::vector<TEvalObj>* steps = levelSteps(ctx_.State, ctx_.State.StepDebugger.Level);
    if (step < 0 || steps == nullptr || step >= static_cast<int>(steps->size()))
        return nullptr;
    return &(*steps)[static_cast<std::size_t>(step)];
}

bool ProcedureStepper::SkipStep() {
    TEvalObj* step = commandStep(selected_);
    if (step == nullptr || !Commands().Skip)
        return false;
    Mark& mark = marks_[static_cast<std::size_t>(selected_)];
    // A skip marks the step Done so that the flow passes over it. Only a skip this stepper made
    // can be undone.
    if (!step->Done) {
        mark = Mark::Skip;
        step->Done = true;
        return true;
    }
    if (mark == Mark::Skip) {
        mark = Mark::None;
        step->Done = false;
        return true;
    }
    return false; // executed by the flow
}

bool ProcedureStepper::EvaluateCheck() {
    const TEvalObj* step = commandStep(selected_);
    if (step == nullptr || !Commands().Evaluate)
        return false;
    // The check is evaluated on a copy, so the live step stays as the flow left it.
    const TEvalObj check = *step;
    const bool result = vesk::EvaluateCheck(ctx_, check);
    ctx_.Windows.MessageDlg(result ? "Result is TRUE" : "Result is FALSE", DialogType::Information,
                            DialogButtons::Ok);
    return true;
}

bool ProcedureStepper::SetDecision() {
    TEvalObj* step = commandStep(selected_);
    if (step == nullptr || !Commands().Decision)
        return false;
    Mark& mark = marks_[static_cast<std::size_t>(selected_)];
    // Each press cycles the mark: unset, then True, then False, then unset again. A step the flow
    // itself decided is left alone.
    if (!step->Done) {
        mark = Mark::True;
        step->Done = true;
        step->Decision = true;
    } else if (mark == Mark::True) {
        mark = Mark::False;
        step->Decision = false;
    } else if (mark == Mark::False) {
        mark = Mark::None;
        step->Done = false;
        step->Decision = false;
    } else {
        return false; // executed by the flow
    }
    return true;
}

void ProcedureStepper::dropStaleMarks() {
    // Once the flow clears a step's Done flag, for example when it reaches the step again, that
    // node's mark is dropped, so marks never outlast the state they show.
    for (std::size_t node = 0; node < marks_.size(); ++node) {
        if (marks_[node] == Mark::None)
            continue;
        const TEvalObj* step = commandStep(static_cast<int>(node));
        if (step == nullptr || !step->Done)
            marks_[node] = Mark::None;
    }
}

} // namespace vesk
