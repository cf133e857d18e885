#pragma once

#include "screen/Console_Device.h"
#include "screen/Plain_Text_Device.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace glent::testing {

// A console in memory: a grid of cells that tests read, and a transcript of the same output as
// plain text. As a screen it shows the status line; as plain text it behaves like piped output.
class Memory_Console : public Console_Device {
public:
    struct Cell {
        char character = ' ';
        Attribute attribute = default_attribute;
    };

    explicit Memory_Console(Console_Size size = {80, 25}, bool screen = true,
                            Console_Size largest = {80, 25});

    bool is_screen() const override { return screen_; }
    Console_Size initial_size() const override { return size_; }
    Console_Size largest_size() const override { return largest_; }
    bool resize(Console_Size size, Cell_Position cursor) override;
    void write_run(Cell_Position at, std::string_view text, Attribute attribute) override;
    void line_feed(Cell_Position from, bool scrolls, Attribute attribute) override;
    void move_cursor(Cell_Position from, Cell_Position to) override;
    void fill(Cell_Position from, int count, Attribute attribute, Cell_Position cursor) override;
    void clear(Attribute attribute) override;
    void set_title(std::string_view title) override { title_ = title; }

    // The characters of one row, trailing blanks included.
    std::string row_text(int row) const;
    const Cell& cell(int column, int row) const;
    Console_Size size() const { return size_; }
    const std::string& title() const { return title_; }
    std::string transcript() const { return transcript_.str(); }
    void forget_transcript() { transcript_.str({}); }

private:
    void blank_row(int row, Attribute attribute);

    bool screen_;
    Console_Size size_;
    Console_Size largest_;
    std::vector<std::vector<Cell>> grid_;
    std::string title_;
    std::ostringstream transcript_;
    Plain_Text_Device plain_{transcript_};
};

// Installs a fresh memory console as the game's console and returns it.
Memory_Console& install_memory_console(Console_Size size = {80, 25}, bool screen = true,
                                       Console_Size largest = {80, 25});

} // namespace glent::testing
