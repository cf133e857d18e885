#pragma once

#include "screen/Console_Device.h"

#include <memory>
#include <optional>
#include <ostream>
#include <string_view>

namespace glent {

// The game's screen: our own record of the cursor, the current attribute and the size, kept in
// step with a device. Text written at the last column moves the cursor to the next row, and a
// row break at the bottom row scrolls the screen, as a console screen buffer does.
class Console {
public:
    explicit Console(std::unique_ptr<Console_Device> device);

    Console_Device& device() { return *device_; }
    Console_Size size() const { return size_; }
    Console_Size largest_size() const { return device_->largest_size(); }
    Cell_Position cursor() const { return cursor_; }
    Attribute attribute() const { return attribute_; }

    // False, and the cursor stays, when the cell is outside the screen.
    bool set_cursor(Cell_Position position);
    void set_attribute(Attribute attribute) { attribute_ = attribute; }
    // Writes at the cursor in the current attribute; "\n" ends the line and a tab shows as a
    // blank. Other control characters show as '?', so that nothing typed can steer the terminal.
    void write(std::string_view text);
    // Blanks in the current attribute over count cells from the given one, within its row.
    void fill(Cell_Position from, int count);
    void clear();
    // False when a dimension is below 1 or above the largest size, or the device refuses.
    bool resize(Console_Size size);
    void set_title(std::string_view title) { device_->set_title(title); }
    void flush() { device_->flush(); }
    // Before a line is read: the terminal, which echoes what is typed, draws in the current
    // attribute, and everything written so far has been sent.
    void prepare_for_typing();
    // A line the user typed has been echoed by the terminal, ending with a line end.
    void note_typed_line(std::string_view line);

    // Where a wrapped print that kept its line open left the cursor (see write_wrapped).
    std::optional<Cell_Position> saved_position;

private:
    void line_break();
    void write_run(std::string_view run);

    std::unique_ptr<Console_Device> device_;
    Console_Size size_;
    Cell_Position cursor_;
    Attribute attribute_ = default_attribute;
};

// The console the game writes to: made on first use for standard output (a terminal, or plain
// text when standard output is not one) unless another device was installed.
Console& console();
void install_console_device(std::unique_ptr<Console_Device> device);
// The device for standard output: a colour terminal when it is one, plain text otherwise.
std::unique_ptr<Console_Device> standard_output_device();

// The stream over the console: everything the game prints goes through it.
std::ostream& out();

} // namespace glent
