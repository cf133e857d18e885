/*
 * Free functions over the shared console() and input(); each reads or changes the Console's record
 * of cursor and size, or passes a request on to it.
 */
#include "screen/Screen.h"

#include "screen/Console.h"
#include "screen/Line_Input.h"
#include "screen/Terminal_Mode.h"

#include <algorithm>

namespace glent {

Cell_Position cursor_position() {
    return console().cursor();
}

int console_width() {
    return console().size().columns;
}

void set_cursor_column(int column) {
    console().set_cursor({column, console().cursor().row});
}

void set_cursor_row(int row) {
    console().set_cursor({console().cursor().column, row});
}

void clear_screen() {
    console().clear();
}

void clear_rows(int column, int row, int count, int length) {
    for (int i = 0; i < count; ++i)
        console().fill({column, row + i}, length);
}

void clear_to_end_of_line() {
    Console& screen = console();
    screen.fill(screen.cursor(), screen.size().columns - screen.cursor().column);
}

void set_console_title() {
    console().set_title("The Hall of the Glent of Vardel");
}

bool set_console_size(int columns, int rows) {
    Console& screen = console();
    // Each resize changes one dimension and is skipped when that dimension is already right. A
    // refused row change returns before columns are tried.
    if (rows != screen.size().rows && !screen.resize({screen.size().columns, rows}))
        return false;
    if (columns != screen.size().columns && !screen.resize({columns, screen.size().rows}))
        return false;
    return true;
}

bool fit_console(int columns) {
    Console& screen = console();
    const Console_Size largest = screen.largest_size();
    // Example: asking for 100 columns when the largest size is 90 by 40 gives 90 by 25.
    const Console_Size wanted{std::min(columns, largest.columns), std::min(25, largest.rows)};
    if (screen.size() == wanted)
        return false;
    return set_console_size(wanted.columns, wanted.rows);
}

void pause() {
    console().write("Press any key to continue . . . ");
    // The prompt must reach the terminal before wait_for_key blocks, and the line end written
    // afterwards starts the next output on a new row.
    console().flush();
    if (input().from_terminal())
        wait_for_key();
    console().write("\n");
}

} // namespace glent
