/*
 * Tests the Game_Clock singleton's carrying of minutes into hours and days and its unit checks,
 * sound_chimes with its use of Game::quarter, and check_end's win and loss texts. set_time writes
 * hour and minute straight into the singleton and sets the day to 0, without going through
 * advance. In ChimeTest, quarter holds the next chime due: 0 for the hour, then 1, 2 and 3 for the
 * quarters, and sound_chimes moves it on whether it strikes or skips. EndingTest starts a game and
 * then sets the time directly before each check_end.
 */
#include "Glent_Fixture.h"
#include "characters/Character_Manager.h"
#include "game/Game.h"
#include "game/Game_Clock.h"
#include "screen/Console.h"
#include "world/World.h"

namespace glent::testing {
namespace {

void set_time(int hour, int minute) {
    Game_Clock& clock = Game_Clock::instance();
    clock.hour = hour;
    clock.minute = minute;
    clock.day = 0;
}

using ClockTest = Glent_Test;

TEST_F(ClockTest, StartsUnsetWithTheUsualUnits) {
    const Game_Clock& clock = Game_Clock::instance();
    EXPECT_EQ(clock.minutes_per_hour(), 60);
    EXPECT_EQ(clock.hours_per_day(), 24);
    EXPECT_EQ(clock.minute, -1);
    EXPECT_EQ(clock.hour, -1);
    EXPECT_EQ(clock.day, -1);
    EXPECT_EQ(&Game_Clock::instance(), &clock);
}

// Worked through: 18:59 + 1 gives 19:00; 23:58 + 5 gives 0:03 on day 1; adding 2 * 1440 + 61
// minutes then gives day 3 at 1:04.
TEST_F(ClockTest, AdvancingCarriesMinutesIntoHoursAndHoursIntoDays) {
    Game_Clock& clock = Game_Clock::instance();
    set_time(18, 59);
    clock.advance(1);
    EXPECT_EQ(clock.hour, 19);
    EXPECT_EQ(clock.minute, 0);
    set_time(23, 58);
    clock.advance(5);
    EXPECT_EQ(clock.hour, 0);
    EXPECT_EQ(clock.minute, 3);
    EXPECT_EQ(clock.day, 1);
    clock.advance(60 * 24 * 2 + 61);
    EXPECT_EQ(clock.day, 3);
    EXPECT_EQ(clock.hour, 1);
    EXPECT_EQ(clock.minute, 4);
}

// A refused call leaves 60 and 24 in place. With 100 minutes per hour and 10 hours per day, 9:99 +
// 1 reaches 10:00, which carries over to 0:00 on day 1.
TEST_F(ClockTest, RefusesUnitsThatCouldNeverBeAdvanced) {
    Game_Clock& clock = Game_Clock::instance();
    EXPECT_FALSE(clock.set_units(0, 24));
    EXPECT_FALSE(clock.set_units(60, -3));
    EXPECT_EQ(clock.minutes_per_hour(), 60);
    EXPECT_EQ(clock.hours_per_day(), 24);
    EXPECT_TRUE(clock.set_units(100, 10));
    set_time(9, 99);
    clock.advance(1);
    EXPECT_EQ(clock.hour, 0);
    EXPECT_EQ(clock.day, 1);
}

class ChimeTest : public Glent_Test {
protected:
    void SetUp() override {
        Glent_Test::SetUp();
        player().location = 1;
    }

    // What sound_chimes prints at the time, in the room, with the quarter due.
    std::string chime_at(int hour, int minute, int room, int quarter) {
        set_time(hour, minute);
        player().location = room;
        game.quarter = quarter;
        sound_chimes(game);
        return output();
    }

    Game game;
};

// Hours are spoken on a 12-hour face, so 19 is "7 o'clock" and hour 0 is "midnight"; striking the
// hour moves quarter from 0 to 1.
TEST_F(ChimeTest, TheHallClockStrikesTheHour) {
    EXPECT_EQ(chime_at(19, 0, 1, 0),
              "\nThe old grandfather clock patiently strikes the hour. It is 7 o'clock.\n");
    EXPECT_EQ(game.quarter, 1);
    EXPECT_EQ(chime_at(0, 0, 7, 0),
              "\nThe old grandfather clock patiently strikes the hour. It is midnight.\n");
    EXPECT_EQ(chime_at(1, 0, 1, 0),
              "\nThe old grandfather clock patiently strikes the hour. It is 1 o'clock.\n");
}

TEST_F(ChimeTest, EachPlaceHearsTheClockItsOwnWay) {
    const std::pair<int, const char*> openings[] = {
        {1, "The old grandfather clock patiently strikes "},
        {7, "The old grandfather clock patiently strikes "},
        {6, "From a distance, you hear the sound of a clock striking "},
        {18, "From a distance, you hear the sound of a clock striking "},
        {20, "From somewhere vaguely above comes the muffled sound of a clock striking "},
        {30, "From somewhere vaguely above comes the muffled sound of a clock striking "},
        {31, "From far away, as though from another place, you hear the faint sound of a clock "
             "striking "},
        {32, "From far away, as though from another place, you hear the faint sound of a clock "
             "striking "},
        {2, "From somewhere nearby you hear the sound of a clock striking "},
        {33, "From somewhere nearby you hear the sound of a clock striking "},
    };
    // Line breaks are dropped before comparing, since wrapping falls differently after each
    // opening's length.
    for (const auto& [room, opening] : openings) {
        const std::string chime = chime_at(21, 45, room, 3);
        std::string unwrapped;
        for (const char c : chime)
            if (c != '\n')
                unwrapped += c;
        EXPECT_EQ(unwrapped, std::string(opening) + "a quarter to the hour.") << room;
    }
}

// A quarter chimes only close to its time: 19:15 chimes and 19:14 waits with quarter unchanged,
// while 19:36 and 19:51 are skipped, moving quarter on from 2 to 3 and from 3 back to 0.
TEST_F(ChimeTest, QuartersChimeWithinFiveMinutesOrAreSkipped) {
    EXPECT_EQ(unwrapped(chime_at(19, 15, 2, 1)),
              "\nFrom somewhere nearby you hear the sound of a clock striking a quarter past the "
              "hour.\n");
    EXPECT_EQ(game.quarter, 2);
    EXPECT_EQ(unwrapped(chime_at(19, 35, 2, 2)),
              "\nFrom somewhere nearby you hear the sound of a clock "
              "striking half past the hour.\n");
    EXPECT_EQ(chime_at(19, 14, 2, 1), "");
    EXPECT_EQ(game.quarter, 1);
    EXPECT_EQ(chime_at(19, 36, 2, 2), "");
    EXPECT_EQ(game.quarter, 3);
    EXPECT_EQ(chime_at(19, 51, 2, 3), "");
    EXPECT_EQ(game.quarter, 0);
}

// At 22:58 the hour waits, 23:03 strikes it, and 23:07 skips it, moving quarter to 1.
TEST_F(ChimeTest, TheHourWaitsForItsTimeAndIsSkippedWhenLate) {
    EXPECT_EQ(chime_at(22, 58, 1, 0), "");
    EXPECT_EQ(game.quarter, 0);
    EXPECT_EQ(chime_at(23, 3, 1, 0),
              "\nThe old grandfather clock patiently strikes the hour. It is 11 o'clock.\n");
    EXPECT_EQ(chime_at(23, 7, 1, 0), "");
    EXPECT_EQ(game.quarter, 1);
    EXPECT_EQ(chime_at(23, 15, 1, 1), "\nThe old grandfather clock patiently strikes a quarter "
                                      "past the hour.\n");
    // A long trip from 21:50 to 22:20 still hears ten o'clock.
    EXPECT_EQ(chime_at(22, 20, 1, 0),
              "\nThe old grandfather clock patiently strikes the hour. It is 10 o'clock.\n");
    // A second call at the same 22:20 catches up the next quarter, one chime per call.
    EXPECT_EQ(chime_at(22, 20, 1, game.quarter),
              "\nThe old grandfather clock patiently strikes a quarter past the hour.\n");
}

class EndingTest : public Glent_Test {
protected:
    void SetUp() override {
        Glent_Test::SetUp();
        start_game();
    }
};

// check_end returns 0 and prints nothing for these four night hours.
TEST_F(EndingTest, NothingEndsDuringTheNight) {
    for (const int hour : {19, 23, 0, 6}) {
        set_time(hour, 59);
        EXPECT_EQ(check_end(), 0);
    }
    EXPECT_EQ(output(), "");
}

// With the 7:00 and 18:59 cases, the loss runs from 7:00 through 18:59.
TEST_F(EndingTest, TheMorningLosesTheGame) {
    set_time(7, 0);
    EXPECT_EQ(check_end(), 1);
    const std::string text = output();
    EXPECT_EQ(occurrences(text, "\nYou have failed.\n\n"), 1);
    EXPECT_EQ(occurrences(text, "*** ADVENTURE OVER ***"), 1);
    EXPECT_EQ(text.substr(text.size() - 2), "\n\n");
    EXPECT_EQ(text.find("Congratulations"), std::string::npos);
    set_time(18, 59);
    EXPECT_EQ(check_end(), 1);
}

// Setting pierre's state to 1 wins even after 7:00, and the winning text replaces the losing line.
TEST_F(EndingTest, CuringPierreWinsEvenAsTheMorningComes) {
    world_artefacts().find_by_name("pierre")->state = 1;
    set_time(7, 2);
    EXPECT_EQ(check_end(), 1);
    const std::string text = output();
    EXPECT_EQ(occurrences(text, "\n\nCongratulations! You have succeeded in your quest!\n"), 1);
    EXPECT_EQ(occurrences(text, "*** ADVENTURE OVER ***"), 1);
    EXPECT_EQ(text.find("You have failed."), std::string::npos);
}

// The 22-character banner must start at column 29 of the row two above the cursor.
TEST_F(EndingTest, TheEndingIsCentred) {
    screen = &install_memory_console();
    set_time(8, 0);
    check_end();
    const int row = console().cursor().row - 2;
    EXPECT_EQ(screen->row_text(row).substr(29, 22), "*** ADVENTURE OVER ***");
}

} // namespace
} // namespace glent::testing
