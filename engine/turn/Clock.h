#pragma once

namespace vesk {

class TSKELDM;

// The parts of the game clock, as the clock check and the clock actions number them.
enum TClockPart : int {
    ClockHours = 1,   // 0 to 23
    ClockMinutes = 2, // 0 to 59
    ClockSeconds = 3, // 0 to 59
    ClockDays = 4,    // days since the game began, 0 to 32766
};

// The highest day the clock shows; a day beyond it (or below 0) starts again at 0.
inline constexpr int LastClockDay = 32766;

// Which way AdjustGameClock moves the clock.
enum class ClockDirection { Forward, Back };

// One part of the game clock, read from its system row of table gv; 0 when the row is missing
// or empty, and for a number that names no part. Database errors propagate.
int GetClockPart(TSKELDM& dm, int part);

// Moves the game clock forward or back by the given amounts (each may be any size and of
// either sign: a negative amount moves the other way). Seconds, minutes and hours carry into
// the next part up and borrow from it, so that each part stays in its range; the days then
// become 0 when they fall outside 0..32766. Missing or empty rows count as 0; the new values go
// into the rows that exist (no row is created). Database errors propagate; rows written before
// an error keep their new values.
void AdjustGameClock(TSKELDM& dm, int days, int hours, int minutes, ClockDirection direction,
                     int seconds);

} // namespace vesk
