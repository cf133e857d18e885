#pragma once

#include <cstdint>

namespace vesk {

class TSKELDM;

// The range of the values the game's global variables hold; -32768 is outside it too.
inline constexpr int LowestGlobalValue = -32767;
inline constexpr int HighestGlobalValue = 32767;

// Whether a value may be stored in a global variable (or the score, strength or turn rows).
constexpr bool IsGlobalValueInRange(std::int64_t value) {
    return value >= LowestGlobalValue && value <= HighestGlobalValue;
}

// The value of the game's global variable `number` (row GVNum of table gv). Numbers below 1
// (the system rows), a missing row and an empty value read 0. Database errors propagate.
int GetGlobalValue(TSKELDM& dm, int number);

// Stores a value in the game's global variable `number` when the number is 1 or more, the value
// lies within -32767..32767 and the row exists; otherwise nothing changes and nothing is
// reported. Rows are never created. Database errors propagate; a failed post leaves the row.
void SetGlobalValue(TSKELDM& dm, int number, std::int64_t value);

} // namespace vesk
