// A whole game of Glent played by piped input, from the first prompt to the win: every
// puzzle on the way, under several seeds, without one refused command.
#include "Program_Run.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace glent::testing {
namespace {

std::string walkthrough() {
    std::ifstream file(GLENT_WALKTHROUGH);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Replies that mean a command of the walkthrough was refused, went nowhere or ended the game.
const char* const refusals[] = {
    "I don't know how to do that.\n",
    "That doesn't make sense. ",
    "Can't go that way!\n",
    "Dangerous to move in the dark!\n",
    "In the unknown darkness you trip over something",
    "Can't see it here.\n",
    "It would help if you were carrying it",
    "You are not carrying",
    "That can't be done.\n",
    "That's not something you can",
    "Nothing happens.\n",
    "Try as you might",
    "Whom do you mean?",
    "You have failed.",
};

TEST(WalkthroughTest, ThePlayerWinsWithoutARefusalUnderEverySeed) {
    const std::string input = walkthrough() + "n\n";
    ASSERT_GT(input.size(), 1000u);
    for (const char* seed : {"1", "2", "17", "12345", "99999"}) {
        SCOPED_TRACE(std::string("seed ") + seed);
        const Program_Run run = run_glent(input, seed);
        EXPECT_EQ(run.exit_status, 0);
        EXPECT_NE(run.output.find("Congratulations! You have succeeded in your quest!"),
                  std::string::npos);
        EXPECT_NE(run.output.find("*** ADVENTURE OVER ***"), std::string::npos);
        for (const char* refusal : refusals)
            EXPECT_EQ(run.output.find(refusal), std::string::npos) << "refused: " << refusal;
    }
}

} // namespace
} // namespace glent::testing
