// The procedure runner: loading, the guards against runaway runs, nesting through Call, Jump
// and End Procedure, and the hand-over to the step debugger.
#include "ProcedureTest.h"
#include "actions/ExecuteAction.h"
#include "procedures/StepFlow.h"
#include "procedures/StepLoading.h"

#include <string>
#include <vector>

namespace vesk {
namespace {

using RunnerTest = ProcedureTest;

// The dialog text contains a carriage return, so comparisons must match it exactly.
const std::string warning =
    "MessageDlg Warning Ok: Danger of recursion error : \rgreater than 1000 Procedures executed.";

// Only GSeq 0 rows are steps, and "empty" rows, the unknown step kind 77 and the Unallocated
// marker are dropped, so of five rows two remain; null parameters load as 0.
TEST_F(RunnerTest, LoadsTheStepsFromGSeqZeroWithoutEmptyOrUnknownKinds) {
    add(100, R"(
action 7: 10 null 1 null 5
empty
step 77
[Unallocated]
action 1: 900
)");
    const std::vector<TEvalObj> steps = LoadProcedureSteps(dm, 100);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].GType, 5);
    EXPECT_EQ(steps[0].GFunc, 7);
    EXPECT_EQ(steps[0].GParam, (std::array<std::int32_t, 6>{10, 0, 1, 0, 5, 0}));
    EXPECT_FALSE(steps[0].Done);
    EXPECT_EQ(steps[1].GParam[0], 900);

    // Empty values read 0: the action sets GV 10 to 5.
    EXPECT_EQ(run(100), "a");
    EXPECT_EQ(gv(10), 5);

    // Rows from GSeq 1 on, without a row GSeq 0, are no steps.
    dm.SkeletonDB.run("INSERT INTO p VALUES (101, 1, 0, 5, 0, 1, 900, 0, 0, 0, 0, 0, -1)");
    EXPECT_TRUE(LoadProcedureSteps(dm, 101).empty());
}

// A procedure with no loadable steps and one missing entirely both return at once: ProcDepth stays
// at 2, nothing is traced and no dialog opens.
TEST_F(RunnerTest, ProceduresWithoutStepsRunNothing) {
    add(100, "empty\n[Unallocated]\n");
    for (int procedure : {100, 555}) {
        state.ProcDepth = 2;
        RunProcedure(ctx, false, procedure);
        EXPECT_EQ(state.ProcDepth, 2) << procedure;
        EXPECT_TRUE(state.DeferredMessage.empty()) << procedure;
    }
    EXPECT_TRUE(windows.calls.empty());
}

// ProcCallCount counts starts: from 999 the next run is the 1000th and still executes, and the one
// after it is refused, leaving ProcDepth at -1 and warning only in testing mode.
TEST_F(RunnerTest, TheThousandAndFirstStartIsRefused) {
    add(100, "action 1: 900\n");
    const struct {
        const char* what;
        bool testingMode;
    } cases[] = {{"testing mode warns", true}, {"otherwise silent", false}};
    for (const auto& c : cases) {
        state.TestingMode = c.testingMode;
        state.ProcCallCount = 999;
        state.DeferredMessage.clear();
        windows.calls.clear();
        EXPECT_EQ(run(100), "a") << c.what; // the 1000th runs
        EXPECT_EQ(run(100), "a") << c.what; // the 1001st does not
        EXPECT_EQ(state.ProcDepth, -1) << c.what;
        EXPECT_EQ(windows.calls,
                  c.testingMode ? std::vector<std::string>{warning} : std::vector<std::string>{})
            << c.what;
    }
}

// Procedure 100 runs as the 1000th and prints "a", but its Call to 101 is the 1001st and is
// refused; the refusal also stops 100, so 901 is never shown and ProcDepth ends at -2.
TEST_F(RunnerTest, ARefusedCallStopsTheRunningProcedures) {
    add(100, "action 1: 900\naction 11: 101\naction 1: 901\n");
    add(101, "action 1: 902\n");
    state.ProcCallCount = 999;
    EXPECT_EQ(run(100), "a");
    EXPECT_EQ(state.ProcDepth, -2);
}

// A separate limit on active runs refuses the run before any step executes, so the trace is empty
// and ProcRunsActive stays at 1000.
TEST_F(RunnerTest, ARunBeyondAThousandActiveOnesIsRefused) {
    add(100, "action 1: 900\n");
    state.TestingMode = true;
    state.ProcRunsActive = 1000;
    EXPECT_EQ(run(100), "");
    EXPECT_EQ(windows.calls, std::vector<std::string>{warning});
    EXPECT_EQ(state.ProcDepth, -1);
    EXPECT_EQ(state.ProcRunsActive, 1000);
}

// Each run adds 1 to GV 10 and jumps back to itself while the check holds, so 999 runs take GV 10
// to 999; with only 999 starts the limit is never reached, and the jumps leave no run active.
TEST_F(RunnerTest, ASelfJumpChainOf999RunsCompletes) {
    add(100, R"(
action 7: 10 1 1 0 1
[Condition]
  IF
    check 5 and: 10 3 1 0 999
  THEN
    action 12: 100
  ELSE
    action 1: 900
)");
    state.TestingMode = true;
    EXPECT_EQ(run(100), "a");
    EXPECT_EQ(gv(10), 999);
    EXPECT_EQ(state.ProcCallCount, 999);
    EXPECT_EQ(state.ProcRunsActive, 0);
    EXPECT_TRUE(windows.calls.empty());
}

// Procedures 100 to 104 run, five levels in all, so both counters end at 5; 104's Call to 105 is
// skipped silently and the callers still count in GV 11 on their way back.
TEST_F(RunnerTest, CallsNestFiveDeepAndTheSixthIsSkipped) {
    // Procedure n counts in GV 10, calls n + 1, then counts in GV 11.
    for (int procedure = 100; procedure <= 105; ++procedure)
        add(procedure, "action 7: 10 1 1 0 1\naction 11: " + std::to_string(procedure + 1) +
                           "\naction 7: 11 1 1 0 1\n");
    run(100);
    EXPECT_EQ(gv(10), 5);
    EXPECT_EQ(gv(11), 5);
    EXPECT_EQ(state.ProcDepth, -1);
    EXPECT_TRUE(windows.calls.empty());
}

// Action 11 is Call, 12 is Jump and 22 ends the procedure, relatively with 1 or absolutely with 2;
// messages 900 to 904 print "a" to "e".
TEST_F(RunnerTest, EndProcedureAndJumpStopTheirProcedures) {
    add(110, "action 1: 902\naction 22: 1\naction 1: 903\n"); // Relative
    add(111, "action 1: 902\naction 22: 2\naction 1: 903\n"); // Absolute
    add(112, "action 1: 904\n");
    add(100, "action 1: 900\naction 11: 110\naction 1: 901\n");
    add(101, "action 1: 900\naction 11: 111\naction 1: 901\n");
    add(102, "action 1: 900\naction 12: 112\naction 1: 901\n");
    add(103, "action 1: 900\naction 11: 555\naction 12: 555\naction 1: 901\n");
    const struct {
        const char* what;
        int procedure;
        const char* trace;
    } cases[] = {
        {"End Relative in a call: the caller goes on", 100, "a c b"},
        {"End Absolute in a call: the caller ends too", 101, "a c"},
        {"Jump: the jumping procedure stops", 102, "a e"},
        {"Call and Jump to a procedure without steps do nothing", 103, "a b"},
    };
    for (const auto& c : cases) {
        state.DeferredMessage.clear();
        EXPECT_EQ(run(c.procedure), c.trace) << c.what;
        // Every way of ending leaves ProcDepth at -1 or below.
        EXPECT_LE(state.ProcDepth, -1) << c.what;
    }
    EXPECT_TRUE(windows.calls.empty());
}

// Testing mode with Tools > View Procedures checked.
class HandOverTest : public ProcedureTest {
protected:
    // The third argument of add sets the header row: 3 marks an automatic procedure, and an empty
    // value adds no header row at all.
    void SetUp() override {
        ProcedureTest::SetUp();
        state.TestingMode = true;
        windows.viewProceduresChecked = true;
        add(100, "action 1: 900\n");     // an ordinary procedure
        add(101, "action 1: 901\n", 3);  // an automatic one
        add(102, "action 1: 902\n", {}); // one without a header row
    }
};

// When the procedure is shown, the runner builds the procedure tree, resets the cursor and hands
// the loaded steps to the debugger instead of running them, so nothing is traced.
TEST_F(HandOverTest, TheDebuggerGetsTheLoadedProcedureAndRunsIt) {
    state.ConversationPending = ConversationWaits;
    TStepDebuggerState seen;
    int depthSeen = -5;
    std::size_t stepsSeen = 0;
    windows.debuggerScripts.push_back([&] {
        seen = state.StepDebugger;
        depthSeen = state.ProcDepth;
        stepsSeen = state.ProcStepLists[0].size();
    });
    EXPECT_EQ(run(100), "");
    EXPECT_EQ(windows.calls,
              (std::vector<std::string>{"BuildProcedureTree", "SetScreenCursor Default",
                                        "RunStepDebugger"}));
    EXPECT_TRUE(seen.Showing);
    EXPECT_EQ(seen.Procedure, 100);
    EXPECT_EQ(seen.Level, 0);
    EXPECT_EQ(seen.Position, 0);
    EXPECT_EQ(depthSeen, 0);
    EXPECT_EQ(stepsSeen, 1u);
    // After the debugger returns, Showing is cleared and ConversationPending is reset to 0, but
    // ProcDepth stays at 0 because this scripted debugger does not lower it.
    EXPECT_FALSE(state.StepDebugger.Showing);
    EXPECT_EQ(state.ConversationPending, 0);
    EXPECT_EQ(state.ProcDepth, 0); // the debugger lowers it
}

// The debugger is shown only in testing mode with View Procedures checked, and automatic
// procedures only when Debug Auto Procs is also checked; a procedure without a header row counts
// as ordinary.
TEST_F(HandOverTest, WhichProceduresTheDebuggerShows) {
    const struct {
        const char* what;
        int procedure;
        bool testingMode;
        bool viewProcedures;
        bool debugAutoProcs;
        bool shown;
    } cases[] = {
        {"ordinary", 100, true, true, false, true},
        {"without a header row", 102, true, true, false, true},
        {"automatic", 101, true, true, false, false},
        {"automatic with Debug Auto Procs", 101, true, true, true, true},
        {"View Procedures not checked", 100, true, false, false, false},
        {"not in testing mode", 100, false, true, true, false},
    };
    for (const auto& c : cases) {
        state.TestingMode = c.testingMode;
        windows.viewProceduresChecked = c.viewProcedures;
        windows.debugAutoProcsChecked = c.debugAutoProcs;
        windows.calls.clear();
        state.DeferredMessage.clear();
        // Each expected debugger call uses one queued script, so one is queued only for the cases
        // that are shown.
        if (c.shown)
            windows.debuggerScripts.push_back([] {});
        const std::string trace = run(c.procedure);
        EXPECT_EQ(windows.callsTo("RunStepDebugger").size(), c.shown ? 1u : 0u) << c.what;
        EXPECT_EQ(trace.empty(), c.shown) << c.what;
    }
}

// Automatic procedure 103 runs inline and prints "d", its Call to 100 is handed to the debugger,
// and after the script lowers the depth 103 goes on and prints "e".
TEST_F(HandOverTest, AnAutomaticProcedureRunsAndWhatItCallsIsShown) {
    add(103, "action 1: 903\naction 11: 100\naction 1: 904\n", 3);
    int procedureShown = 0;
    windows.debuggerScripts.push_back([&] {
        procedureShown = state.StepDebugger.Procedure;
        state.ProcDepth -= 1; // the debugger ends the called procedure
    });
    EXPECT_EQ(run(103), "d e");
    EXPECT_EQ(procedureShown, 100);
    EXPECT_EQ(windows.callsTo("RunStepDebugger").size(), 1u);
}

// While 102 is shown, runs started by the engine stay inline and start no second debugger; only
// HandOverAllowed sends a run to the debugger, and each run clears the permission.
TEST_F(HandOverTest, WhileTheDebuggerShowsOnlyTheRunItAllowsMovesIt) {
    add(110, "action 1: 903\naction 11: 100\n"); // runs inline and calls inline
    windows.debuggerScripts.push_back([&] {
        EXPECT_EQ(state.StepDebugger.HandOvers, 1);
        // A run the engine starts (an enter procedure) goes on inline, and so does its Call.
        RunProcedure(ctx, false, 110);
        EXPECT_EQ(state.DeferredMessage, "d a");
        EXPECT_EQ(state.ProcDepth, 0);
        EXPECT_EQ(state.StepDebugger.Procedure, 102);
        EXPECT_EQ(state.StepDebugger.HandOvers, 1);
        // A run the debugger allows takes the permission and is handed over.
        state.StepDebugger.HandOverAllowed = true;
        RunProcedure(ctx, false, 100);
        EXPECT_FALSE(state.StepDebugger.HandOverAllowed);
        EXPECT_EQ(state.StepDebugger.Procedure, 100);
        EXPECT_EQ(state.StepDebugger.Level, 1);
        EXPECT_EQ(state.StepDebugger.HandOvers, 2);
        EXPECT_EQ(state.ProcDepth, 1);
        // The permission does not outlive the run that took it, even one refused as too deep.
        state.ProcDepth = 4;
        state.StepDebugger.HandOverAllowed = true;
        RunProcedure(ctx, false, 100);
        EXPECT_FALSE(state.StepDebugger.HandOverAllowed);
        EXPECT_EQ(state.StepDebugger.HandOvers, 2);
        EXPECT_EQ(state.ProcDepth, 4);
    });
    // Procedure 102's own step never runs; "d a" comes from 110 and the 100 it calls, both run
    // inline inside the script, and the tree is built once for 102 and once for the handed-over
    // 100.
    EXPECT_EQ(run(102), "d a");
    EXPECT_EQ(windows.callsTo("RunStepDebugger").size(), 1u);
    EXPECT_EQ(windows.callsTo("BuildProcedureTree").size(), 2u);
    EXPECT_EQ(state.StepDebugger.HandOvers, 2);
}

// For a handed-over callee the Call records its frame at level 1, with position 1 and the
// procedure shown before, 77, so the debugger can return to it; an inline callee runs at once and
// leaves no frame.
TEST_F(HandOverTest, ACallKeepsItsFrameOnlyWhenItsCalleeWasHandedOver) {
    // Procedure 120 at level 1 calls 100: the step is the second of its list.
    add(120, "action 1: 903\naction 11: 100\naction 1: 904\n");
    const struct {
        const char* what;
        bool allowed;
        TActionResult result;
        const char* trace; // of the step and of the action executed again
        TProcFrame frame;
    } cases[] = {
        {"handed over", true, FlowCallRecorded, "", {1, 77}},
        {"run inline", false, FlowLevelsLeft, "a a", {}},
    };
    for (const auto& c : cases) {
        state.DeferredMessage.clear();
        // The frames are cleared so that each case starts without a recorded frame.
        state.ProcFrames.fill(TProcFrame{});
        windows.debuggerScripts.push_back([&] {
            state.ProcStepLists[1] = LoadProcedureSteps(dm, 120);
            state.ProcDepth = 1;
            state.StepDebugger.Procedure = 77; // the procedure shown before the step
            state.StepDebugger.HandOverAllowed = c.allowed;
            int position = 1;
            // ExecuteStep leaves the position unchanged and marks the Call step Done in either
            // case; only ProcDepth and the frame differ.
            ExecuteStep(ctx, position);
            state.StepDebugger.HandOverAllowed = false;
            EXPECT_EQ(state.ProcDepth, c.allowed ? 2 : 1) << c.what;
            EXPECT_EQ(position, 1) << c.what;
            EXPECT_TRUE(state.ProcStepLists[1][1].Done) << c.what;
            EXPECT_EQ(state.ProcFrames[1].Position, c.frame.Position) << c.what;
            EXPECT_EQ(state.ProcFrames[1].Procedure, c.frame.Procedure) << c.what;
            const TEvalObj call = state.ProcStepLists[1][1];
            state.ProcDepth = 1;
            state.StepDebugger.HandOverAllowed = c.allowed;
            // Running the same Call again through ExecuteAction reports FlowCallRecorded when the
            // callee is handed over, or FlowLevelsLeft when it runs inline, which prints its "a" a
            // second time.
            EXPECT_EQ(ExecuteAction(ctx, call), c.result) << c.what;
            state.StepDebugger.HandOverAllowed = false;
        });
        EXPECT_EQ(run(102), c.trace) << c.what;
    }
}

} // namespace
} // namespace vesk
