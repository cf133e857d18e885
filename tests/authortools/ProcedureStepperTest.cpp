// The step debugger's logic, driven through the runner's hand-overs on the interpreter's test
// game: stepping, returning to callers, the window's own level, Abort, Skip Step, Set Decision,
// Evaluate Check, and procedures that cannot be shown.
#include "StepperTest.h"
#include "debugger/StepInfo.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace vesk {
namespace {

using Outcome = StepperOutcome;

// The [Condition] procedure whose node 8 shows "d".
const std::string conditionListing = fixture::ConditionBetweenSteps("action 1: 903");

// Each press runs one step and selects the next one not yet executed. The sixth press goes from
// node 5 to node 8 because the check and the IF are settled together. The last press closes the
// window and leaves the selection where it was.
TEST_F(StepperTest, StepThroughStopsAtEachStepNotYetExecuted) {
    add(100, conditionListing);
    std::vector<int> selected;
    std::vector<Outcome> outcomes;
    const std::string trace = debug(100, [&] {
        EXPECT_EQ(stepper.Caption(), "Procedure 100");
        EXPECT_EQ(stepper.Title(), "Procedure 100");
        EXPECT_EQ(stepper.Selected(), 0);
        for (int press = 0; press < 7; ++press) {
            outcomes.push_back(stepper.StepThrough());
            selected.push_back(stepper.Selected());
            // The debugger's position must always match the selected node.
            EXPECT_EQ(state.StepDebugger.Position, stepper.Tree().stepOfNode(selected.back()));
            if (outcomes.back() == Outcome::ClosedOk)
                break;
        }
    });
    // The check is evaluated, folded into the IF and the IF's branch taken in one press.
    EXPECT_EQ(selected, (std::vector<int>{1, 2, 3, 4, 5, 8, 8}));
    EXPECT_EQ(outcomes, (std::vector<Outcome>{Outcome::Stopped, Outcome::Stopped, Outcome::Stopped,
                                              Outcome::Stopped, Outcome::Stopped, Outcome::Stopped,
                                              Outcome::ClosedOk}));
    EXPECT_EQ(trace, "a b d");
    // A depth of -1 means no procedure is running any more.
    EXPECT_EQ(state.ProcDepth, -1);
}

// Skip Step toggles: the first press adds " [SKIP]" and marks the step done, and a second press
// undoes both.
TEST_F(StepperTest, SkipStepPassesOverAnActionAndCanBeTakenBack) {
    add(100, conditionListing);
    const std::string trace = debug(100, [&] {
        const std::string caption = selectedCaption();
        EXPECT_TRUE(stepper.Commands().Skip);
        EXPECT_TRUE(stepper.SkipStep());
        EXPECT_EQ(selectedCaption(), caption + " [SKIP]");
        EXPECT_TRUE(state.ProcStepLists[0][0].Done);
        EXPECT_TRUE(stepper.SkipStep());
        EXPECT_EQ(selectedCaption(), caption);
        EXPECT_FALSE(state.ProcStepLists[0][0].Done);
        // Skipped, then stepped over: "a" never shows.
        EXPECT_TRUE(stepper.SkipStep());
        EXPECT_EQ(stepper.StepThrough(), Outcome::Stopped);
        EXPECT_EQ(stepper.Selected(), 1);
        EXPECT_EQ(stepper.NodeCaption(0), caption + " [SKIP]");
        // Only actions, conditions and loops can be skipped.
        stepper.Select(4);
        EXPECT_FALSE(stepper.Commands().Skip);
        EXPECT_FALSE(stepper.SkipStep());
        untilClosed(&ProcedureStepper::StepThrough);
    });
    EXPECT_EQ(trace, "b d");
}

// Set Decision cycles an IF through forced true, forced false and back to plain. Three presses
// bring it back to where it started, without marking the IF done.
TEST_F(StepperTest, SetDecisionCyclesAndForcesTheBranch) {
    add(100, conditionListing);
    const std::string trace = debug(100, [&] {
        stepper.Select(2);
        EXPECT_EQ(stepper.Commands(), (StepCommands{false, false, true}));
        std::vector<std::string> captions;
        for (int press = 0; press < 3; ++press) {
            EXPECT_TRUE(stepper.SetDecision());
            captions.push_back(selectedCaption());
        }
        EXPECT_EQ(captions, (std::vector<std::string>{"IF [TRUE]", "IF [FALSE]", "IF"}));
        EXPECT_FALSE(state.ProcStepLists[0][2].Done);
        // Forced false: the check is never evaluated and the ELSE runs.
        stepper.SetDecision();
        stepper.SetDecision();
        stepper.Select(0);
        EXPECT_EQ(stepper.StepThrough(), Outcome::Stopped); // a
        EXPECT_EQ(stepper.StepThrough(), Outcome::Stopped); // [Condition] -> IF done -> ELSE
        // Node 6 is the ELSE branch, which runs "c" in place of the THEN branch's "b".
        EXPECT_EQ(stepper.Selected(), 6);
        EXPECT_EQ(stepper.NodeCaption(2), "IF [FALSE]");
        untilClosed(&ProcedureStepper::StepThrough);
    });
    EXPECT_EQ(trace, "a c d");
}

// Once the flow has executed the IF, its decision is fixed and Set Decision is refused.
TEST_F(StepperTest, AnIfExecutedByTheFlowKeepsItsDecision) {
    add(100, conditionListing);
    debug(100, [&] {
        stepper.StepThrough(); // a
        stepper.StepThrough(); // [Condition]
        stepper.StepThrough(); // IF
        stepper.StepThrough(); // the check and the IF: THEN is selected
        stepper.Select(2);
        EXPECT_FALSE(stepper.SetDecision());
        EXPECT_EQ(selectedCaption(), "IF");
        stepper.Abort();
    });
}

// Only the second flag (Evaluate) is on for the check node. The result follows the current value
// of GV 10, from TRUE at 0 to FALSE at 4, and is only reported in a dialog.
TEST_F(StepperTest, EvaluateCheckShowsTheResultAndChangesNothing) {
    add(100, conditionListing);
    setGv(10, 0);
    debug(100, [&] {
        stepper.Select(3);
        EXPECT_EQ(stepper.Commands(), (StepCommands{false, true, false}));
        windows.calls.clear();
        EXPECT_TRUE(stepper.EvaluateCheck());
        setGv(10, 4);
        EXPECT_TRUE(stepper.EvaluateCheck());
        EXPECT_EQ(windows.calls,
                  (std::vector<std::string>{"MessageDlg Information Ok: Result is TRUE",
                                            "MessageDlg Information Ok: Result is FALSE"}));
        EXPECT_FALSE(state.ProcStepLists[0][3].Done);
        stepper.Select(0);
        // Node 0 is an action, so it has no check to evaluate.
        EXPECT_FALSE(stepper.EvaluateCheck());
        stepper.Abort();
    });
}

// Message 900 shows "a", 901 "b", and 902 "c". The second press enters 101 at level 1. The third
// runs 101 to its end and returns to the caller with the call step itself, node 1, selected.
TEST_F(StepperTest, ACallShowsTheCalleeAndItsEndTheCallerAtTheCallStep) {
    add(100, "action 1: 900\naction 11: 101\naction 1: 901\n");
    add(101, "action 1: 902\n");
    std::vector<std::string> shown;
    std::vector<Outcome> outcomes;
    const std::string trace = debug(100, [&] {
        for (int press = 0; press < 6; ++press) {
            outcomes.push_back(stepper.StepThrough());
            shown.push_back(stepper.Caption() + " node " + std::to_string(stepper.Selected()) +
                            " level " + std::to_string(state.StepDebugger.Level));
            if (outcomes.back() == Outcome::ClosedOk)
                break;
        }
    });
    EXPECT_EQ(outcomes, (std::vector<Outcome>{Outcome::Stopped, Outcome::OtherProcedure,
                                              Outcome::ReturnedToCaller, Outcome::Stopped,
                                              Outcome::ClosedOk}));
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "Procedure 100 node 1 level 0", "Procedure 101 node 0 level 1",
                         "Procedure 100 node 1 level 0", "Procedure 100 node 2 level 0",
                         "Procedure 100 node 2 level 0"}));
    EXPECT_EQ(trace, "a c b");
    EXPECT_EQ(state.ProcDepth, -1);
}

// Procedure 110 is added as automatic, so only the nested run of 100 at level 1 gets the window.
// 110's "d" and "e" run outside it, and the depth stays at 0 until 110 itself ends.
TEST_F(StepperTest, AWindowOpenedForANestedRunClosesAtItsEndAndTheCallerGoesOn) {
    add(110, "action 1: 903\naction 11: 100\naction 1: 904\n", 3); // automatic: not shown
    add(100, "action 1: 900\naction 1: 901\n");
    const std::string trace = debug(110, [&] {
        EXPECT_EQ(stepper.BaseLevel(), 1);
        EXPECT_EQ(untilClosed(&ProcedureStepper::StepThrough),
                  (std::vector<Outcome>{Outcome::Stopped, Outcome::ClosedOk}));
        EXPECT_EQ(state.ProcDepth, 0);
    });
    EXPECT_EQ(trace, "d a b e");
    EXPECT_EQ(state.ProcDepth, -1);
}

// Abort inside 101 at level 2 ends the run of 101 and the rest of 100, but 110 still goes on to
// "e" at depth 0.
TEST_F(StepperTest, AbortLeavesTheLevelsAsBeforeAndTheNextRunStartsAtItsFirstStep) {
    add(110, "action 1: 903\naction 11: 100\naction 1: 904\n", 3);
    add(100, "action 1: 900\naction 11: 101\naction 1: 901\n");
    add(101, "action 1: 902\naction 1: 902\n");
    const std::string trace = debug(110, [&] {
        stepper.StepThrough();
        EXPECT_EQ(stepper.StepThrough(), Outcome::OtherProcedure); // into 101 at level 2
        EXPECT_EQ(stepper.Abort(), Outcome::ClosedCancel);
        EXPECT_EQ(state.ProcDepth, 0);
    });
    EXPECT_EQ(trace, "d a e");
    EXPECT_EQ(state.ProcDepth, -1);

    state.DeferredMessage.clear();
    // A fresh run of 101 starts again at node 0 and runs both of its steps.
    EXPECT_EQ(debug(101,
                    [&] {
                        EXPECT_EQ(stepper.Caption(), "Procedure 101");
                        EXPECT_EQ(stepper.Selected(), 0);
                        EXPECT_EQ(untilClosed(&ProcedureStepper::FastForward),
                                  std::vector<Outcome>{Outcome::ClosedOk});
                    }),
              "c c");
    EXPECT_EQ(state.ProcDepth, -1);
}

// Levels 0 to 4 each run "a", the call from level 4 is skipped, and each level then runs "b" on
// the way back: five of each.
TEST_F(StepperTest, ASelfCallShowsTheProcedureAgainUntilLevelFourSkipsTheCall) {
    add(100, "action 1: 900\naction 11: 100\naction 1: 901\n");
    std::vector<Outcome> outcomes;
    const std::string trace = debug(100, [&] {
        stepper.StepThrough();
        EXPECT_EQ(stepper.StepThrough(), Outcome::OtherProcedure);
        EXPECT_EQ(stepper.Caption(), "Procedure 100");
        EXPECT_EQ(stepper.Selected(), 0);
        EXPECT_EQ(state.StepDebugger.Level, 1);
        outcomes = untilClosed(&ProcedureStepper::FastForward);
    });
    // Levels 2 to 4 are shown in turn; the call from level 4 is skipped as in play; then each
    // level returns to its caller.
    EXPECT_EQ(outcomes, (std::vector<Outcome>{Outcome::OtherProcedure, Outcome::OtherProcedure,
                                              Outcome::OtherProcedure, Outcome::ReturnedToCaller,
                                              Outcome::ReturnedToCaller, Outcome::ReturnedToCaller,
                                              Outcome::ReturnedToCaller, Outcome::ClosedOk}));
    EXPECT_EQ(trace, "a a a a a b b b b b");
    EXPECT_EQ(state.ProcDepth, -1);
}

// A jump replaces the running procedure, so the level stays at 0. The limit of 2000 presses is
// well above the 999 this run needs.
TEST_F(StepperTest, ASelfJumpRestartsAndAJumpLoopEndsAtTheRunGuard) {
    add(100, "action 1: 900\naction 12: 100\n");
    std::vector<Outcome> outcomes;
    const std::string trace = debug(100, [&] {
        stepper.StepThrough();
        EXPECT_EQ(stepper.StepThrough(), Outcome::OtherProcedure);
        EXPECT_EQ(stepper.Selected(), 0);
        EXPECT_EQ(state.StepDebugger.Level, 0);
        outcomes = untilClosed(&ProcedureStepper::FastForward, 2000);
    });
    // 1000 runs: the first and 999 jumps; the 1000th jump is refused.
    ASSERT_EQ(outcomes.size(), 999u);
    EXPECT_EQ(outcomes.back(), Outcome::ClosedOk);
    EXPECT_EQ(std::count(outcomes.begin(), outcomes.end(), Outcome::OtherProcedure), 998);
    // A thousand "a"s with single spaces between them come to 1999 characters.
    EXPECT_EQ(trace.size(), std::string("a ").size() * 1000 - 1);
    EXPECT_EQ(windows.callsTo("MessageDlg").size(), 1u);
    // The window opens once for every run, and the refusal shows one dialog.
    EXPECT_EQ(windows.callsTo("RunStepDebugger").size(), 1u);
    EXPECT_EQ(state.ProcDepth, -2);
}

// The first update points the garden's (room 3) procedure 41 at 130, and the second points the
// attic's (room 6) procedure 40 at 131.
TEST_F(StepperTest, ADebuggedMoveRunsItsLeaveAndEnterProceduresInline) {
    // Leaving the garden shows "b", entering the attic "c" and calls 132, which shows "d".
    dm.SkeletonDB.execScript(R"(
UPDATE v SET ProgNum = 130 WHERE INum = 3 AND IType = 4 AND VerbNum = 41;
UPDATE v SET ProgNum = 131 WHERE INum = 6 AND IType = 4 AND VerbNum = 40;
)");
    add(130, "action 1: 901\n");
    add(131, "action 1: 902\naction 11: 132\n");
    add(132, "action 1: 903\n");
    add(100, "action 5: 1 3 6\naction 1: 904\n");
    state.CurrentRoom = 3;
    const std::string trace = debug(100, [&] {
        // The whole move, with its leave and enter procedures and their call to 132, runs in a
        // single press and a single hand-over. The window stays on procedure 100.
        EXPECT_EQ(stepper.StepThrough(), Outcome::Stopped);
        EXPECT_EQ(state.StepDebugger.HandOvers, 1);
        EXPECT_EQ(stepper.Caption(), "Procedure 100");
        EXPECT_EQ(stepper.Selected(), 1);
        untilClosed(&ProcedureStepper::StepThrough);
    });
    EXPECT_EQ(trace, "b c d e");
    EXPECT_EQ(state.CurrentRoom, 6);
}

// An unknown step type still gets a node and is passed over, but no command can be used on it. A
// bare [Condition] gives Invalid on every press and shows the invalid message once, so only Abort
// ends the run.
TEST_F(StepperTest, UnknownAndMalformedSteps) {
    add(100, "action 1: 900\nstep 77\naction 1: 901\n");
    add(101, "action 1: 900\n[Condition]\naction 1: 901\n");
    const std::string trace = debug(100, [&] {
        EXPECT_EQ(stepper.NodeCaption(1), "Invalid Step : Unknown Type (77)");
        EXPECT_EQ(stepper.StepThrough(), Outcome::Stopped);
        EXPECT_EQ(stepper.Selected(), 2);
        stepper.Select(1);
        EXPECT_EQ(stepper.Commands(), StepCommands{});
        EXPECT_FALSE(stepper.SkipStep());
        EXPECT_EQ(untilClosed(&ProcedureStepper::StepThrough),
                  std::vector<Outcome>{Outcome::ClosedOk});
    });
    EXPECT_EQ(trace, "a b");

    state.DeferredMessage.clear();
    debug(101, [&] {
        EXPECT_EQ(stepper.StepThrough(), Outcome::Stopped);
        windows.calls.clear();
        EXPECT_EQ(stepper.StepThrough(), Outcome::Invalid);
        EXPECT_EQ(windows.calls, std::vector<std::string>{invalid(101)});
        EXPECT_EQ(stepper.Selected(), 1);
        EXPECT_EQ(stepper.StepThrough(), Outcome::Invalid);
        EXPECT_EQ(stepper.Abort(), Outcome::ClosedCancel);
    });
    EXPECT_EQ(state.ProcDepth, -1);
}

// When a procedure has no rows at all, its number becomes the caption and the title is empty. When
// only the first row is missing, the caption shows the error text and the title shows the number.
// In both cases the single invalid node closes the window on the first press.
TEST_F(StepperTest, ProceduresWithoutAFirstRowShowTheInvalidNode) {
    add(130, "action 1: 900\naction 1: 901\n");
    dm.SkeletonDB.run("DELETE FROM p WHERE GNum = 130 AND GSeq = 0");
    const struct {
        const char* what;
        int procedure;
        const char* caption;
        const char* title;
        std::vector<std::string> calls;
    } cases[] = {
        {"no rows",
         555,
         "Procedure 555",
         "",
         {"BuildProcedureTree", "SetScreenCursor Hourglass", "SetScreenCursor Default",
          "SetScreenCursor Default", "RunStepDebugger"}},
        {"no row GSeq 0",
         130,
         "TestPgm>>BuildPgmTree:No proc found!",
         "Procedure 130",
         {"BuildProcedureTree", "SetScreenCursor Hourglass",
          "ShowMessage: TestPgm>>BuildPgmTree:No proc found!", "SetScreenCursor Default",
          "SetScreenCursor Default", "RunStepDebugger"}},
    };
    for (const auto& c : cases) {
        windows.calls.clear();
        debug(c.procedure, [&] {
            EXPECT_EQ(windows.calls, c.calls) << c.what;
            EXPECT_EQ(stepper.Caption(), c.caption) << c.what;
            EXPECT_EQ(stepper.Title(), c.title) << c.what;
            EXPECT_EQ(stepper.Selected(), 0) << c.what;
            EXPECT_EQ(selectedCaption(), "[Invalid Procedure]") << c.what;
            EXPECT_EQ(stepper.StepThrough(), Outcome::ClosedOk) << c.what;
        });
        EXPECT_EQ(state.ProcDepth, -1) << c.what;
    }
}

// FastForward stops at the pass limit with the selection on the current step. A second press goes
// on from there, because GV 11 keeps growing.
TEST_F(StepperTest, FastForwardStopsAfterAHundredThousandPasses) {
    // A loop of a thousand rounds inside another: millions of passes.
    add(100, R"(
[Loop]
  REPEAT
    [Loop]
      REPEAT
        action 7: 11 1 1 0 1
      UNTIL
        check 5 and: 10 0 1 0 1
  UNTIL
    check 5 and: 10 0 1 0 1
)");
    debug(100, [&] {
        EXPECT_EQ(stepper.FastForward(), Outcome::PassLimit);
        const int rounds = gv(11);
        EXPECT_GT(rounds, 1000);
        EXPECT_EQ(stepper.Selected(), stepper.Tree().nodeOfStep(state.StepDebugger.Position));
        EXPECT_EQ(stepper.FastForward(), Outcome::PassLimit);
        EXPECT_GT(gv(11), rounds);
        stepper.Abort();
    });
}

// The skip set in the first round is shown until the loop starts the action again in the second
// round. There the mark is dropped and "a" shows, once.
TEST_F(StepperTest, AMarkIsDroppedWhenTheFlowStartsItsStepAfresh) {
    // A loop of two rounds whose body shows "a"; the second round clears the skip.
    add(100, R"(
[Loop]
  REPEAT
    action 1: 900
    action 7: 10 1 1 0 1
  UNTIL
    check 5 and: 10 0 1 0 2
)");
    const std::string trace = debug(100, [&] {
        stepper.StepThrough(); // [Loop]
        stepper.StepThrough(); // REPEAT: the action is selected
        EXPECT_EQ(stepper.Selected(), 2);
        stepper.SkipStep();
        std::vector<std::string> captions;
        // The caption of node 2 is collected before each press for as long as stepping returns
        // Stopped.
        for (Outcome outcome = Outcome::Stopped; outcome == Outcome::Stopped;
             outcome = stepper.StepThrough())
            captions.push_back(stepper.NodeCaption(2));
        EXPECT_EQ(captions.front().substr(captions.front().size() - 7), " [SKIP]");
        EXPECT_EQ(captions.back().find("[SKIP]"), std::string::npos);
    });
    EXPECT_EQ(trace, "a");
}

// The six nodes give a message, a call's title, message 950 with switch 6, action 24 with its
// third parameter on and then off, and a call to a procedure that does not exist.
TEST_F(StepperTest, StepInfoShowsWhatTheSelectedStepRefersTo) {
    add(100, R"(
action 1: 900
action 11: 101
action 1: 950 0 1 0 6
action 24: 0 0 1 0 901
action 24: 0 0 0 0 901
action 11: 555
)");
    add(101, "action 1: 900\n");
    debug(100, [&] {
        std::vector<std::string> infos;
        for (int node = 0; node < 6; ++node) {
            stepper.Select(node);
            infos.push_back(stepper.StepInfo());
        }
        // Message 950 with switch 6 is "item" and its sixth follower.
        EXPECT_EQ(infos, (std::vector<std::string>{"a", "Procedure 101", "item six", "b", "", ""}));
        stepper.Abort();
    });
}

// Parameters are the six values after the step's type and number. A reference exists only for
// these kinds of step. A switch is taken from the fifth parameter only for action 1 with its third
// parameter at 1. Action 13 with 0 there gets switch 0 despite the 4.
TEST(StepReferenceTest, TheReferenceOfEachKindOfStep) {
    using Kind = StepReference::Kind;
    const struct {
        const char* what;
        TTreeData step;
        std::optional<StepReference> reference;
    } cases[] = {
        {"check 8 with P4 1",
         {3, 0, 8, {0, 0, 0, 0, 1, 77}},
         StepReference{Kind::ProcedureTitle, 77, 0}},
        {"check 8 otherwise", {3, 0, 8, {0, 0, 0, 0, 0, 77}}, std::nullopt},
        {"check 13 with P4 1",
         {3, 0, 13, {0, 0, 0, 0, 1, 66}},
         StepReference{Kind::MessageText, 66, 0}},
        {"action 1 with its switch",
         {5, 0, 1, {66, 0, 1, 0, 4, 0}},
         StepReference{Kind::MessageText, 66, 4}},
        {"action 13 without",
         {5, 0, 13, {66, 0, 0, 0, 4, 0}},
         StepReference{Kind::MessageText, 66, 0}},
        {"action 12", {5, 0, 12, {77, 0, 0, 0, 0, 0}}, StepReference{Kind::ProcedureTitle, 77, 0}},
        {"action 20", {5, 0, 20, {0, 0, 0, 0, 0, 77}}, StepReference{Kind::ProcedureTitle, 77, 0}},
        {"action 21 with P2 1",
         {5, 0, 21, {0, 0, 1, 77, 0, 0}},
         StepReference{Kind::ProcedureTitle, 77, 0}},
        {"action 21 otherwise", {5, 0, 21, {0, 0, 2, 77, 0, 0}}, std::nullopt},
        {"action 34 with P2 1",
         {5, 0, 34, {0, 0, 1, 66, 0, 0}},
         StepReference{Kind::MessageText, 66, 0}},
        {"another action", {5, 0, 7, {66, 0, 1, 0, 0, 0}}, std::nullopt},
        {"an IF", {6, 0, 0, {}}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StepReferenceOf(c.step), c.reference) << c.what;
}

} // namespace
} // namespace vesk
