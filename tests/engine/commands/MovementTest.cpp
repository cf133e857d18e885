/*
 * Checks MovePerson and action 6, which sets the move verdict. The fixture gives three exits out
 * of the garden, room 3, move procedures: one allows silently, one prevents and reports, and one
 * only traces. The parameterized walks move the player in each direction and compare the room,
 * narrative, pending message, exit status and last direction. The other tests cover where the move
 * procedure is loaded among the step lists, moves of other people, a person without a row, and
 * which parameters of action 6 give which verdict. After every player walk, MovingDirection and
 * MovingPerson are back at 0.
 */
#include "commands/Movement.h"

#include "CommandTest.h"
#include "actions/ExecuteAction.h"
#include "world/Location.h"

#include <string>
#include <vector>

namespace vesk {

namespace {

// When the player leaves the garden, this line waits in DeferredMessage instead of joining the
// narrative.
const std::string leaveGarden = "You leave the roses behind."; // the garden's leave procedure

// The move procedures of commands.sql's exits out of the garden.
class MovementTest : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        // North-east: allowed silently, after a check that reads another exit row (the hall's
        // west), so that the mover must find its own row again.
        add(930, R"(
[Condition]
  IF
    check 20 and: 7 0 4 4 1
  THEN
    action 6: 0 2
)");
        // Parameters 1 and 1 give MovePreventReported.
        add(931, "action 6: 1 1");     // south-east: prevented and reported
        // No action 6 runs, so the move ends with no verdict, which prevents it silently.
        add(932, "action 1: 900 0 1"); // north-west: trace a, no verdict
    }
};

struct Walk {
    const char* what;
    int direction;
    int room;                       // where the player is afterwards
    std::vector<std::string> lines; // the narrative
    std::string pending;            // the pending message
    int exitStatus;                 // XStatus of the exit taken (-1: no row)
    int lastDirection;              // the player's PLastDir
};

class PlayerWalkTest : public MovementTest, public ::testing::WithParamInterface<Walk> {};

TEST_P(PlayerWalkTest, TheExitAndItsProcedureDecide) {
    const Walk& walk = GetParam();
    // true makes the exit procedures run; the other-people test shows that false lets a prevented
    // move go through.
    MovePerson(ctx, 1, walk.direction, true);
    EXPECT_EQ(state.CurrentRoom, walk.room);
    // The people table's PRm must agree with CurrentRoom after the move.
    EXPECT_EQ(column(dm.tblPeople, {1}, "PRm"), walk.room);
    EXPECT_EQ(narrativeText(), walk.lines);
    EXPECT_EQ(state.DeferredMessage, walk.pending);
    // Walks with -1 have no exit row to read.
    if (walk.exitStatus >= 0) {
        // Reads the garden's exit row for the direction walked; the allowed walks leave 2 there,
        // the prevented ones 0.
        EXPECT_EQ(exitStatus(3, walk.direction), walk.exitStatus);
    }
    EXPECT_EQ(column(dm.tblPeople, {1}, "PLastDir"), walk.lastDirection);
    EXPECT_EQ(state.MovingDirection, 0);
    EXPECT_EQ(state.MovingPerson, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Walks, PlayerWalkTest,
    ::testing::Values(
        Walk{"no exit row: not a word", 5, 3, {}, "", -1, 0},
        Walk{"an exit to nowhere: reply 8 waits for the end of the turn",
             7,
             3,
             {},
             "You cannot go that way.",
             0,
             0},
        Walk{"allowed and reported: the movement line, then the room, lit by the lamp",
             3,
             5,
             {"\r\n\r\nYou walk east.<BR>", "The shed smells of oil and old sacks. <BR>"},
             leaveGarden,
             2,
             3},
        Walk{"allowed silently: the room without the movement line",
             2,
             4,
             {HallDescription},
             leaveGarden,
             2,
             2},
        Walk{"prevented and reported: reply 8 at once",
             4,
             3,
             {"You cannot go that way.<BR>"},
             "",
             0,
             0},
        Walk{"no verdict: prevented silently, the procedure's message released at once",
             8,
             3,
             {"a<BR>"},
             "",
             0,
             0}),
    [](const ::testing::TestParamInfo<Walk>& walk) {
        // Each walk uses a different direction, so the generated names are unique.
        return "direction" + std::to_string(walk.param.direction);
    });

TEST_F(MovementTest, TheMoveProcedureIsNestedOnlyInsideARunningProcedure) {
    const struct {
        const char* what;
        int depth;      // ProcDepth when the move starts
        int level;      // the step list the move procedure is loaded into; -1 skipped
        int depthAfter; // ProcDepth afterwards
    } cases[] = {
        {"no procedure running: top-level", -1, 0, -1},
        {"after End Procedure - Absolute: top-level", -2, 0, -1},
        {"inside a procedure at level 0: one level down", 0, 1, 0},
        {"inside the deepest level: the nested run is skipped", 4, -1, 4},
    };
    for (const auto& c : cases) {
        // Cleared so that the one step of procedure 931 shows which list it was loaded into.
        for (auto& steps : state.ProcStepLists)
            steps.clear();
        state.NarrativeList.clear();
        // -1 and -2 both count as no procedure running; 4 is the deepest of the five levels, where
        // there is no room to nest.
        state.ProcDepth = c.depth;
        state.ProcContext = {};

        MovePerson(ctx, 1, 4, true); // south-east: prevented and reported

        // Exactly one level holds the loaded procedure, or none when the nested run was skipped.
        for (int level = 0; level < 5; ++level)
            EXPECT_EQ(state.ProcStepLists[static_cast<std::size_t>(level)].size(),
                      level == c.level ? 1U : 0U)
                << c.what << ", level " << level;
        EXPECT_EQ(state.ProcDepth, c.depthAfter) << c.what;
        EXPECT_EQ(state.CurrentRoom, 3) << c.what;
        // Person 1 with kind 3, action room 4 where direction 4 leads, current room 3, and
        // direction 4 last.
        const TProcedureContext moving{1, 3, 0, 0, 4, 3, 4};
        EXPECT_EQ(state.ProcContext, moving) << c.what << ": set before the procedure runs";
        EXPECT_EQ(narrativeText(), c.level >= 0
                                       ? std::vector<std::string>{"You cannot go that way.<BR>"}
                                       : std::vector<std::string>{})
            << c.what << ": a skipped procedure leaves the move prevented silently";
    }
}

TEST_F(MovementTest, OtherPeopleMoveWithoutTheirOwnLinesOrTheExitsStatus) {
    const struct {
        const char* what;
        int person, direction;
        bool obey;
        int room;          // where the person is afterwards
        int lastDirection; // PLastDir afterwards
        std::vector<std::string> lines;
    } cases[] = {
        {"allowed and reported: no movement line for another person", 2, 3, true, 5, 3, {}},
        {"prevented and reported: reply 8 all the same",
         2,
         4,
         true,
         3,
         0,
         {"You cannot go that way.<BR>"}},
        {"to nowhere: nothing", 2, 7, true, 3, 0, {}},
        {"without the exit procedures the move goes through", 2, 4, false, 4, 4, {}},
        {"the ghost from the hall", 3, 5, true, 3, 5, {}},
    };
    for (const auto& c : cases) {
        // Both people are put back before each case, person 2 in the garden and person 3 in room
        // 4, so no case builds on another.
        dm.SkeletonDB.run("UPDATE pp SET PRm = 3, PLastDir = 0 WHERE PNum = 2");
        dm.SkeletonDB.run("UPDATE pp SET PRm = 4, PLastDir = 0 WHERE PNum = 3");
        state.NarrativeList.clear();
        // With obey false the exit procedures are skipped, so direction 4 reaches room 4 despite
        // procedure 931.
        MovePerson(ctx, c.person, c.direction, c.obey);
        // Kind 3 is the kind these tests give to people.
        EXPECT_EQ(ItemRoom(dm, {c.person, 3}), c.room) << c.what;
        EXPECT_EQ(column(dm.tblPeople, {c.person}, "PLastDir"), c.lastDirection) << c.what;
        EXPECT_EQ(narrativeText(), c.lines) << c.what;
        EXPECT_EQ(state.CurrentRoom, 3) << c.what;
    }
    // The exit statuses are still as the fixture set them: other people's moves, even allowed
    // ones, do not change them.
    EXPECT_EQ(exitStatus(3, 3), 1) << "only the player's moves mark an exit travelled";
    EXPECT_EQ(exitStatus(3, 4), 0);
    // No leave message is deferred when someone other than the player leaves the garden.
    EXPECT_EQ(state.DeferredMessage, "");
}

TEST_F(MovementTest, APersonWithoutARowIsReportedInTestingModeOnly) {
    // Person 9 has no row; outside testing mode the move is dropped without any dialog.
    MovePerson(ctx, 9, 1, true);
    EXPECT_EQ(windows.calls, std::vector<std::string>{});
    state.TestingMode = true;
    MovePerson(ctx, 9, 1, true);
    // In testing mode a warning dialog names the person, and the narrative stays empty all the
    // same.
    EXPECT_EQ(windows.calls,
              std::vector<std::string>{"MessageDlg Warning Ok: Unable to locate person 9"});
    EXPECT_EQ(narrativeText(), std::vector<std::string>{});
}

// The failure message prints each pair as p0 x 2 + p1. Only the four pairs listed give a verdict;
// any other, including (2, 1), (-1, 1) and both at int max, sets it to 0.
TEST_F(MovementTest, AllowAndPreventMoveSetTheVerdict) {
    const struct {
        int p0, p1;
        int verdict;
    } cases[] = {
        {0, 1, MoveAllowReported},
        {0, 2, MoveAllowSilent},
        {1, 1, MovePreventReported},
        {1, 2, MovePreventSilent},
        {0, 0, 0},
        {2, 1, 0},
        {-1, 1, 0},
        {2147483647, 2147483647, 0},
    };
    for (const auto& c : cases) {
        TEvalObj step;
        step.GType = StepAction;
        step.GFunc = 6;
        step.GParam = {c.p0, c.p1, 0, 0, 0, 0};
        // Action 6 finishes with FlowDone whatever its parameters.
        EXPECT_EQ(ExecuteAction(ctx, step), FlowDone);
        EXPECT_EQ(state.MoveVerdict, c.verdict) << c.p0 << " x 2 + " << c.p1;
    }
}

} // namespace

} // namespace vesk
