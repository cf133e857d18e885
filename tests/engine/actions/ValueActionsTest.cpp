// The actions on the score and strength, the turn and the clock, the context, the process
// procedures, active tasks and the game's modes, each through a procedure's step.
#include "StateActionTest.h"
#include "game/Score.h"
#include "narrative/Narrative.h"
#include "turn/EndOfTurn.h"

#include <string>
#include <vector>

namespace vesk {
namespace {

using ValueActionsTest = StateActionTest;

// The score starts at 40 out of 100 and the strength at 50; GV 12 holds 10, GV 13 -7.
TEST_F(ValueActionsTest, ScoreAndStrengthArithmetic) {
    const struct {
        const char* what;
        int code; // 36 score, 55 strength
        const char* params;
        int score;
        int strength;
    } cases[] = {
        {"score set to a constant", 36, "0 0 1 0 10", 10, 50},
        {"score add", 36, "1 0 1 0 5", 45, 50},
        {"score subtract a GV", 36, "2 0 3 0 12", 30, 50},
        {"score multiply", 36, "3 0 1 0 3", 120, 50},
        {"score divide, truncated", 36, "4 0 1 0 3", 13, 50},
        {"score add a random number from 1 to 1", 36, "1 0 2 0 1", 41, 50},
        {"an appearance is not offered and reads 0", 36, "0 0 4 0 6 1", 0, 50},
        {"a score of 40000 is dropped", 36, "3 0 1 0 1000", 40, 50},
        {"a score of -32767 is taken", 36, "2 0 1 0 32807", -32767, 50},
        {"a score of -32768 is dropped", 36, "2 0 1 0 32808", 40, 50},
        {"a divisor of 0 leaves the score", 36, "4 0 1 0 0", 40, 50},
        {"an unknown operation leaves the score", 36, "5 0 1 0 3", 40, 50},
        {"strength add", 55, "1 0 1 0 10", 40, 60},
        {"strength set to a GV", 55, "0 0 3 0 13", 40, -7},
        {"strength divide", 55, "4 0 1 0 4", 40, 12},
        {"a strength out of range is dropped", 55, "3 0 1 0 1000", 40, 50},
        {"a divisor of 0 leaves the strength", 55, "4 0 1 0 0", 40, 50},
    };
    // The expected panel text ends in "out of 100" only in this score mode, and no case changes
    // the mode, so it is set once before the loop.
    state.ScoreMode = ScoreOutOf;
    for (const auto& c : cases) {
        // Each case restarts from score 40 and strength 50, and the gv rows are reset with them
        // because every case checks that row -11 follows the score and row -31 follows the
        // strength.
        state.Score = 40;
        state.Strength = 50;
        setGv(-11, 40);
        setGv(-31, 50);
        windows.calls.clear();
        // From the cases, P0 picks the operation (0 set, 1 add, 2 subtract, 3 multiply, 4 divide),
        // P2 the form (1 constant, 2 random, 3 GV, 4 appearance) and P4 the value. The bounds are
        // traced like this: 40 * 1000 = 40000 is dropped, 40 - 32807 = -32767 is kept and 40 -
        // 32808 = -32768 is dropped. Division truncates, so 40 / 3 gives 13.
        act(c.code, c.params);
        EXPECT_EQ(state.Score, c.score) << c.what;
        // row() returns the row's text, so the expected number is turned into a string before the
        // comparison.
        EXPECT_EQ(row(-11), std::to_string(c.score)) << c.what;
        EXPECT_EQ(state.Strength, c.strength) << c.what;
        EXPECT_EQ(row(-31), std::to_string(c.strength)) << c.what;
        // The panel is shown again even when the value was dropped.
        EXPECT_EQ(windows.calls, std::vector<std::string>{"SetStatusText 2: Score: " +
                                                          std::to_string(c.score) + " out of 100"})
            << c.what;
    }
}

// Action 27 with P0 0 and P1 2 sets the time. P4 holds the hours and P5 packs the minutes and
// seconds as minutes * 100 + seconds, so 1570 means 15 minutes and 70 seconds. Each part is
// written only when it is in range, so 25 hours and 70 seconds are skipped, only the minutes
// become 15, and 9:30:0 turns into 9:15:0.
TEST_F(ValueActionsTest, SettingTheClockTimeWritesOnlyThePartsInRange) {
    const struct {
        const char* what;
        const char* params;
        const char* clock;
    } cases[] = {
        {"hours 25 and seconds 70 stay: the minutes become 15", "0 2 0 0 25 1570", "1 9:15:0"},
        {"every part in range", "0 2 0 0 23 5958", "1 23:59:58"},
        {"midnight", "0 2 0 0 0 0", "1 0:0:0"},
        {"negative parts change nothing", "0 2 0 0 -1 -1570", "1 9:30:0"},
    };
    for (const auto& c : cases) {
        // Each case starts from day 1 at 9:30:00, so a part that is left alone still shows its old
        // value.
        setClock(1, 9, 30, 0);
        act(27, c.params);
        EXPECT_EQ(clock(), c.clock) << c.what;
    }
}

// P0 1 adds and P0 2 subtracts. With P2 1 the time is P4 hours plus P5 as minutes * 100 + seconds.
// With P2 2 it is the number of seconds held in the GV named by P4. For example, 23:59:30 plus GV
// 10's 45 seconds gives day 2 at 0:0:15.
TEST_F(ValueActionsTest, MovingTheClockCarriesAcrossMidnight) {
    const struct {
        const char* what;
        int start[4]; // days, hours, minutes, seconds
        // The value put in GV 10 for the case. Only cases with P2 2 read it.
        int gv10;
        const char* params;
        const char* clock;
    } cases[] = {
        {"add a minute", {1, 23, 59, 30}, 0, "1 2 1 0 0 100", "2 0:0:30"},
        {"add hours, minutes and seconds", {1, 9, 30, 0}, 0, "1 2 1 0 15 145", "2 0:31:45"},
        {"add GV seconds", {1, 23, 59, 30}, 45, "1 2 2 0 10 0", "2 0:0:15"},
        {"subtract seconds", {2, 0, 0, 10}, 0, "2 2 1 0 0 20", "1 23:59:50"},
        {"subtract GV seconds", {1, 0, 30, 0}, 3600, "2 2 2 0 10 0", "0 23:30:0"},
        {"subtract an hour", {1, 0, 30, 0}, 0, "2 2 1 0 1 0", "0 23:30:0"},
        {"the days never go below 0", {0, 0, 0, 10}, 0, "2 2 1 0 0 30", "0 23:59:40"},
    };
    for (const auto& c : cases) {
        setClock(c.start[0], c.start[1], c.start[2], c.start[3]);
        // GV 10 is written in every case, so a value left over from an earlier case can never
        // reach a GV-form case.
        setGv(10, c.gv10);
        act(27, c.params);
        // The last case shows that the time still wraps back to 23:59:40, while the days stay at 0
        // instead of going negative.
        EXPECT_EQ(clock(), c.clock) << c.what;
    }
}

// P1 picks the quantity (0 turn, 1 days; any other value changes nothing) and P0, P2 and P4 work
// as they do for the score. The turn is kept only from 1 to 32767, and the days only from 0
// upwards. GV 12 holds 10, so adding it gives 1 + 10 = 11 days.
TEST_F(ValueActionsTest, TurnAndDaysArithmetic) {
    const struct {
        const char* what;
        const char* params;
        int turn;
        int days;
    } cases[] = {
        {"add to the turn", "1 0 1 0 3", 8, 1},
        {"the turn from a GV", "0 0 3 0 12", 10, 1},
        {"a turn of 0 is refused", "0 0 1 0 0", 5, 1},
        {"turn 32767 is taken", "0 0 1 0 32767", 32767, 1},
        {"turn 32768 is refused", "0 0 1 0 32768", 5, 1},
        {"a divisor of 0 leaves the turn", "4 0 1 0 0", 5, 1},
        {"days set to 0", "0 1 1 0 0", 5, 0},
        {"days multiplied", "3 1 1 0 7", 5, 7},
        {"days below 0 are refused", "2 1 1 0 2", 5, 1},
        {"days from a GV", "1 1 3 0 12", 5, 11},
        {"another quantity changes nothing", "1 3 1 0 3", 5, 1},
    };
    for (const auto& c : cases) {
        // The turn and the days restart at 5 and 1 in each case. Row -1 mirrors the turn and row
        // -19 holds the days, and a refused result leaves both unchanged.
        state.GameTurn = 5;
        setGv(-1, 5);
        setGv(-19, 1);
        act(27, c.params);
        EXPECT_EQ(state.GameTurn, c.turn) << c.what;
        EXPECT_EQ(row(-1), std::to_string(c.turn)) << c.what;
        EXPECT_EQ(row(-19), std::to_string(c.days)) << c.what;
    }
}

// Action 38 copies a value into the GV named by P2. From the cases, P0 2 stores the score and P0 3
// the strength. With P0 0 or 1, P1 from 0 to 4 picks the turn, days, hours, minutes or seconds,
// and P1 5 stores nothing.
TEST_F(ValueActionsTest, StoreInGlobalValue) {
    const struct {
        const char* what;
        const char* params;
        int stored;
    } cases[] = {
        {"strength", "3 4 10", 50},
        {"score", "2 4 10", 40},
        {"turn", "0 0 10", 7},
        {"days", "0 1 10", 1},
        {"hours", "1 2 10", 9},
        {"minutes", "0 3 10", 30},
        {"seconds", "0 4 10", 15},
        {"another part stores nothing", "0 5 10", -1},
        {"a GV below 1 is not written", "2 0 0", -1},
    };
    state.Score = 40;
    state.Strength = 50;
    state.GameTurn = 7;
    setClock(1, 9, 30, 15);
    for (const auto& c : cases) {
        // GV 10 is set to -1 as a marker, so a skipped write shows up as -1.
        setGv(10, -1);
        act(38, c.params);
        EXPECT_EQ(gv(10), c.stored) << c.what;
    }
}

TEST_F(ValueActionsTest, SetContextSlots) {
    // The seven numbers are, in order: the subject's number and type, the object's number and
    // type, the action room, the person room and the direction.
    const TProcedureContext start{6, 1, 2, 3, 3, 4, 1};
    const struct {
        const char* what;
        const char* params;
        TProcedureContext context;
    } cases[] = {
        {"subject := an item", "0 1 0 0 4 1", {4, 1, 2, 3, 3, 4, 1}},
        {"object := the context subject", "0 2 0 0 1 5", {6, 1, 6, 1, 3, 4, 1}},
        {"action room := a room", "0 3 0 1 5 4", {6, 1, 2, 3, 5, 4, 1}},
        {"person room := the context action room", "0 4 0 1 1 5", {6, 1, 2, 3, 3, 3, 1}},
        {"action room := the room in a GV", "0 3 0 2 12 0", {6, 1, 2, 3, 10, 4, 1}},
        {"direction", "0 5 0 0 9 0", {6, 1, 2, 3, 3, 4, 9}},
        {"another slot changes nothing", "0 6 0 0 9 0", start},
    };
    // P1 picks the slot (1 to 5; any other value changes nothing). P4 and P5 give the new value as
    // a number and a type, where type 5 is a reference into the context. P3 2 instead reads the GV
    // named by P4, and GV 12 gives room 10.
    for (const auto& c : cases) {
        state.ProcContext = start;
        act(42, c.params);
        // The whole context is compared, so a write that lands in the wrong slot also fails the
        // case.
        EXPECT_EQ(state.ProcContext, c.context) << c.what;
    }
}

// Action 44 with P0 1 sets the pre-process procedure in row -4; any other P0 sets the post-process
// procedure in row -5. P2 1 takes P3 as a constant, P2 2 reads GV P3 (GV 13 holds -7), and any
// other form writes nothing.
TEST_F(ValueActionsTest, SetPreAndPostProcessProcedures) {
    const struct {
        const char* what;
        const char* params;
        const char* pre;
        const char* post;
    } cases[] = {
        {"pre-process, a constant", "1 0 1 7", "7", "0"},
        {"post-process, a constant", "2 0 1 8", "0", "8"},
        {"any P0 but 1 is the post-process", "0 0 1 8", "0", "8"},
        {"pre-process from a GV", "1 0 2 12", "10", "0"},
        {"post-process from a GV", "2 0 2 13", "0", "-7"},
        {"another form writes nothing", "1 0 3 7", "0", "0"},
    };
    for (const auto& c : cases) {
        setGv(-4, 0);
        setGv(-5, 0);
        act(44, c.params);
        EXPECT_EQ(row(-4), c.pre) << c.what;
        EXPECT_EQ(row(-5), c.post) << c.what;
    }

    // The action only updates an existing row and never inserts one, so with row -4 deleted, row()
    // still reports "none".
    dm.SkeletonDB.run("DELETE FROM gv WHERE GVNum = -4");
    act(44, "1 0 1 7");
    EXPECT_EQ(row(-4), "none") << "a missing row stays missing";
}

// The gardener (2, 3) has task 8, the apple (4, 1) none; the lamp and the shed have tasks too.
TEST_F(ValueActionsTest, SetActiveTask) {
    // Action 21 names an item by P0 and P1 (type 5 refers to the context), takes the procedure
    // from P3 (P2 1 constant, 2 GV) and keeps it in a v row with VerbNum 11. Procedure 0 deletes
    // the row, and values outside 0 to 32767 change nothing.
    const struct {
        const char* what;
        const char* params;
        const char* apple;    // ProgNum, TargNum and TargType of the apple's task row
        const char* gardener; // the same of the gardener's
        const char* tasks;    // the number of task rows
    } cases[] = {
        {"appended for an item without one", "4 1 1 7", "7 -1 null", "8 null null", "4"},
        {"updated for an item with one", "2 3 1 9", "none", "9 null null", "3"},
        {"removed with procedure 0", "2 3 1 0", "none", "none", "2"},
        {"procedure 0 for an item without one", "4 1 1 0", "none", "8 null null", "3"},
        {"the procedure from a GV", "4 1 2 12", "10 -1 null", "8 null null", "4"},
        {"the context subject's", "1 5 1 7", "7 -1 null", "8 null null", "4"},
        {"procedure 32767 is taken", "4 1 1 32767", "32767 -1 null", "8 null null", "4"},
        {"procedure 32768 is refused", "4 1 1 32768", "none", "8 null null", "3"},
        {"a negative procedure is refused", "2 3 2 13", "none", "8 null null", "3"},
        {"a context reference naming nothing", "9 5 1 7", "none", "8 null null", "3"},
    };
    const std::string task = "SELECT ProgNum, TargNum, TargType FROM v "
                             "WHERE INum = ? AND IType = ? AND VerbNum = 11";
    // The context's subject is the apple (4, 1), so "1 5" names the apple, while "9 5" names
    // nothing.
    state.ProcContext = {4, 1, 0, 0, 3, 3, 0};
    for (const auto& c : cases) {
        // Each case starts with the gardener's task 8 and no task for the apple, which is three
        // task rows in all, so a count of 4 means a row was appended and 2 means one was removed.
        dm.SkeletonDB.run("DELETE FROM v WHERE VerbNum = 11 AND INum IN (2, 4)");
        dm.SkeletonDB.run("INSERT INTO v VALUES (2, 3, 11, 8, NULL, NULL)");
        act(21, c.params);
        EXPECT_EQ(firstRow(task, {4, 1}), c.apple) << c.what;
        EXPECT_EQ(firstRow(task, {2, 3}), c.gardener) << c.what;
        EXPECT_EQ(firstRow("SELECT COUNT(*) FROM v WHERE VerbNum = 11"), c.tasks) << c.what;
    }
}

TEST_F(ValueActionsTest, TheEndOfTurnRunsTheTasksThatProceduresSet) {
    // All task rows are deleted, so the only task the end of turn can run is the one this test
    // sets.
    dm.SkeletonDB.run("DELETE FROM v WHERE VerbNum = 11");
    // Procedure 600's single step adds "a" to the narrative.
    add(600, "action 1: 900 0 1", 3);
    // The player is placed in the garden, the room where the apple lies.
    state.CurrentRoom = 3;

    act(21, "4 1 1 600");
    RunEndOfTurn(ctx);
    EXPECT_EQ(state.NarrativeList,
              (NarrativeLines{"<BODY>", "a<BR>", NarrativeAnchorLine, NarrativeEndLine}))
        << "the apple's new task ran";

    // The narrative is cleared so that the second end of turn is checked on its own output.
    ClearNarrative(state);
    act(21, "4 1 1 0");
    RunEndOfTurn(ctx);
    EXPECT_EQ(state.NarrativeList,
              (NarrativeLines{"<BODY>", NarrativeAnchorLine, NarrativeEndLine}))
        << "the removed task did not run";
}

// Action 15 sets a mode: P0 1 turns it on, and 0 or 2 turn it off. P1 picks the mode, and values
// other than 1 to 3 do nothing.
TEST_F(ValueActionsTest, EnableAndDisableModes) {
    // The shared flag and row of gv of modes 1 to 3.
    const struct {
        bool SharedState::*flag;
        int row;
    } modes[] = {{&SharedState::TestingMode, -6},
                 {&SharedState::FlagNewChoices, -7},
                 {&SharedState::MapUpdateMode, -12}};
    // Turning testing mode on shows the tools menu, refills name lists 1 to 10 and 15 (even one
    // that already holds entries) and rebuilds the item tree.
    const std::vector<std::string> filled{"SetToolsMenuVisible true",
                                          "FillNameList 1",
                                          "FillNameList 2",
                                          "FillNameList 3",
                                          "FillNameList 4",
                                          "FillNameList 5",
                                          "FillNameList 6",
                                          "FillNameList 7",
                                          "FillNameList 8",
                                          "FillNameList 9",
                                          "FillNameList 10",
                                          "FillNameList 15",
                                          "BuildItemTree"};
    const struct {
        const char* what;
        const char* params;
        int mode;          // 1 to 3
        bool peopleListed; // the people name list holds an entry
        bool dirtyLevels;  // map levels 2 and 5 wait to be redrawn
        bool on;           // the mode afterwards (it starts the other way)
        std::vector<std::string> calls;
    } cases[] = {
        {"testing mode on fills the name lists", "1 1", 1, false, false, true, filled},
        {"testing mode on fills lists filled before afresh", "1 1", 1, true, false, true, filled},
        {"testing mode off",
         "0 1",
         1,
         true,
         false,
         false,
         {"SetToolsMenuVisible false", "HideItemList"}},
        {"flagging new choices on", "1 2", 2, false, false, true, {}},
        {"flagging new choices off by P0 2", "2 2", 2, false, false, false, {}},
        {"map update mode on redraws the dirty levels",
         "1 3",
         3,
         false,
         true,
         true,
         {"RedrawMapLevel 2", "RedrawMapLevel 5"}},
        {"map update mode off", "0 3", 3, false, true, false, {}},
    };
    for (const auto& c : cases) {
        const auto& mode = modes[c.mode - 1];
        // The flag and its gv row both start opposite to the expected result, so each case proves
        // that the action wrote them.
        state.*mode.flag = !c.on;
        setGv(mode.row, c.on ? 0 : 1);
        state.PeopleNames.clear();
        if (c.peopleListed)
            state.PeopleNames.push_back({"Zoë", {0, 2, 3}});
        for (TMapView& view : state.MapViews)
            view.Dirty = false;
        // Only levels 2 and 5 can be dirty, so turning map update mode on should redraw those two
        // levels, in that order.
        state.MapViews[2].Dirty = state.MapViews[5].Dirty = c.dirtyLevels;
        windows.calls.clear();
        act(15, c.params);
        EXPECT_EQ(state.*mode.flag, c.on) << c.what;
        EXPECT_EQ(row(mode.row), c.on ? "1" : "0") << c.what;
        EXPECT_EQ(windows.calls, c.calls) << c.what;
    }

    windows.calls.clear();
    act(15, "1 4");
    EXPECT_TRUE(windows.calls.empty()) << "another mode";
    // The loop's last case left map update mode off, and mode 4 must not turn it back on.
    EXPECT_FALSE(state.MapUpdateMode) << "another mode";

    // The flag is set even without the row, and the action does not insert a new row.
    dm.SkeletonDB.run("DELETE FROM gv WHERE GVNum = -12");
    act(15, "1 3");
    EXPECT_TRUE(state.MapUpdateMode) << "the flag is set without the row";
    EXPECT_EQ(row(-12), "none") << "a missing row stays missing";
}

} // namespace
} // namespace vesk
