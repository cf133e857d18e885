#include "screen/Wrapped_Output.h"

#include "screen/Console.h"
#include "screen/Screen.h"

#include <algorithm>
#include <string>

namespace glent {

namespace {

std::string_view without_leading_blanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

// The rightmost blank or hyphen from position limit down to position 1, or npos.
std::size_t break_position(std::string_view text, std::size_t limit) {
    for (std::size_t i = limit; i >= 1; --i)
        if (text[i] == ' ' || text[i] == '-')
            return i;
    return std::string_view::npos;
}

void print_chunk(std::string_view chunk, char alignment) {
    Console& screen = console();
    const int last_column = screen.size().columns - 1;
    if (alignment == 'r') {
        set_cursor_column(last_column - static_cast<int>(chunk.size()));
    } else if (alignment == 'c') {
        print_centred(chunk, screen.cursor().row);
        screen.write("\n");
        return;
    }
    screen.write(chunk);
}

} // namespace

void print_wrapped(std::string_view text, bool continue_line) {
    write_wrapped(cursor_position().row, text, 'l', continue_line);
}

void write_wrapped(int start_row, std::string_view text, char alignment, bool continue_line) {
    Console& screen = console();
    // A continued print goes on where the last one stopped, but only while the cursor is still
    // there: anything printed in between has started a new paragraph.
    const bool resume = continue_line && screen.saved_position == screen.cursor();
    if (!resume)
        set_cursor_row(start_row);
    screen.saved_position.reset();

    const int width = screen.size().columns;
    const int last_column = width - 1;
    std::string_view rest = text;
    for (;;) {
        rest = without_leading_blanks(rest);
        // Columns already taken on the line count against the first chunk.
        const int used = screen.cursor().column;
        if (used + static_cast<int>(rest.size()) <= last_column) {
            print_chunk(rest, alignment);
            break;
        }
        const std::size_t limit =
            std::min(static_cast<std::size_t>(std::max(last_column - used, 0)), rest.size() - 1);
        const std::size_t at = break_position(rest, limit);
        std::string_view chunk;
        if (at != std::string_view::npos) {
            chunk = rest.substr(0, at + 1);
        } else if (used > 0) {
            screen.write("\n"); // the word may fit on a line of its own
            continue;
        } else {
            chunk = rest.substr(0, static_cast<std::size_t>(width)); // longer than a whole line
        }
        rest.remove_prefix(chunk.size());
        print_chunk(chunk, alignment);
        if (rest.empty())
            break;
        // A chunk that reached the last column has already taken the cursor to the next line.
        if (screen.cursor().column != 0)
            screen.write("\n");
    }
    if (continue_line)
        screen.saved_position = screen.cursor();
    else
        screen.write("\n");
}

void print_centred(std::string_view text, int row, int left, int right, int step) {
    Console& screen = console();
    if (right == -1)
        right = screen.size().columns;
    const int length = static_cast<int>(text.size());
    if (length > right)
        return;
    const int first = left + ((right - left) - (length - 1) * step) / 2;
    for (int i = 0; i < length; ++i)
        if (screen.set_cursor({first + i * step, row}))
            screen.write(text.substr(static_cast<std::size_t>(i), 1));
}

void print_banner(std::string_view text, int spacing, int row, char alignment) {
    std::string banner;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i > 0)
            banner.append(static_cast<std::size_t>(std::max(spacing, 0)), ' ');
        banner += text[i];
    }
    Console& screen = console();
    const int last_column = screen.size().columns - 1;
    const int width = static_cast<int>(banner.size());
    int start = 0;
    switch (alignment) {
    case 'c':
        start = (last_column - width) / 2;
        break;
    case 'h':
        start = screen.cursor().column;
        break;
    case 'r':
        start = last_column - width;
        break;
    default:
        break;
    }
    screen.set_cursor({std::max(start, 0), row});
    screen.write(banner);
}

} // namespace glent
