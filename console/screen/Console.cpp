/*
 * Keeps the game's own record of cursor, attribute and size, and turns writes, fills, clears and
 * resizes into calls on a Console_Device. write cuts text into runs that never cross the last
 * column. write_run sends each run and advances the cursor, and line_break moves down a row or
 * scrolls at the bottom. console() makes one Console on first use unless install_console_device
 * replaced it, and out() wraps it as a stream with no buffer of its own.
 */
#include "screen/Console.h"

#include "screen/Ansi_Terminal_Device.h"
#include "screen/Plain_Text_Device.h"

#include <algorithm>
#include <iostream>
#include <streambuf>
#include <unistd.h>

namespace glent {

namespace {

// Bytes below 0x20 and 0x7f become '?'. The test is on the unsigned value, so bytes from 0x80 up,
// such as the parts of a UTF-8 character, pass unchanged.
char shown_character(char c) {
    if (c == '\t')
        return ' ';
    const auto code = static_cast<unsigned char>(c);
    return code < 0x20 || code == 0x7f ? '?' : c;
}

std::unique_ptr<Console>& current_console() {
    static std::unique_ptr<Console> instance;
    return instance;
}

// Passes everything written to the stream straight to the console, so that the console's
// record of the cursor is always up to date and colour changes need no flushing.
class Console_Buffer : public std::streambuf {
protected:
    // No put area is ever set, so every character reaches overflow or xsputn and goes to the
    // console at once.
    int_type overflow(int_type ch) override {
        if (!traits_type::eq_int_type(ch, traits_type::eof())) {
            const char c = traits_type::to_char_type(ch);
            console().write(std::string_view(&c, 1));
        }
        return traits_type::not_eof(ch);
    }
    std::streamsize xsputn(const char* text, std::streamsize count) override {
        console().write(std::string_view(text, static_cast<std::size_t>(count)));
        return count;
    }
};

} // namespace

Console::Console(std::unique_ptr<Console_Device> device)
    : device_(std::move(device)), size_(device_->initial_size()) {}

bool Console::set_cursor(Cell_Position position) {
    if (position.column < 0 || position.row < 0 || position.column >= size_.columns ||
        position.row >= size_.rows)
        return false;
    // The device hears of a move only when the cell differs.
    if (position != cursor_)
        device_->move_cursor(cursor_, position);
    cursor_ = position;
    return true;
}

void Console::write(std::string_view text) {
    std::string run;
    for (const char c : text) {
        if (c == '\n') {
            write_run(run);
            run.clear();
            line_break();
            continue;
        }
        run += shown_character(c);
        // Example: with 80 columns and the cursor at column 75, "abcdefgh" sends "abcde" when the
        // run reaches column 80. write_run then breaks the line, and "fgh" goes out at column 0 of
        // the next row.
        if (cursor_.column + static_cast<int>(run.size()) >= size_.columns) {
            write_run(run);
            run.clear();
        }
    }
    write_run(run);
}

void Console::write_run(std::string_view run) {
    if (run.empty())
        return;
    device_->write_run(cursor_, run, attribute_);
    cursor_.column += static_cast<int>(run.size());
    if (cursor_.column >= size_.columns)
        line_break();
}

void Console::line_break() {
    const bool scrolls = cursor_.row >= size_.rows - 1;
    device_->line_feed(cursor_, scrolls, attribute_);
    cursor_ = {0, scrolls ? size_.rows - 1 : cursor_.row + 1};
}

void Console::fill(Cell_Position from, int count) {
    if (from.row < 0 || from.row >= size_.rows || from.column < 0 || from.column >= size_.columns)
        return;
    // From column 70 with count 20 on 80 columns, only 10 cells are blanked; a count of zero or
    // less sends nothing.
    count = std::min(count, size_.columns - from.column);
    if (count > 0)
        device_->fill(from, count, attribute_, cursor_);
}

void Console::clear() {
    device_->clear(attribute_);
    cursor_ = {};
}

bool Console::resize(Console_Size size) {
    const Console_Size largest = device_->largest_size();
    if (size.columns < 1 || size.rows < 1 || size.columns > largest.columns ||
        size.rows > largest.rows)
        return false;
    // A cursor at column 100 becomes column 79 at 80 columns, and the record changes only if the
    // device accepts the new size.
    const Cell_Position cursor{std::min(cursor_.column, size.columns - 1),
                               std::min(cursor_.row, size.rows - 1)};
    if (!device_->resize(size, cursor))
        return false;
    size_ = size;
    cursor_ = cursor;
    return true;
}

void Console::prepare_for_typing() {
    device_->show_attribute(attribute_);
    device_->flush();
}

void Console::note_typed_line(std::string_view line) {
    const int width = device_->echo_width();
    if (width <= 0)
        return;
    // The terminal wraps the echo at its own width and the line end takes the cursor to the
    // start of the row after the last character typed.
    const int end = cursor_.column + static_cast<int>(line.size());
    // Width 80, cursor at column 10 and a 75-character line give end 85 and rows_down 2. An empty
    // line typed at column 0 still moves one row, and the row stops at the bottom.
    const int rows_down = (end == 0 ? 0 : (end - 1) / width) + 1;
    cursor_ = {0, std::min(cursor_.row + rows_down, size_.rows - 1)};
}

Console& console() {
    auto& instance = current_console();
    if (!instance)
        instance = std::make_unique<Console>(standard_output_device());
    return *instance;
}

void install_console_device(std::unique_ptr<Console_Device> device) {
    current_console() = std::make_unique<Console>(std::move(device));
}

std::unique_ptr<Console_Device> standard_output_device() {
    if (::isatty(STDOUT_FILENO))
        return std::make_unique<Ansi_Terminal_Device>(std::cout, ::isatty(STDIN_FILENO) != 0);
    return std::make_unique<Plain_Text_Device>(std::cout);
}

std::ostream& out() {
    static Console_Buffer buffer;
    static std::ostream stream(&buffer);
    return stream;
}

} // namespace glent
