#pragma once

#include "screen/Console_Device.h"

#include <ostream>

namespace glent {

// The console on a terminal, through ANSI escape sequences: colours by palette number, cursor
// placement, a scrolling region as tall as the game's screen, and the window title. The
// terminal is never asked where its cursor is.
class Ansi_Terminal_Device : public Console_Device {
public:
    // typed_lines_echo: standard input is the same terminal, so typed lines show on it.
    Ansi_Terminal_Device(std::ostream& sink, bool typed_lines_echo);

    bool is_screen() const override { return true; }
    Console_Size initial_size() const override { return terminal_size(); }
    Console_Size largest_size() const override { return terminal_size(); }
    bool resize(Console_Size size, Cell_Position cursor) override;
    void write_run(Cell_Position at, std::string_view text, Attribute attribute) override;
    void line_feed(Cell_Position from, bool scrolls, Attribute attribute) override;
    void move_cursor(Cell_Position from, Cell_Position to) override;
    void fill(Cell_Position from, int count, Attribute attribute, Cell_Position cursor) override;
    void clear(Attribute attribute) override;
    void set_title(std::string_view title) override;
    int echo_width() const override;
    void show_attribute(Attribute attribute) override { use_attribute(attribute); }
    void flush() override { sink_.flush(); }

private:
    Console_Size terminal_size() const;
    void use_attribute(Attribute attribute);
    void place_cursor(Cell_Position position);

    std::ostream& sink_;
    bool typed_lines_echo_;
    int shown_attribute_ = -1; // the attribute the terminal draws in; -1 before the first one
};

} // namespace glent
