#pragma once

#include "screen/Console_Device.h"

#include <ostream>

namespace glent {

// The console as plain text, for output that is not a terminal: no escape sequences, no
// colours, no status line. Cursor moves become line ends and blanks, so that centred lines and
// rows placed lower down still read as a page; moves back up or left start a new line.
class Plain_Text_Device : public Console_Device {
public:
    explicit Plain_Text_Device(std::ostream& sink) : sink_(sink) {}

    bool is_screen() const override { return false; }
    Console_Size initial_size() const override { return {80, 25}; }
    Console_Size largest_size() const override { return {80, 25}; }
    bool resize(Console_Size, Cell_Position) override { return true; }
    void write_run(Cell_Position at, std::string_view text, Attribute attribute) override;
    void line_feed(Cell_Position from, bool scrolls, Attribute attribute) override;
    void move_cursor(Cell_Position from, Cell_Position to) override;
    void fill(Cell_Position, int, Attribute, Cell_Position) override {}
    void clear(Attribute attribute) override;
    void set_title(std::string_view) override {}
    void flush() override { sink_.flush(); }

private:
    void new_line();

    std::ostream& sink_;
    int column_ = 0; // of the text written so far
};

} // namespace glent
