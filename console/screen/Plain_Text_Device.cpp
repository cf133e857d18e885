/*
 * Turns console calls into plain text on a stream, tracking only column_, the column the text so
 * far has reached. Colours, fills and titles are dropped.
 */
#include "screen/Plain_Text_Device.h"

#include <string>

namespace glent {

void Plain_Text_Device::write_run(Cell_Position, std::string_view text, Attribute) {
    sink_ << text;
    column_ += static_cast<int>(text.size());
}

void Plain_Text_Device::line_feed(Cell_Position, bool, Attribute) {
    new_line();
}

void Plain_Text_Device::move_cursor(Cell_Position from, Cell_Position to) {
    int blanks = to.column;
    // Example: from {10, 2} to {5, 4} writes two line ends and 5 blanks, and from {10, 2} to {30,
    // 2} writes 20 blanks.
    if (to.row > from.row) {
        for (int row = from.row; row < to.row; ++row)
            new_line();
    } else if (to.row == from.row && to.column >= from.column) {
        blanks = to.column - from.column;
    } else {
        new_line();
    }
    sink_ << std::string(static_cast<std::size_t>(blanks), ' ');
    column_ += blanks;
}

void Plain_Text_Device::clear(Attribute) {
    if (column_ != 0)
        new_line();
}

void Plain_Text_Device::new_line() {
    sink_ << '\n';
    column_ = 0;
}

} // namespace glent
