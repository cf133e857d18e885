// The game clock: its parts and moving it forward and back.
#include "turn/Clock.h"

#include "EngineTest.h"

#include <climits>

namespace vesk {
namespace {

// The four clock parts in the order the clock shows them.
struct ClockTime {
    int days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    bool operator==(const ClockTime&) const = default;
};

// Prints a ClockTime so a failed comparison shows both times as text.
std::ostream& operator<<(std::ostream& out, const ClockTime& t) {
    return out << "day " << t.days << " " << t.hours << ":" << t.minutes << ":" << t.seconds;
}

class ClockTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Each case writes the four clock rows twice; they need not reach the disk each time.
        dm.SkeletonDB.execScript("PRAGMA synchronous=OFF;");
    }

    // Writes one gv row's value straight to the database, by GV number.
    void setRow(int row, int value) {
        dm.SkeletonDB.run("UPDATE gv SET GVVal = ? WHERE GVNum = ?", {value, row});
    }

    // Rows -19, -16, -17 and -18 hold the days, hours, minutes and seconds.
    void setClock(const ClockTime& t) {
        setRow(-19, t.days);
        setRow(-16, t.hours);
        setRow(-17, t.minutes);
        setRow(-18, t.seconds);
    }

    ClockTime clock() {
        return {GetClockPart(dm, ClockDays), GetClockPart(dm, ClockHours),
                GetClockPart(dm, ClockMinutes), GetClockPart(dm, ClockSeconds)};
    }
};

// The cottage's clock stands at day 1, 09:30:00.
TEST_F(ClockTest, PartsReadTheirRows) {
    EXPECT_EQ(clock(), (ClockTime{1, 9, 30, 0}));
    // Numbers other than the four part constants read 0, even -16, the hours row.
    for (int part : {0, 5, -16})
        EXPECT_EQ(GetClockPart(dm, part), 0) << part;
    dm.SkeletonDB.run("UPDATE gv SET GVVal = NULL WHERE GVNum = -17");
    dm.SkeletonDB.run("DELETE FROM gv WHERE GVNum = -16");
    EXPECT_EQ(clock(), (ClockTime{1, 0, 0, 0})) << "an empty and a missing row read 0";
}

TEST_F(ClockTest, MovesWithCarryAndBorrow) {
    constexpr auto forward = ClockDirection::Forward;
    constexpr auto back = ClockDirection::Back;
    const struct {
        const char* what;
        ClockTime from;
        int days, hours, minutes;
        ClockDirection direction;
        int seconds;
        ClockTime to;
    } cases[] = {
        {"90 seconds past midnight", {0, 23, 59, 0}, 0, 0, 0, forward, 90, {1, 0, 0, 30}},
        {"back 30 seconds over midnight of day 0",
         {0, 0, 0, 10},
         0,
         0,
         0,
         back,
         30,
         {0, 23, 59, 40}},
        {"back over midnight of a later day", {3, 0, 0, 10}, 0, 0, 0, back, 30, {2, 23, 59, 40}},
        {"every part at once", {1, 9, 30, 0}, 2, 20, 45, forward, 75, {4, 6, 16, 15}},
        {"back by every part", {4, 6, 16, 15}, 2, 20, 45, back, 75, {1, 9, 30, 0}},
        {"the day after 32766 is 0", {32766, 23, 59, 59}, 0, 0, 0, forward, 1, {0, 0, 0, 0}},
        {"days beyond 32766 give 0, the time stays",
         {5, 8, 0, 0},
         40000,
         0,
         0,
         forward,
         0,
         {0, 8, 0, 0}},
        {"a negative amount forward borrows", {1, 0, 0, 30}, 0, 0, 0, forward, -90, {0, 23, 59, 0}},
        {"a negative amount back carries", {0, 23, 59, 0}, 0, 0, 0, back, -90, {1, 0, 0, 30}},
        {"a negative minute count never leaves negative minutes",
         {2, 10, 5, 0},
         0,
         0,
         -6,
         forward,
         0,
         {2, 9, 59, 0}},
        {"the largest amount in one step",
         {0, 0, 0, 0},
         0,
         0,
         0,
         forward,
         INT_MAX,
         {24855, 3, 14, 7}},
        {"a huge amount back ends on day 0", {0, 12, 0, 0}, 0, 0, 0, back, INT_MAX, {0, 8, 45, 53}},
        {"stored parts out of range are set right",
         {1, 25, 61, 70},
         0,
         0,
         0,
         forward,
         0,
         {2, 2, 2, 10}},
    };
    // Worked: day 1 09:30:00 forward by 2 days, 20 hours, 45 minutes and 75 seconds carries a
    // minute, an hour and a day, giving day 4 06:16:15. INT_MAX seconds forward are 24855 days and
    // 11647 seconds, which is 3:14:07.
    for (const auto& c : cases) {
        setClock(c.from);
        // Going back past day 0 wraps the time but holds the day at 0, so 12:00:00 back by INT_MAX
        // is 08:45:53.
        AdjustGameClock(dm, c.days, c.hours, c.minutes, c.direction, c.seconds);
        EXPECT_EQ(clock(), c.to) << c.what;
    }
}

TEST_F(ClockTest, MissingRowsCountAsZeroAndStayMissing) {
    dm.SkeletonDB.run("DELETE FROM gv WHERE GVNum IN (-19, -18)");
    AdjustGameClock(dm, 0, 0, 0, ClockDirection::Forward, 3725);
    // 3725 seconds are 1:02:05, and the missing days and seconds read 0. So 09:30 becomes 10:32,
    // and the 5 seconds are lost because the seconds row is not made again.
    EXPECT_EQ(clock(), (ClockTime{0, 10, 32, 0}));
    EXPECT_FALSE(dm.tblGV.findKey({-18}));
    EXPECT_FALSE(dm.tblGV.findKey({-19}));
}

} // namespace
} // namespace vesk
