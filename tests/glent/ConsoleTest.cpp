/*
 * Tests of the console layer against an in-memory screen. Each test installs a Memory_Console,
 * writes through out() with colour, clearing and cursor calls, and then reads back cells, cursor,
 * row text, title or the plain transcript. An attribute holds the foreground colour in its low
 * four bits and the background in the bits above. The size tests check what fit_console and
 * set_console_size choose on consoles of different sizes. The plain test checks that a console
 * without escape support reproduces layout with only blanks and line ends.
 */
#include "screen/Console.h"

#include "Memory_Console.h"
#include "screen/Colours.h"
#include "screen/Screen.h"
#include "screen/Wrapped_Output.h"

#include <gtest/gtest.h>

namespace glent::testing {
namespace {

Attribute attribute_of(int foreground, int background) {
    // For example, cyan on white is the cyan value ORed with the white value shifted four bits
    // left.
    return static_cast<Attribute>(foreground | (background << 4));
}

class ConsoleTest : public ::testing::Test {
protected:
    // The memory console is installed while the fixture is constructed, before the test body
    // writes anything.
    Memory_Console& screen = install_memory_console();
};

TEST_F(ConsoleTest, ForegroundAndBackgroundChangeSeparately) {
    out() << bg_white << fg_cyan << "a";
    EXPECT_EQ(screen.cell(0, 0).attribute, attribute_of(palette::cyan, palette::white));
    out() << bg_blue << "b";
    EXPECT_EQ(screen.cell(1, 0).attribute, attribute_of(palette::cyan, palette::blue));
    out() << fg_black << "c";
    EXPECT_EQ(screen.cell(2, 0).attribute, attribute_of(palette::black, palette::blue));
}

TEST_F(ConsoleTest, AColourStaysForLaterOutput) {
    out() << fg_magenta << "chime\n";
    out() << "later";
    print_wrapped("and wrapped");
    // Row 1 holds "later" followed by the wrapped text, and both parts keep the magenta set before
    // the line end.
    EXPECT_EQ(screen.cell(0, 1).attribute, attribute_of(palette::magenta, 0));
    EXPECT_EQ(screen.cell(6, 1).attribute, attribute_of(palette::magenta, 0));
    EXPECT_EQ(console().attribute(), attribute_of(palette::magenta, 0));
}

TEST_F(ConsoleTest, TextReachingTheLastColumnMovesTheCursorToTheNextRow) {
    // Exactly 80 characters fill row 0 and move the cursor to column 0 of row 1. Then 85 more fill
    // row 1 and put five characters on row 2, leaving the cursor at column 5.
    out() << std::string(80, 'x');
    EXPECT_EQ(cursor_position(), (Cell_Position{0, 1}));
    out() << std::string(85, 'y');
    EXPECT_EQ(cursor_position(), (Cell_Position{5, 2}));
    EXPECT_EQ(screen.row_text(2).substr(0, 5), "yyyyy");
}

TEST_F(ConsoleTest, TheScreenScrollsAtTheBottomRow) {
    out() << "top\n";
    // Twenty-five lines, each ending with a line end, are written on a 25-row screen. The last
    // line end scrolls, so "top" is gone, row 0 holds "row 1" and the cursor stays on the bottom
    // row.
    for (int row = 1; row < 25; ++row)
        out() << "row " << row << "\n";
    EXPECT_EQ(cursor_position(), (Cell_Position{0, 24}));
    EXPECT_EQ(screen.row_text(0).substr(0, 5), "row 1");
    EXPECT_EQ(screen.row_text(23).substr(0, 6), "row 24");
}

TEST_F(ConsoleTest, ControlCharactersCannotReachTheTerminal) {
    out() << "a\033]0;x\007b\tc";
    // The escape and bell bytes each appear as '?' and the tab as one blank, so no escape sequence
    // reaches the terminal.
    EXPECT_EQ(screen.row_text(0).substr(0, 10), "a?]0;x?b c");
}

TEST_F(ConsoleTest, CursorMovesStayOnTheScreen) {
    set_cursor_column(10);
    set_cursor_row(3);
    EXPECT_EQ(cursor_position(), (Cell_Position{10, 3}));
    // Column 80 and row -1 both lie off the 80 by 25 screen, so both moves are ignored and the
    // cursor stays at (10, 3).
    set_cursor_column(80);
    set_cursor_row(-1);
    EXPECT_EQ(cursor_position(), (Cell_Position{10, 3}));
}

TEST_F(ConsoleTest, ClearingFillsWithTheCurrentAttributeAndKeepsTheCursor) {
    // cls fills the whole screen with the current attribute, grey on white, and sends the cursor
    // home.
    out() << bg_white << cls;
    EXPECT_EQ(cursor_position(), (Cell_Position{0, 0}));
    EXPECT_EQ(screen.cell(79, 24).attribute, attribute_of(palette::grey, palette::white));
    out() << bg_blue;
    set_cursor_row(7);
    // clear_rows(2, 2, 5, 76) clears rows 2 to 6 across columns 2 to 77, as the checks show. Cells
    // just outside that area, such as (1, 2), (78, 6) and row 7, keep the white background, and
    // the cursor stays on row 7.
    clear_rows(2, 2, 5, 76);
    EXPECT_EQ(cursor_position(), (Cell_Position{0, 7}));
    EXPECT_EQ(screen.cell(2, 2).attribute, attribute_of(palette::grey, palette::blue));
    EXPECT_EQ(screen.cell(77, 6).attribute, attribute_of(palette::grey, palette::blue));
    EXPECT_EQ(screen.cell(1, 2).attribute, attribute_of(palette::grey, palette::white));
    EXPECT_EQ(screen.cell(78, 6).attribute, attribute_of(palette::grey, palette::white));
    EXPECT_EQ(screen.cell(2, 7).attribute, attribute_of(palette::grey, palette::white));

    out() << "abcdef";
    set_cursor_column(3);
    out() << clear_line;
    // clear_line blanks from the cursor to the end of the row. That leaves "abc" and keeps the
    // cursor at column 3.
    EXPECT_EQ(screen.row_text(7).substr(0, 6), "abc   ");
    EXPECT_EQ(cursor_position(), (Cell_Position{3, 7}));
}

TEST_F(ConsoleTest, TheTitleNamesTheGame) {
    set_console_title();
    EXPECT_EQ(screen.title(), "The Hall of the Glent of Vardel");
}

TEST(ConsoleSizeTest, FitsTheLargestScreenAndThenHasNothingToDo) {
    // The request for 80 columns grows the console only as far as 60 by 20. A second fit finds
    // nothing to change and returns false.
    Memory_Console& screen = install_memory_console({40, 10}, true, {60, 20});
    EXPECT_TRUE(fit_console(80));
    EXPECT_EQ(console().size(), (Console_Size{60, 20}));
    EXPECT_EQ(screen.size(), (Console_Size{60, 20}));
    EXPECT_FALSE(fit_console(80));
    EXPECT_EQ(console().size(), (Console_Size{60, 20}));
}

TEST(ConsoleSizeTest, FitsEightyByTwentyFiveOnALargeTerminal) {
    // On a 132 by 50 terminal the fit settles on 80 by 25, and a request for 200 columns is
    // refused.
    install_memory_console({132, 50}, true, {132, 50});
    EXPECT_TRUE(fit_console(80));
    EXPECT_EQ(console().size(), (Console_Size{80, 25}));
    EXPECT_FALSE(set_console_size(200, 25));
}

TEST(PlainConsoleTest, PlainTextHasNoEscapesAndPlacesTextWithBlanksAndLineEnds) {
    // Without escapes, the colours and clears add nothing to the transcript. print_centred reaches
    // row 2 with two line ends and then pads with 40 blanks before "b".
    Memory_Console& screen = install_memory_console({80, 25}, false);
    out() << fg_red << bg_blue << cls << "a";
    print_centred("b", 2);
    out() << clear_line;
    clear_rows(0, 0, 3, 80);
    EXPECT_EQ(screen.transcript(), "a\n\n" + std::string(40, ' ') + "b");
}

} // namespace
} // namespace glent::testing
