#pragma once

namespace glent {

// Redraws row 0 as a blue bar with the player's room from column 2 and the time ending at
// column 77 ("7.05 pm"; "am" from day 1 on). The cursor and colours are left as they were.
// Plain-text output has no status line.
void draw_status_line();

} // namespace glent
