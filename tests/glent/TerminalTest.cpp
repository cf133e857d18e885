// Glent played at a terminal: what reaches the terminal before each line is typed, and keys
// pressed at the pause.
#include "Terminal_Session.h"

#include <gtest/gtest.h>

namespace glent::testing {
namespace {

using namespace std::chrono_literals;

// Colour sequences as the terminal receives them: light red (12) and black (0) text on white
// (15).
const std::string light_red_on_white = "0;91;107";
const std::string black_on_white = "0;30;107";

// Starts a game and passes the pause before the introduction with the key; afterwards the
// program waits for the first command.
void start_game(Terminal_Session& game, std::string_view key) {
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(game.read_until("Press any key to continue"));
    game.type(key);
    ASSERT_TRUE(game.read_until("7.00 pm")); // the status line of the first turn
    game.read_until_quiet();
}

TEST(TerminalTest, WhatIsTypedShowsInTheColourOfItsQuestion) {
    Terminal_Session game;
    start_game(game, "x");
    // The status line, drawn white on blue, is the last thing drawn before each read.
    EXPECT_EQ(last_colour_sequence(game.output()), light_red_on_white) << "the command";

    struct Step {
        const char* what;
        const char* typed;
        const char* question;
        const std::string& colour;
    };
    const Step steps[] = {
        {"a file name to save to", "save\n", "Please enter filename to save: ", black_on_white},
        {"the next command", "\n", "\n> ", light_red_on_white},
        {"an answer", "quit\n", "Are you sure you want to quit? (Yes/No): ", black_on_white},
        {"another answer", "y\n", "Would you like to play again? (Yes/No): ", black_on_white},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const std::size_t mark = game.output().size();
        game.type(step.typed);
        ASSERT_TRUE(game.read_until(step.question, mark));
        game.read_until_quiet();
        EXPECT_EQ(last_colour_sequence(game.output()), step.colour);
    }
}

TEST(TerminalTest, AKeyOfSeveralBytesAtThePauseLeavesNothingForTheNextCommand) {
    struct Key {
        const char* what;
        std::string_view bytes;
    };
    const Key keys[] = {
        {"cursor up", "\033[A"},
        {"F5", "\033[15~"},
        {"F1", "\033OP"},
        {"a letter of two bytes", "\xc3\xa9"},
        {"a sign of three bytes", "\xe2\x82\xac"},
    };
    for (const Key& key : keys) {
        SCOPED_TRACE(key.what);
        Terminal_Session game;
        start_game(game, key.bytes);
        const std::size_t mark = game.output().size();
        game.type("look\n");
        ASSERT_TRUE(game.read_until("\n> ", mark));
        const std::string reply = game.output().substr(mark);
        EXPECT_NE(reply.find("Vardel"), std::string::npos) << reply;
        EXPECT_EQ(reply.find("I don't know how to do that."), std::string::npos) << reply;
    }
}

} // namespace
} // namespace glent::testing
