#pragma once

#include <string_view>

// Word-wrapped, centred and letter-spaced output. Every game text longer than a line goes
// through print_wrapped.
namespace glent {

// Prints the text word-wrapped from the cursor. continue_line false: a line end follows the
// text. continue_line true: no line end follows and the next continued print goes on right
// after it on the same line. Every piece loses its leading blanks, so pieces carry their
// separating blank at their end.
void print_wrapped(std::string_view text, bool continue_line = false);

// The wrapping engine. The text is broken after the rightmost blank or hyphen that still fits
// on the line (the break character stays at the end of the line); a word longer than a whole
// line is broken at the line's end. alignment: 'l' from the cursor, 'r' against the last
// column, 'c' centred. Without a continued line to resume, printing starts on start_row at the
// cursor's column.
void write_wrapped(int start_row, std::string_view text, char alignment, bool continue_line);

// One line centred between two columns (right -1: the screen width), character i step columns
// after the first. Nothing is printed when the text is longer than right.
void print_centred(std::string_view text, int row, int left = 0, int right = -1, int step = 1);

// The text with spacing blanks between its characters, on the given row, placed by alignment:
// 'c' centred, 'h' at the cursor's column, 'l' at column 0, 'r' against the last column.
void print_banner(std::string_view text, int spacing, int row, char alignment);

} // namespace glent
