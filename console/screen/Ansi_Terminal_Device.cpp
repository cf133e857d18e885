/*
 * Draws the console on an ANSI terminal by writing escape sequences to one stream. Most cell
 * positions the console passes in are ignored: text and line feeds go wherever the terminal's
 * cursor already is. Only fill, move_cursor and resize place the cursor explicitly. use_attribute
 * remembers the last attribute sent, so a run in the same colours adds no escape sequence.
 */
#include "screen/Ansi_Terminal_Device.h"

#include "screen/Terminal_Mode.h"

#include <string>
#include <sys/ioctl.h>
#include <unistd.h>

namespace glent {

namespace {

// ANSI colour codes of the console palette, foreground; the background code is 10 more.
constexpr int palette_codes[16] = {30, 34, 32, 36, 31, 35, 33, 37, 90, 94, 92, 96, 91, 95, 93, 97};

} // namespace

Ansi_Terminal_Device::Ansi_Terminal_Device(std::ostream& sink, bool typed_lines_echo)
    : sink_(sink), typed_lines_echo_(typed_lines_echo) {
    note_terminal_colours_in_use();
}

Console_Size Ansi_Terminal_Device::terminal_size() const {
    winsize window{};
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &window) == 0 && window.ws_col > 0 && window.ws_row > 0)
        return {window.ws_col, window.ws_row};
    // When the size cannot be queried, for example when standard output is not a terminal, 80
    // columns by 25 rows is assumed.
    return {80, 25};
}

bool Ansi_Terminal_Device::resize(Console_Size size, Cell_Position cursor) {
    // Scrolling stays within the game's rows even on a taller terminal.
    sink_ << "\033[1;" << size.rows << 'r';
    place_cursor(cursor);
    return true;
}

void Ansi_Terminal_Device::write_run(Cell_Position, std::string_view text, Attribute attribute) {
    use_attribute(attribute);
    sink_ << text;
}

void Ansi_Terminal_Device::line_feed(Cell_Position, bool, Attribute attribute) {
    use_attribute(attribute);
    sink_ << "\r\n";
}

void Ansi_Terminal_Device::move_cursor(Cell_Position, Cell_Position to) {
    place_cursor(to);
}

void Ansi_Terminal_Device::fill(Cell_Position from, int count, Attribute attribute,
                                Cell_Position cursor) {
    use_attribute(attribute);
    place_cursor(from);
    sink_ << std::string(static_cast<std::size_t>(count), ' ');
    place_cursor(cursor);
}

void Ansi_Terminal_Device::clear(Attribute attribute) {
    use_attribute(attribute);
    sink_ << "\033[2J\033[H";
}

void Ansi_Terminal_Device::set_title(std::string_view title) {
    sink_ << "\033]0;" << title << '\007';
}

int Ansi_Terminal_Device::echo_width() const {
    return typed_lines_echo_ ? terminal_size().columns : 0;
}

void Ansi_Terminal_Device::use_attribute(Attribute attribute) {
    if (shown_attribute_ == attribute)
        return;
    // The low four bits pick the foreground and the next four the background. Attribute 0x1F sends
    // "\033[0;97;44m", and the leading 0 first resets any attributes left by earlier output.
    sink_ << "\033[0;" << palette_codes[attribute & 0x0F] << ';'
          << palette_codes[(attribute >> 4) & 0x0F] + 10 << 'm';
    shown_attribute_ = attribute;
}

void Ansi_Terminal_Device::place_cursor(Cell_Position position) {
    sink_ << "\033[" << position.row + 1 << ';' << position.column + 1 << 'H';
}

} // namespace glent
