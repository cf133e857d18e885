/*
 * Exercises the wrapped, centred and banner printers on an in-memory console 80 columns wide,
 * checking its cells, cursor and transcript. print_wrapped breaks lines at blanks and at hyphens,
 * keeping the blank or hyphen at the end of the line. It splits a word wider than a line every 80
 * characters, and ends with a new line unless its second argument asks to continue. A continued
 * call is followed by one that carries on from the columns already used.
 */
#include "Memory_Console.h"
#include "screen/Console.h"
#include "screen/Screen.h"
#include "screen/Wrapped_Output.h"

#include <gtest/gtest.h>

namespace glent::testing {
namespace {

// Words of the given lengths separated by single blanks.
std::string words_of(std::initializer_list<int> lengths) {
    // Each word repeats the next letter, so words_of({49, 30}) gives 49 a's, a blank and 30 b's,
    // 80 characters in all.
    std::string text;
    char letter = 'a';
    for (const int length : lengths) {
        if (!text.empty())
            text += ' ';
        text += std::string(static_cast<std::size_t>(length), letter++);
    }
    return text;
}

class WrappingTest : public ::testing::Test {
protected:
    // Each fixture installs its own memory console when it is made, and screen reads back what the
    // printers wrote.
    Memory_Console& screen = install_memory_console();
};

TEST_F(WrappingTest, ATextOfSeventyNineCharactersFitsOnOneLine) {
    const std::string text = words_of({39, 39});
    print_wrapped(text);
    // The 79 characters plus the blank after them fill the 80-column row.
    EXPECT_EQ(screen.row_text(0), text + " ");
    EXPECT_EQ(cursor_position(), (Cell_Position{0, 1}));
}

TEST_F(WrappingTest, ABreakKeepsItsBlankAtTheEndOfTheLine) {
    // 80 characters: broken at the blank after the first word, which ends the first line.
    const std::string text = words_of({49, 30});
    ASSERT_EQ(text.size(), 80u);
    print_wrapped(text);
    // The first row ends with the kept blank after the 49 a's, then blank cells, and the b's start
    // the next row.
    EXPECT_EQ(screen.row_text(0), std::string(49, 'a') + std::string(31, ' '));
    EXPECT_EQ(screen.row_text(1).substr(0, 31), std::string(30, 'b') + " ");
    EXPECT_EQ(cursor_position(), (Cell_Position{0, 2}));
    EXPECT_EQ(screen.transcript(), std::string(49, 'a') + " \n" + std::string(30, 'b') + "\n");
}

TEST_F(WrappingTest, ABlankInTheLastColumnFillsTheLineWithoutAnEmptyLine) {
    // 79 letters and the blank fill exactly 80 columns. The b's go on the next row with no empty
    // line in between.
    const std::string text = words_of({79, 10});
    print_wrapped(text);
    EXPECT_EQ(screen.transcript(), std::string(79, 'a') + " \n" + std::string(10, 'b') + "\n");
}

TEST_F(WrappingTest, ABreakAtAHyphenKeepsTheHyphen) {
    // 70 x's, " go " and "north-" reach exactly 80 columns, so the break falls just after the
    // hyphen.
    const std::string text = std::string(70, 'x') + " go north-west now";
    print_wrapped(text);
    EXPECT_EQ(screen.transcript(), std::string(70, 'x') + " go north-\nwest now\n");
}

TEST_F(WrappingTest, AWordLongerThanALineIsBrokenAndNeverLoops) {
    print_wrapped(std::string(200, 'z'));
    EXPECT_EQ(screen.transcript(), std::string(80, 'z') + "\n" + std::string(80, 'z') + "\n" +
                                       std::string(40, 'z') + "\n");

    screen.forget_transcript();
    out() << "ab ";
    // "ab " uses three columns, so the 90-letter word cannot fit the remaining 77. It starts a new
    // line and is split after 80 letters, leaving 10 letters and " end".
    print_wrapped(std::string(90, 'q') + " end");
    EXPECT_EQ(screen.transcript(),
              "ab \n" + std::string(80, 'q') + "\n" + std::string(10, 'q') + " end\n");
}

TEST_F(WrappingTest, BlanksOnlyPrintNothing) {
    // When continuing, blanks alone print nothing; without continuing, the line is still ended.
    print_wrapped(std::string(200, ' '), true);
    EXPECT_EQ(screen.transcript(), "");
    print_wrapped("   ");
    EXPECT_EQ(screen.transcript(), "\n");
}

TEST_F(WrappingTest, PiecesContinueOnOneLine) {
    print_wrapped("Torch. ", true);
    print_wrapped("Box of matches. ", true);
    print_wrapped("Candle.");
    EXPECT_EQ(screen.transcript(), "Torch. Box of matches. Candle.\n");
    EXPECT_EQ(cursor_position(), (Cell_Position{0, 1}));
}

TEST_F(WrappingTest, AContinuedPieceLosesItsLeadingBlank) {
    print_wrapped("Which one do you mean", true);
    print_wrapped(" or the hammer?");
    // The blank that opens a continued piece is dropped, so "mean" and "or" meet with nothing
    // between them.
    EXPECT_EQ(screen.transcript(), "Which one do you meanor the hammer?\n");
}

TEST_F(WrappingTest, PiecesCountTheColumnsAlreadyUsed) {
    print_wrapped(std::string(60, 'a') + " ", true);
    // 60 letters and a blank use 61 columns, and the b's with their blank reach 72. The 10 c's
    // would end at 82, so they go to the next line.
    print_wrapped("bbbbbbbbbb cccccccccc dddd");
    EXPECT_EQ(screen.transcript(), std::string(60, 'a') + " bbbbbbbbbb \ncccccccccc dddd\n");
}

TEST_F(WrappingTest, AContinuedPrintStartsAfreshOnceTheCursorHasMoved) {
    print_wrapped("first ", true);
    // A newline written directly moves the cursor, so the next continued piece starts at column 0
    // of row 1 and leaves the cursor at column 6.
    out() << "\n";
    print_wrapped("second", true);
    EXPECT_EQ(cursor_position(), (Cell_Position{6, 1}));
    EXPECT_EQ(screen.row_text(1).substr(0, 7), "second ");
}

TEST_F(WrappingTest, WriteWrappedStartsOnTheGivenRow) {
    write_wrapped(23, "The introduction.", 'l', false);
    EXPECT_EQ(screen.row_text(23).substr(0, 17), "The introduction.");
    EXPECT_EQ(cursor_position(), (Cell_Position{0, 24}));
}

TEST_F(WrappingTest, CentredLinesAndBanners) {
    print_centred("Thank you for playing.", 21);
    // 22 characters centred in 80 columns start at column (80 - 22) / 2 = 29, so column 28 stays
    // blank.
    EXPECT_EQ(screen.row_text(21).substr(29, 22), "Thank you for playing.");
    EXPECT_EQ(screen.cell(28, 21).character, ' ');

    print_centred("abcde", 5, 0, 80, 2);
    // With the extra arguments the letters come out one blank apart, starting at column 36.
    EXPECT_EQ(screen.row_text(5).substr(36, 9), "a b c d e");

    print_centred(std::string(81, 'x'), 6);
    // A text wider than the 80 columns leaves its row blank.
    EXPECT_EQ(screen.row_text(6), std::string(80, ' '));

    print_banner("The Hall of the Glent of Vardel", 1, 4, 'c');
    // The banner spaces out every character, so the 31-character name takes 61 columns from column
    // 9, with column 8 left blank.
    EXPECT_EQ(screen.row_text(4).substr(9, 61),
              "T h e   H a l l   o f   t h e   G l e n t   o f   V a r d e l");
    EXPECT_EQ(screen.cell(8, 4).character, ' ');
}

} // namespace
} // namespace glent::testing
