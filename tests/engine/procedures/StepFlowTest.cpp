// The step flow of procedures: conditions, groups, loops over counters, classes and locations,
// switches, and the malformed shapes, each shown by the trace letters the steps leave.
#include "procedures/StepFlow.h"

#include "ProcedureTest.h"

#include <string>

namespace vesk {
namespace {

using StepFlowTest = ProcedureTest;

// Messages 900 to 903 leave the letters a to d in the trace. Check 5 with 10 0 1 0 1 holds when GV
// 10 is 1, so "a b d" means both THEN steps ran and the flow then went on past the condition.
TEST_F(StepFlowTest, ConditionTakesThenOrElseAndGoesOn) {
    add(100, R"(
[Condition]
  IF
    check 5 and: 10 0 1 0 1
  THEN
    action 1: 900
    action 1: 901
  ELSE
    action 1: 902
action 1: 903
)");
    const struct {
        const char* what;
        int gv10;
        const char* trace;
    } cases[] = {
        {"true: THEN", 1, "a b d"},
        {"false: ELSE", 0, "c d"},
    };
    for (const auto& c : cases) {
        setGv(10, c.gv10);
        // Message actions gather in the deferred message, so it is emptied before each run to keep
        // the previous case's letters out of this trace.
        state.DeferredMessage.clear();
        EXPECT_EQ(run(100), c.trace) << c.what;
        // A ProcDepth of -1 shows the procedure's frame was left after its last step.
        EXPECT_EQ(state.ProcDepth, -1) << c.what;
    }
    // A malformed procedure puts its number in the status bar, so no call there shows the listing
    // was read as well formed for both values.
    EXPECT_TRUE(windows.callsTo("SetStatusText").empty());
}

// Two checks X (GV 10 = 1) and Y (GV 11 = 1) under one IF. A check whose value settles the
// group (False joined by AND, True joined by OR) decides at once; otherwise the group folds
// every check with the operator of the last one, leaving connectors out.
TEST_F(StepFlowTest, ChecksShortCutOrFoldWithTheLastOperator) {
    const struct {
        const char* what;
        const char* x;
        const char* between;
        const char* y;
        int gv10;
        int gv11;
        const char* trace;
    } cases[] = {
        {"X false and: decided False", "and", "", "or", 0, 1, "b"},
        {"X true or: decided True", "or", "", "and", 1, 0, "a"},
        {"X false or, Y true and: fold AND gives False", "or", "", "and", 0, 1, "b"},
        {"X true and, Y false or: fold OR gives True", "and", "", "or", 1, 0, "a"},
        {"connector left out of the fold", "and", "AND", "and", 1, 1, "a"},
        {"Y alone decides when X passes", "and", "OR", "and", 1, 0, "b"},
    };
    // Each case stores its own procedure under a new number, 101 upward, before running it.
    int procedure = 100;
    for (const auto& c : cases) {
        ++procedure;
        // Worked case "X false or, Y true and": X is False but joined by OR, so it settles
        // nothing. Y is True joined by AND, also unsettled. The fold takes Y's AND, False AND True
        // is False, and ELSE leaves b.
        add(procedure, std::string("[Condition]\n  IF\n    check 5 ") + c.x + ": 10 0 1 0 1\n" +
                           (*c.between ? std::string("    ") + c.between + "\n" : "") +
                           "    check 5 " + c.y +
                           ": 11 0 1 0 1\n  THEN\n    action 1: 900\n"
                           "  ELSE\n    action 1: 901\n");
        setGv(10, c.gv10);
        setGv(11, c.gv11);
        state.DeferredMessage.clear();
        EXPECT_EQ(run(procedure), c.trace) << c.what;
    }
}

TEST_F(StepFlowTest, BracketGroupsNest) {
    // X and [Y or Z]: the group's decision joins X's.
    add(100, R"(
[Condition]
  IF
    check 5 and: 10 0 1 0 1
    AND
    [...] and
      check 5 or: 11 0 1 0 1
      OR
      check 5 or: 12 0 1 0 1
  THEN
    action 1: 900
  ELSE
    action 1: 901
)");
    // With Y True and joined by OR, the bracket decides True at once, so GV 12's 5 does not matter
    // in "X and Y". In "Y and Z without X", X is False joined by AND and decides the whole IF
    // before the bracket is reached.
    const struct {
        const char* what;
        int gv10, gv11, gv12;
        const char* trace;
    } cases[] = {
        {"X and Z", 1, 0, 1, "a"},
        {"X and Y", 1, 1, 5, "a"},
        {"X without Y or Z", 1, 0, 5, "b"},
        {"Y and Z without X", 0, 1, 1, "b"},
    };
    for (const auto& c : cases) {
        setGv(10, c.gv10);
        setGv(11, c.gv11);
        setGv(12, c.gv12);
        state.DeferredMessage.clear();
        EXPECT_EQ(run(100), c.trace) << c.what;
    }
}

TEST_F(StepFlowTest, LoopRunsUntilItsConditionHoldsOrBreaks) {
    // Action 7 with 10 1 1 0 1 adds 1 to GV 10 each pass, and check 14 never holds, so GV 10
    // counts the passes. It reaches 1000 when nothing else ends the loop, stays 0 when a stored
    // counter of 5000 ends it before the first pass, and reaches 1000 again when a counter below 0
    // is taken as 0.
    const struct {
        const char* what;
        const char* listing;
        int gv10;
    } cases[] = {
        {"until GV 10 = 3", R"(
[Loop]
  REPEAT
    action 7: 10 1 1 0 1
  UNTIL
    check 5 and: 10 0 1 0 3
action 1: 900
)",
         3},
        {"Break Loop when GV 10 = 4", R"(
[Loop]
  REPEAT
    action 7: 10 1 1 0 1
    [Condition]
      IF
        check 5 and: 10 0 1 0 4
      THEN
        action 10
      ELSE
        empty
    action 1: 901
  UNTIL
    check 14 and
action 1: 900
)",
         4},
        {"Break after a finished inner loop leaves the outer loop", R"(
[Loop]
  REPEAT
    [Loop]
      REPEAT
        action 7: 10 1 1 0 1
      UNTIL
        check 5 and: 10 4 1 0 0
    action 10
    action 1: 901
  UNTIL
    check 14 and
action 1: 900
)",
         1},
        {"UNTIL never holds: 1000 passes", R"(
[Loop]
  REPEAT
    action 7: 10 1 1 0 1
  UNTIL
    check 14 and
action 1: 900
)",
         1000},
        {"a stored counter of 5000 ends at once", R"(
[Loop]: 0 0 0 0 0 5000
  REPEAT
    action 7: 10 1 1 0 1
  UNTIL
    check 14 and
action 1: 900
)",
         0},
        {"a counter stored below 0 starts at 0", R"(
[Loop]: 0 0 0 0 0 -5000
  REPEAT
    action 7: 10 1 1 0 1
  UNTIL
    check 14 and
action 1: 900
)",
         1000},
    };
    // In the third case the inner UNTIL (GV 10 at least 0) holds after one pass, and the Break
    // after it leaves the outer loop with GV 10 at 1.
    int procedure = 100;
    for (const auto& c : cases) {
        add(++procedure, c.listing);
        setGv(10, 0);
        state.DeferredMessage.clear();
        const std::string trace = run(procedure);
        EXPECT_EQ(gv(10), c.gv10) << c.what;
        // However the loop ended, the step after it still runs, so every trace ends with the a of
        // message 900.
        EXPECT_EQ(trace.substr(trace.size() - 1), "a") << c.what;
    }
    EXPECT_TRUE(windows.callsTo("SetStatusText").empty());
}

TEST_F(StepFlowTest, ClassLoopTakesEachMemberAndRestoresTheSubject) {
    add(100, R"(
[Class Loop]
  FOR EACH
    class: 9 5
  DO
    action 1: 950 0 3 0 1 5
action 1: 900
)");
    add(101, R"(
[Class Loop]
  FOR EACH
    class: 10 5
  DO
    action 1: 950 0 3 0 1 5
action 1: 900
)");
    const struct {
        const char* what;
        int procedure;
        const char* trace;
    } cases[] = {
        {"members by number", 100, "item one item two item three item six a"},
        {"an empty class", 101, "a"},
    };
    for (const auto& c : cases) {
        // Each pass makes the member the subject, and message 950 shows that subject's appearance.
        // After the loop all seven context fields are back as they were, for an empty class as
        // well.
        state.ProcContext = {77, 2, 5, 1, 3, 3, 1};
        state.DeferredMessage.clear();
        EXPECT_EQ(run(c.procedure), c.trace) << c.what;
        EXPECT_EQ(state.ProcContext, (TProcedureContext{77, 2, 5, 1, 3, 3, 1})) << c.what;
    }
}

// The lamp and the rope are carried (room 1, and so in the current room 3 too), the key lies
// in the chest in the hall (room 4).
TEST_F(StepFlowTest, LocationLoopRunsOncePerListedRoomHoldingTheMember) {
    add(100, R"(
[Location Loop]
  FOR EACH
    class: 9 5
  IN ROOM
    room: 1
    room: 4
    room: 3
  DO
    action 1: 950 0 3 0 1 5
)");
    state.CurrentRoom = 3;
    state.ProcContext = {77, 2, 0, 0, 0, 0, 0};
    // Passes go member by member, each running once for every listed room that holds it. The
    // carried members, shown as item one and item six, run for room 1 and again for room 3; the
    // two in the hall run once each.
    EXPECT_EQ(run(100), "item one item one item two item three item six item six");
    // The subject and its kind are put back after the last pass.
    EXPECT_EQ(state.ProcContext.Subject, 77);
    EXPECT_EQ(state.ProcContext.SubjectKind, 2);
    EXPECT_TRUE(windows.callsTo("SetStatusText").empty());
}

// Every member runs the whole body afresh: a [Condition] or SWITCH inside it decides anew for
// each member. Carried (room 1): the lamp and the rope; in the hall (room 4): the key (in the
// chest) and the chest.
TEST_F(StepFlowTest, LoopBodiesDecideAnewForEachMember) {
    const std::string condition = R"(
    action 1: 950 0 3 0 1 5
    [Condition]
      IF
        check 1 and: 1 5 1 1 1
      THEN
        action 1: 900
      ELSE
        action 1: 901
)";
    const std::string switchOnSubject = R"(
    action 1: 950 0 3 0 1 5
    SWITCH context: 1
      CASE item: 1 1
        action 1: 900
      CASE item: 6 1
        action 1: 901
      OTHERWISE
        action 1: 902
)";
    const std::string classLoop = "[Class Loop]\n  FOR EACH\n    class: 9 5\n  DO";
    const std::string locationLoop =
        "[Location Loop]\n  FOR EACH\n    class: 9 5\n  IN ROOM\n    room: 1\n    room: 4\n  DO";
    const struct {
        const char* what;
        std::string listing;
        const char* trace;
    } cases[] = {
        {"class loop, condition", classLoop + condition,
         "item one a item two b item three b item six a d"},
        {"location loop, condition", locationLoop + condition,
         "item one a item two b item three b item six a d"},
        {"class loop, switch", classLoop + switchOnSubject,
         "item one a item two c item three c item six b d"},
        {"location loop, switch", locationLoop + switchOnSubject,
         "item one a item two c item three c item six b d"},
    };
    int procedure = 100;
    for (const auto& c : cases) {
        // Message 903 after the loop leaves a single d once every member is done.
        add(++procedure, c.listing + "action 1: 903\n");
        state.CurrentRoom = 3;
        state.DeferredMessage.clear();
        // In the switch cases the member shown as item one matches CASE item 1 1 and leaves a, and
        // the rope (6, 1) matches CASE item 6 1 and leaves b. The other two fall to OTHERWISE and
        // leave c. Both loops give the same trace.
        EXPECT_EQ(run(procedure), c.trace) << c.what;
    }
    EXPECT_TRUE(windows.callsTo("SetStatusText").empty());
}

TEST_F(StepFlowTest, LocationLoopRunsAgainInsideAnOuterLoop) {
    add(100, R"(
[Loop]
  REPEAT
    [Location Loop]
      FOR EACH
        class: 9 5
      IN ROOM
        room: 4
      DO
        action 1: 950 0 3 0 1 5
    action 7: 10 1 1 0 1
  UNTIL
    check 5 and: 10 0 1 0 2
)");
    state.CurrentRoom = 3;
    // The trace repeats whole, so the location loop starts again from its first member on each
    // outer pass. The UNTIL ends the outer loop after the second pass, with GV 10 at 2.
    EXPECT_EQ(run(100), "item two item three item two item three");
    EXPECT_EQ(gv(10), 2);
}

TEST_F(StepFlowTest, BreakInsideAClassLoopLeavesTheEnclosingLoop) {
    // The class loop's end, which restores the subject, is skipped.
    add(100, R"(
[Loop]
  REPEAT
    [Class Loop]
      FOR EACH
        class: 9 5
      DO
        action 1: 950 0 3 0 1 5
        action 10
    action 1: 901
  UNTIL
    check 14 and
action 1: 900
)");
    state.ProcContext = {77, 2, 0, 0, 0, 0, 0};
    // Only the first member runs before the Break ends the REPEAT, so the subject stays at that
    // member, item 1 of kind 1, instead of going back to 77.
    EXPECT_EQ(run(100), "item one a");
    EXPECT_EQ(state.ProcContext.Subject, 1);
    EXPECT_EQ(state.ProcContext.SubjectKind, 1);
}

TEST_F(StepFlowTest, SwitchRunsTheMatchingCaseOrOtherwise) {
    add(100, R"(
SWITCH GV: 10
  CASE GV: 1
    action 1: 900
  CASE GV: 2
    action 1: 901
  OTHERWISE
    action 1: 902
action 1: 903
)");
    // With GV 10 at 7 the first switch finds neither a CASE nor an OTHERWISE of its own, so the
    // procedure ends with nothing run. The OTHERWISE further down belongs to the switch on GV 11.
    add(101, R"(
SWITCH GV: 10
  CASE GV: 1
    action 1: 900
SWITCH GV: 11
  OTHERWISE
    action 1: 902
action 1: 903
)");
    // The context set below has subject 6 of kind 2, so only the second CASE matches.
    add(102, R"(
SWITCH context: 1
  CASE item: 6 1
    action 1: 900
  CASE item: 6 2
    action 1: 901
action 1: 903
)");
    // Object 3 lies in the hall, room 4, so the second CASE matches.
    add(103, R"(
SWITCH location: 1 3
  CASE location: 3
    action 1: 900
  CASE location: 4
    action 1: 901
action 1: 903
)");
    // Form 4 reads the action room, the fifth context field, which is 3 below.
    add(104, R"(
SWITCH location: 4 3
  CASE location: 3
    action 1: 900
  CASE location: 4
    action 1: 901
action 1: 903
)");
    // GV 12 holds 10 in the fixture, so the CASE for location 10 matches.
    add(105, R"(
SWITCH location: 5 12
  CASE location: 10
    action 1: 900
action 1: 903
)");
    // GV 10 of 1 matches the empty first CASE. The switch ends there instead of running the next
    // CASE's step, which leaves only d.
    add(106, R"(
SWITCH GV: 10
  CASE GV: 1
  CASE GV: 2
    action 1: 901
action 1: 903
)");
    const struct {
        const char* what;
        int procedure;
        int gv10;
        const char* trace;
    } cases[] = {
        {"GV: the matching CASE", 100, 2, "b d"},
        {"GV: OTHERWISE", 100, 7, "c d"},
        {"no match and no OTHERWISE ends the procedure", 101, 7, ""},
        {"a later switch's OTHERWISE is not this switch's", 101, 1, "a c d"},
        {"context subject, number and kind", 102, 0, "b d"},
        {"location of object 3 (the hall)", 103, 0, "b d"},
        {"location: the context's action room", 104, 0, "a d"},
        {"location: Room GV 12", 105, 0, "a d"},
        {"a CASE without statements finishes at once", 106, 1, "d"},
    };
    for (const auto& c : cases) {
        setGv(10, c.gv10);
        state.ProcContext = {6, 2, 0, 0, 3, 5, 0};
        state.DeferredMessage.clear();
        EXPECT_EQ(run(c.procedure), c.trace) << c.what;
    }
    EXPECT_TRUE(windows.callsTo("SetStatusText").empty());
}

TEST_F(StepFlowTest, BlocksOfEmptyStepsFinishAtOnce) {
    add(100, R"(
[Condition]
  IF
    check 14 and
  THEN
    action 1: 900
  ELSE
    empty
action 1: 901
[Loop]
  REPEAT
    [Unallocated]
  UNTIL
    check 5 and: 10 0 1 0 0
action 1: 902
)");
    // Check 14 is False, so the ELSE of one empty step runs nothing before b. The loop whose body
    // is one unallocated step passes once, its UNTIL holds with GV 10 at 0, and then c.
    EXPECT_EQ(run(100), "b c");
    EXPECT_TRUE(windows.callsTo("SetStatusText").empty());
}

TEST_F(StepFlowTest, MalformedProceduresStopWithTheirNumberInTheStatusBar) {
    // Steps before the fault run and leave their letters, and nothing after it runs. A False IF
    // with no ELSE of its own runs nothing, since the later condition's ELSE is not taken for it.
    const struct {
        const char* what;
        const char* listing;
        const char* trace;
    } cases[] = {
        {"IF without THEN",
         "action 1: 900\n[Condition]\n  IF\n    check 5 and: 10 0 1 0 0\n"
         "  ELSE\n    action 1: 901\n",
         "a"},
        {"THEN without a statement",
         "[Condition]\n  IF\n    check 5 and: 10 0 1 0 0\n  THEN\n"
         "  ELSE\n    action 1: 901\n",
         ""},
        {"a False IF without ELSE, though a later condition has one",
         "[Condition]\n  IF\n    check 14 and\n  THEN\n    action 1: 900\n[Condition]\n  IF\n"
         "    check 14 and\n  THEN\n    action 1: 901\n  ELSE\n    action 1: 902\n",
         ""},
        {"REPEAT without UNTIL", "[Loop]\n  REPEAT\n    action 1: 900\naction 1: 901\n", "a"},
        {"Break Loop outside a loop", "action 1: 900\naction 10\naction 1: 901\n", "a"},
        {"a check outside a group", "check 14 and\naction 1: 900\n", ""},
        {"a condition that never ends", "action 1: 900\n[Condition]\n", "a"},
    };
    int procedure = 100;
    for (const auto& c : cases) {
        add(++procedure, c.listing);
        // Calls are cleared so each case must leave exactly one status text, naming its own
        // procedure.
        windows.calls.clear();
        state.DeferredMessage.clear();
        EXPECT_EQ(run(procedure), c.trace) << c.what;
        EXPECT_EQ(windows.callsTo("SetStatusText"), std::vector<std::string>{invalid(procedure)})
            << c.what;
        EXPECT_EQ(state.ProcDepth, -1) << c.what;
    }
}

TEST(StepSearches, FindCaseStepStaysAmongTheSwitchsChildren) {
    // Builds a bare step at the given level with the given type and first two parameters.
    auto step = [](int level, int type, int p0 = 0, int p1 = 0) {
        TEvalObj s;
        s.GLevel = level;
        s.GType = static_cast<TStepType>(type);
        s.GParam[0] = p0;
        s.GParam[1] = p1;
        return s;
    };
    const std::vector<TEvalObj> steps = {
        step(0, 201),       // 0 SWITCH on the subject
        step(1, 211, 6, 1), // 1 CASE item 6, kind 1
        step(2, 5),         // 2
        step(1, 211, 6, 2), // 3 CASE item 6, kind 2
        step(2, 5),         // 4
        step(0, 202),       // 5 SWITCH GV
        step(1, 203),       // 6 OTHERWISE
    };
    // FindCaseStep takes the steps, the SWITCH's index, a value and a kind. It gives the matching
    // CASE's index, else that switch's OTHERWISE, else 7, the number of steps.
    EXPECT_EQ(FindCaseStep(steps, 0, 6, 2), 3);
    EXPECT_EQ(FindCaseStep(steps, 0, 6, -1), 1); // no second value: the kind is not compared
    EXPECT_EQ(FindCaseStep(steps, 0, 7, 1), 7);  // the other switch's OTHERWISE is not taken
    EXPECT_EQ(FindCaseStep(steps, 5, 7, -1), 6);
}

} // namespace
} // namespace vesk
