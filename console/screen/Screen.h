#pragma once

#include "screen/Console_Device.h"

// Cursor placement, clearing, sizing, the window title and the pause, on the game's console.
namespace glent {

Cell_Position cursor_position();
int console_width();

// Moves the cursor within its row, or to another row keeping its column; a place outside the
// screen leaves the cursor where it is.
void set_cursor_column(int column);
void set_cursor_row(int row);

// Every cell blank in the current attribute; the cursor at column 0 of row 0.
void clear_screen();
// Blanks in the current attribute over length cells from column, on count rows from row; the
// cursor stays where it is.
void clear_rows(int column, int row, int count, int length);
void clear_to_end_of_line();

// "The Hall of the Glent of Vardel".
void set_console_title();

// The screen becomes columns by rows (rows first, then columns); false when refused.
bool set_console_size(int columns, int rows);
// The screen becomes columns by 25 rows, less when the terminal is smaller. False when it has
// that size already or cannot be given it.
bool fit_console(int columns);

// Prints "Press any key to continue . . . " at the cursor and, when the keyboard is a terminal,
// waits for one key; piped input is neither waited for nor consumed.
void pause();

} // namespace glent
