#pragma once

#include "StateTypes.h"
#include "debugger/ProcedureTree.h"

#include <memory>
#include <string>
#include <vector>

namespace vesk {

struct EngineContext;
class CaptionSource;

// What a command of the step debugger came to.
enum class StepperOutcome {
    Stopped,          // the next step to execute is selected
    PassLimit,        // 100,000 passes went by; the current step is selected
    OtherProcedure,   // a Call or Jump handed another procedure over; it is shown
    Invalid,          // the procedure is malformed (status bar "Invalid Procedure : " n)
    ReturnedToCaller, // the procedure ended; its caller is shown at the call step
    ClosedOk,         // the procedure the window opened for has ended: close with OK
    ClosedCancel,     // aborted: close with cancel
};

// Which of Skip Step, Evaluate Check and Set Decision a node offers.
struct StepCommands {
    bool Skip = false;
    bool Evaluate = false;
    bool Decision = false;
    bool operator==(const StepCommands&) const = default;
};

// The logic of the procedure viewer and step debugger, without a window: the tree of the
// procedure shown, the selected node and the marks that Skip Step and Set Decision leave, and
// every command, executing the runner's loaded steps through the step flow. Its place in the
// procedures (procedure, level, position) is SharedState::StepDebugger, which the runner
// writes at each hand-over. The message boxes, the main window's status bar and the cursor go
// through the windows interface; a window shows what this holds and closes on the outcomes
// ClosedOk and ClosedCancel. Database errors from reading the game or from executed steps
// propagate; the cursor is then the default one again.
class ProcedureStepper {
public:
    // Captions come from the running game's names (a DataCaptionSource on `ctx`).
    explicit ProcedureStepper(EngineContext& ctx);
    // Captions come from `source`, which must outlive this object.
    ProcedureStepper(EngineContext& ctx, CaptionSource& source);
    ~ProcedureStepper();
    ProcedureStepper(const ProcedureStepper&) = delete;
    ProcedureStepper& operator=(const ProcedureStepper&) = delete;

    // ----- The runner's side -----

    // The runner's hand-over (BuildProcedureTree): builds the tree of StepDebugger.Procedure
    // and selects the node of StepDebugger.Position (node 0 when there is none). A procedure
    // without a row GSeq 0 gets the caption and box "TestPgm>>BuildPgmTree:No proc found!" and
    // the "[Invalid Procedure]" tree. While the window shows, a hand-over to a level below the
    // one it opened at makes that level the window's own (a Jump restarts at level 0).
    void HandOver();
    // The start of the window's modal run: the level shown is the window's own; when its
    // procedure ends, the window closes.
    void Begin();

    // ----- Commands -----

    // Step Through: executes steps until a step not yet executed is selected, another
    // procedure is shown, the procedure is malformed or ends, or 100,000 passes went by. An
    // ended procedure pops to its caller above the window's own level, else ProcDepth becomes
    // one below that level and the window closes with OK; a step that leaves no procedure
    // running (ProcDepth outside 0..4) lowers ProcDepth by one and closes with OK.
    StepperOutcome StepThrough();
    // One tick of Continuous Play: as Step Through; Stopped asks for the next tick.
    StepperOutcome Tick();
    // Fast Forward: as Step Through without stopping at steps not yet executed.
    StepperOutcome FastForward();
    // Abort Procedure (also Esc and the close button): ProcDepth becomes one below the
    // window's own level; close with cancel.
    StepperOutcome Abort();
    // Skip Step on the selected node (an action, [Condition] or [Loop] with a step at a level
    // 0..4): marks a step not yet executed " [SKIP]" and done; unmarks a skipped one; leaves a
    // step executed by the flow. False when nothing changed.
    bool SkipStep();
    // Evaluate Check on the selected check: shows "Result is TRUE" or "Result is FALSE" in an
    // information box; changes no flag. False when the node is no check with a step.
    bool EvaluateCheck();
    // Set Decision on the selected IF: "IF" -> "IF [TRUE]" -> "IF [FALSE]" -> "IF", forcing
    // the flow's branch; an IF the flow executed stays as it is. False when nothing changed.
    bool SetDecision();
    // Selects a node (an index outside the tree selects none) and shows what it refers to.
    void Select(int node);
    // Collapse All's first half: when a nested node is selected, node 0 becomes the selected.
    void SelectTopForCollapse();

    // ----- What the window shows -----

    // "Procedure " and the number, or the no-procedure caption.
    const std::string& Caption() const { return caption_; }
    // The procedure's title (the top bar).
    const std::string& Title() const { return tree_.Title; }
    // What the selected step refers to (the bottom bar), on one line.
    const std::string& StepInfo() const { return stepInfo_; }
    const std::vector<ProcedureTreeNode>& Nodes() const { return tree_.Nodes; }
    const ProcedureTree& Tree() const { return tree_; }
    // The caption a node shows now: its step's caption with the mark of Skip or Set Decision.
    std::string NodeCaption(int node) const;
    // The selected node; -1 none.
    int Selected() const { return selected_; }
    // The commands a node offers (none outside the tree), and those of the selected node.
    StepCommands CommandsFor(int node) const;
    StepCommands Commands() const { return CommandsFor(selected_); }
    // Counts the trees built, so that a window knows when to show a new one.
    int TreeRevision() const { return treeRevision_; }
    // The window's own level: the level of the procedure it opened for.
    int BaseLevel() const { return base_; }

private:
    enum class RunMode { Step, Tick, Fast };
    enum class Mark { None, Skip, True, False };

    StepperOutcome run(RunMode mode);
    StepperOutcome procedureEnded();
    void buildTree();
    void showStepInfo();
    void dropStaleMarks();
    // The loaded step of a node in the shown level's list, when commands may act on it.
    TEvalObj* commandStep(int node);

    EngineContext& ctx_;
    std::unique_ptr<CaptionSource> ownSource_;
    CaptionSource& source_;
    ProcedureTree tree_;
    std::vector<Mark> marks_;
    std::string caption_;
    std::string stepInfo_;
    int selected_ = -1;
    int treeRevision_ = 0;
    int base_ = 0;
    bool busy_ = false;
};

} // namespace vesk
