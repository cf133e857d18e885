// The checks that compare values of the game: active tasks, score, turn and clock, the
// process procedures, and the modes.
#include "CheckTest.h"

namespace vesk {
namespace {

using ValueChecksTest = CheckTest;

struct Case {
    const char* what;
    const char* params; // P0 .. P5
    bool result;
};

// Check 8: item (P0, P1), operator P2, value form P4 with operand P5. The gardener's task is
// procedure 8, the lamp's 9, the shed's 10; the ghost has none. GV 11 holds 8.
TEST_F(ValueChecksTest, ActiveTask) {
    setGv(11, 8);
    state.ProcContext = {1, 1};
    const Case cases[] = {
        {"the gardener's task is 8", "2 3 0 0 1 8", true},
        {"the gardener's task is not 8", "2 3 1 0 1 8", false},
        {"compared with GV 11", "2 3 0 0 2 11", true},
        {"an unknown value form reads 0", "2 3 2 0 5 99", true},
        {"operator 6", "2 3 6 0 1 8", false},
        {"the context subject, the lamp", "1 5 0 0 1 9", true},
        {"a room's task", "5 4 4 0 1 10", true},
        {"no task row", "3 3 1 0 1 8", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(check(8, c.params), c.result) << c.what;
}

// Check 15: Score by operator P0 with value form P1, operand P2. GV 12 holds 10.
TEST_F(ValueChecksTest, Score) {
    state.Score = 40;
    const Case cases[] = {
        {"equal to 40", "0 1 40", true},
        {"not equal to 40", "1 1 40", false},
        {"greater than 39", "2 1 39", true},
        {"less than GV 12", "3 2 12", false},
        {"greater than a missing GV", "2 2 99", true},
        {"an unknown value form reads 0", "4 7 99", true},
        {"operator 6", "6 1 40", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(check(15, c.params), c.result) << c.what;
}

// Check 16: P4 0 the turn, 2 the time of day, any other the days; operator P0; value form P1
// with operand P2, or for the time P2 hours and P3 as minutes * 100 + seconds. The turn is 12,
// the clock day 1, 14:30:05; GV 12 holds 10.
TEST_F(ValueChecksTest, TurnDaysAndTime) {
    state.GameTurn = 12;
    setRow(-16, 14);
    setRow(-17, 30);
    setRow(-18, 5);
    const Case cases[] = {
        {"turn equal to 12", "0 1 12 0 0 0", true},
        {"turn not equal to 12", "1 1 12 0 0 0", false},
        {"turn greater than GV 12", "2 2 12 0 0 0", true},
        {"days equal to 1", "0 1 1 0 1 0", true},
        {"days equal to 2", "0 1 2 0 1 0", false},
        {"any P4 but 0 and 2 reads the days", "0 1 1 0 7 0", true},
        {"time equal to 14:30:05", "0 0 14 3005 2 0", true},
        {"time less than 14:30:05", "3 0 14 3005 2 0", false},
        {"time greater than 14:30:05", "2 0 14 3005 2 0", false},
        {"time greater than 14:30:04", "2 0 14 3004 2 0", true},
        {"time less than 14:31:00", "3 0 14 3100 2 0", true},
        {"time less than 9:59:59 counts seconds, not text", "3 0 9 5959 2 0", false},
        {"time at or after 0:00:00", "4 0 0 0 2 0", true},
        {"hour 24", "1 0 24 0 2 0", false},
        {"hour -1", "1 0 -1 0 2 0", false},
        {"60 seconds", "1 0 14 3060 2 0", false},
        {"60 minutes", "1 0 14 6000 2 0", false},
        {"negative minutes and seconds", "1 0 14 -5 2 0", false},
        {"operator 6", "6 0 14 3005 2 0", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(check(16, c.params), c.result) << c.what;

    dm.SkeletonDB.run("DELETE FROM gv WHERE GVNum = -19");
    EXPECT_TRUE(check(16, "0 1 0 0 1 0")) << "missing days read 0";
}

// Check 24: the pre-process (P0 1) or post-process procedure by operator P2 with value form
// P4, operand P5. GV 11 holds 16.
TEST_F(ValueChecksTest, ProcessProcedures) {
    setGv(11, 16);
    setRow(-4, 16);
    const Case cases[] = {
        {"the pre-process procedure is 16", "1 0 0 0 1 16", true},
        {"the pre-process procedure is not 16", "1 0 1 0 1 16", false},
        {"compared with GV 11", "1 0 0 0 2 11", true},
        {"the post-process procedure is 0", "2 0 0 0 1 0", true},
        {"any P0 but 1 names the post-process procedure", "7 0 0 0 1 0", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(check(24, c.params), c.result) << c.what;

    setRow(-5, Value());
    EXPECT_FALSE(check(24, "2 0 0 0 1 0")) << "an empty post-process row";
    EXPECT_FALSE(check(24, "2 0 1 0 1 0")) << "an empty post-process row";
    dm.SkeletonDB.run("DELETE FROM gv WHERE GVNum = -4");
    EXPECT_FALSE(check(24, "1 0 1 0 1 16")) << "a missing pre-process row";
}

// Check 25: the mode P0 (1 testing, 2 new choices flagged, 3 map update), P1 1 "is" / 2 "isn't",
// P2 1 Enabled / 2 Disabled.
TEST_F(ValueChecksTest, Modes) {
    state.TestingMode = true;
    state.FlagNewChoices = false;
    state.MapUpdateMode = true;
    const Case cases[] = {
        {"testing mode is enabled", "1 1 1", true},
        {"testing mode is disabled", "1 1 2", false},
        {"testing mode isn't enabled", "1 2 1", false},
        {"testing mode isn't disabled", "1 2 2", true},
        {"new choices is enabled", "2 1 1", false},
        {"new choices is disabled", "2 1 2", true},
        {"new choices isn't enabled", "2 2 1", true},
        {"new choices isn't disabled", "2 2 2", false},
        {"map update is enabled", "3 1 1", true},
        {"map update isn't enabled", "3 2 1", false},
        {"an unknown mode is off: is disabled", "4 1 2", true},
        {"an unknown mode is off: is enabled", "4 1 1", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(check(25, c.params), c.result) << c.what;
}

// Check 54: Strength by operator P0 with value form P1 (3 the carried weight), operand P2.
// The player carries the lamp and the rope, 5 each; GV 12 holds 10.
TEST_F(ValueChecksTest, Strength) {
    state.Strength = 50;
    const Case cases[] = {
        {"equal to 50", "0 1 50", true},
        {"not equal to 50", "1 1 50", false},
        {"greater than GV 12", "2 2 12", true},
        {"greater than the carried weight", "2 3 0", true},
        {"equal to the carried weight", "0 3 0", false},
        {"an unknown value form reads 0", "2 7 99", true},
        {"operator 6", "6 1 50", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(check(54, c.params), c.result) << c.what;

    state.Strength = 10;
    EXPECT_TRUE(check(54, "0 3 0")) << "a strength of 10 equals the carried weight";
}

} // namespace
} // namespace vesk
