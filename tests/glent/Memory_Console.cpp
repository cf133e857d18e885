/*
 * Keeps console output in memory for tests. Writes, fills, clears and scrolls update a grid of
 * character-and-attribute cells, which row_text and cell read back. Writes, line feeds, cursor
 * moves and clears are also passed to a Plain_Text_Device, which records them in the transcript.
 * fill changes only the grid, and resize changes only the grid and the stored size.
 */
#include "Memory_Console.h"

#include "screen/Console.h"

namespace glent::testing {

Memory_Console::Memory_Console(Console_Size size, bool screen, Console_Size largest)
    : screen_(screen), size_(size), largest_(largest),
      grid_(static_cast<std::size_t>(size.rows),
            std::vector<Cell>(static_cast<std::size_t>(size.columns))) {}

// Cells inside both the old and the new size are kept, and new cells start blank with the default
// attribute. The cursor is ignored and the result is always true.
bool Memory_Console::resize(Console_Size size, Cell_Position) {
    grid_.resize(static_cast<std::size_t>(size.rows));
    for (auto& row : grid_)
        row.resize(static_cast<std::size_t>(size.columns));
    size_ = size;
    return true;
}

void Memory_Console::write_run(Cell_Position at, std::string_view text, Attribute attribute) {
    for (std::size_t i = 0; i < text.size(); ++i)
        grid_[static_cast<std::size_t>(at.row)][static_cast<std::size_t>(at.column) + i] = {
            text[i], attribute};
    plain_.write_run(at, text, attribute);
}

// On a scroll the top row is dropped and a fresh bottom row is blanked with the given attribute;
// without a scroll the grid is left unchanged.
void Memory_Console::line_feed(Cell_Position from, bool scrolls, Attribute attribute) {
    if (scrolls) {
        grid_.erase(grid_.begin());
        grid_.emplace_back(static_cast<std::size_t>(size_.columns));
        blank_row(size_.rows - 1, attribute);
    }
    plain_.line_feed(from, scrolls, attribute);
}

void Memory_Console::move_cursor(Cell_Position from, Cell_Position to) {
    plain_.move_cursor(from, to);
}

void Memory_Console::fill(Cell_Position from, int count, Attribute attribute, Cell_Position) {
    for (int i = 0; i < count; ++i)
        grid_[static_cast<std::size_t>(from.row)][static_cast<std::size_t>(from.column + i)] = {
            ' ', attribute};
}

void Memory_Console::clear(Attribute attribute) {
    for (int row = 0; row < size_.rows; ++row)
        blank_row(row, attribute);
    plain_.clear(attribute);
}

void Memory_Console::blank_row(int row, Attribute attribute) {
    for (Cell& cell : grid_[static_cast<std::size_t>(row)])
        cell = {' ', attribute};
}

std::string Memory_Console::row_text(int row) const {
    std::string text;
    for (const Cell& cell : grid_[static_cast<std::size_t>(row)])
        text += cell.character;
    return text;
}

const Memory_Console::Cell& Memory_Console::cell(int column, int row) const {
    return grid_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

Memory_Console& install_memory_console(Console_Size size, bool screen, Console_Size largest) {
    auto device = std::make_unique<Memory_Console>(size, screen, largest);
    // The reference is taken before the move because the unique_ptr is empty afterwards; it stays
    // usable while the installed device lives.
    Memory_Console& installed = *device;
    install_console_device(std::move(device));
    return installed;
}

} // namespace glent::testing
