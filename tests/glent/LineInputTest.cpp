/*
 * Feeds Line_Input from a string stream and checks how read_words, read_word and read_line share
 * one position in the input. It also checks how a terminal's echo of a typed line moves the
 * console cursor.
 */
#include "Memory_Console.h"
#include "screen/Console.h"
#include "screen/Line_Input.h"

#include <gtest/gtest.h>
#include <sstream>

namespace glent::testing {
namespace {

TEST(LineInputTest, CommandsAreTheWordsOfOneLine) {
    install_memory_console();
    // Blank lines are skipped, runs of blanks and tabs separate words, and the carriage return
    // before the line end is dropped.
    std::istringstream typed("\n   \ngive  coins\tto dragon \r\nlook\n");
    Line_Input keyboard(typed, false);
    std::vector<std::string> words;
    ASSERT_TRUE(keyboard.read_words(words));
    EXPECT_EQ(words, (std::vector<std::string>{"give", "coins", "to", "dragon"}));
    ASSERT_TRUE(keyboard.read_words(words));
    EXPECT_EQ(words, (std::vector<std::string>{"look"}));
    // At the end of input, read_words returns false and leaves the vector empty.
    EXPECT_FALSE(keyboard.read_words(words));
    EXPECT_TRUE(words.empty());
}

TEST(LineInputTest, AWordLeavesTheRestOfItsLineForTheNextRead) {
    install_memory_console();
    std::istringstream typed("\n  no thanks\nYes please\nsave\nmy game.sav\n");
    Line_Input keyboard(typed, false);
    // read_word skips the leading blank line and blanks, takes one word, and leaves the rest of
    // that line for the next read_words.
    EXPECT_EQ(keyboard.read_word(), "no");
    std::vector<std::string> words;
    ASSERT_TRUE(keyboard.read_words(words));
    EXPECT_EQ(words, (std::vector<std::string>{"thanks"}));
    EXPECT_EQ(keyboard.read_word(), "Yes");
    // read_line gives the rest of the line as typed, with its leading blank.
    EXPECT_EQ(keyboard.read_line(), " please");
    ASSERT_TRUE(keyboard.read_words(words));
    // read_words consumed 'save', so the next line is read whole, blank and dot included.
    EXPECT_EQ(keyboard.read_line(), "my game.sav");
    EXPECT_EQ(keyboard.read_line(), std::nullopt);
    EXPECT_EQ(keyboard.read_word(), std::nullopt);
}

TEST(LineInputTest, TheEndOfInputWithoutALineEndStillGivesTheLastLine) {
    install_memory_console();
    std::istringstream typed("wait");
    Line_Input keyboard(typed, false);
    std::vector<std::string> words;
    ASSERT_TRUE(keyboard.read_words(words));
    EXPECT_EQ(words, (std::vector<std::string>{"wait"}));
    EXPECT_FALSE(keyboard.read_words(words));
}

// A console whose typed lines are echoed by the terminal, as an interactive terminal does.
class Echoing_Console : public Memory_Console {
public:
    int echo_width() const override { return 80; }
};

TEST(LineInputTest, ALineTypedAtTheTerminalMovesTheCursorPastItsEcho) {
    install_console_device(std::make_unique<Echoing_Console>());
    // The prompt leaves the cursor two columns into the second row.
    console().write("\n> ");
    std::istringstream typed(std::string(80, 'x') + "\nlook\n");
    Line_Input keyboard(typed, true);
    std::vector<std::string> words;
    ASSERT_TRUE(keyboard.read_words(words));
    // The 80 echoed characters after the two-column prompt overflow the 80-column echo width, so
    // the cursor is expected at {0, 3}. The short 'look' line then moves it on by one in the
    // second coordinate.
    EXPECT_EQ(console().cursor(), (Cell_Position{0, 3}));
    ASSERT_TRUE(keyboard.read_words(words));
    EXPECT_EQ(console().cursor(), (Cell_Position{0, 4}));
}

} // namespace
} // namespace glent::testing
