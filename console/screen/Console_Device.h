#pragma once

#include <cstdint>
#include <string_view>

namespace glent {

struct Cell_Position {
    int column = 0;
    int row = 0;
    friend bool operator==(const Cell_Position&, const Cell_Position&) = default;
};

struct Console_Size {
    int columns = 0;
    int rows = 0;
    friend bool operator==(const Console_Size&, const Console_Size&) = default;
};

// A console attribute: the low four bits are the foreground colour, the next four the background,
// both numbers of the standard 16-colour palette (0 black, 1 blue, ... 7 grey, ... 15 white).
using Attribute = std::uint8_t;
inline constexpr Attribute default_attribute = 0x07;

// Where the console's effects land: a terminal, plain text, or a screen in memory. The Console
// keeps the cursor, the colours and the size itself and tells the device what happens; the device
// never reports the cursor back. Every drawing call names the attribute to draw in.
class Console_Device {
public:
    virtual ~Console_Device() = default;

    // False for plain text, which has no cursor to place and so shows no status line.
    virtual bool is_screen() const = 0;
    virtual Console_Size initial_size() const = 0;
    // The largest screen the device can show.
    virtual Console_Size largest_size() const = 0;
    // The screen now has this size; the cursor stands at the given cell. False when refused.
    virtual bool resize(Console_Size size, Cell_Position cursor) = 0;

    // Characters at one row from the given cell on; they never pass the row's last column.
    virtual void write_run(Cell_Position at, std::string_view text, Attribute attribute) = 0;
    // The cursor goes from the given cell to the start of the next row; at the bottom row the
    // screen scrolls up one row.
    virtual void line_feed(Cell_Position from, bool scrolls, Attribute attribute) = 0;
    virtual void move_cursor(Cell_Position from, Cell_Position to) = 0;
    // Blanks over count cells from the given one on its row; the cursor stays where it is.
    virtual void fill(Cell_Position from, int count, Attribute attribute, Cell_Position cursor) = 0;
    // Every cell blank; the cursor at the top left.
    virtual void clear(Attribute attribute) = 0;
    virtual void set_title(std::string_view title) = 0;
    // The width over which the terminal itself echoes typed lines on this screen; 0 when typed
    // input does not appear here.
    virtual int echo_width() const { return 0; }
    // What the terminal itself draws from now on (the echo of typed text) is in this attribute.
    virtual void show_attribute(Attribute) {}
    virtual void flush() {}
};

} // namespace glent
