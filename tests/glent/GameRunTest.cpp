/*
 * Runs the whole program through run_glent with scripted keyboard input and an optional seed, then
 * checks its exit status, output and error stream. expect_clean_end must hold for every normal
 * run. The other tests count or order phrases in the output, and unwrapped joins lines that
 * wrapping split. The second argument of run_glent is the seed: the same one gives the same
 * output, while a malformed one such as 'twelve' stops the program with status 2 before any
 * output.
 */
#include "Glent_Fixture.h"
#include "Program_Run.h"

#include <gtest/gtest.h>

namespace glent::testing {
namespace {

// Joins times copies of line, for example 800 'wait' commands, each ending in a line end.
std::string repeated(const std::string& line, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += line;
    return text;
}

// Every run: a clean exit, plain text only, and the goodbye screen once.
void expect_clean_end(const Program_Run& run) {
    EXPECT_EQ(run.exit_status, 0);
    // No escape byte anywhere, so the output carries no terminal control sequences.
    EXPECT_EQ(run.output.find('\033'), std::string::npos);
    EXPECT_EQ(occurrences(run.output, "Thank you for playing."), 1);
    EXPECT_EQ(run.errors, "");
}

const std::string play_again = "Would you like to play again? (Yes/No): ";
const std::string are_you_sure = "Are you sure you want to quit? (Yes/No): ";

TEST(GameRunTest, TheFirstTurnDescribesTheHallAtSevenOClock) {
    const Program_Run run = run_glent("quit\ny\nn\n");
    expect_clean_end(run);
    // Lines split by wrapping after a blank or hyphen are joined first, so the long chime sentence
    // can be found whole.
    const std::string text = unwrapped(run.output);
    EXPECT_EQ(occurrences(text, "Welcome to The Hall of the Glent of Vardel\n"), 1);
    const std::size_t hall = text.find("\nEntrance Hall\n");
    const std::size_t chime =
        text.find("\nThe old grandfather clock patiently strikes the hour. It is 7 o'clock.\n");
    const std::size_t prompt = text.find("\n> ");
    ASSERT_NE(hall, std::string::npos);
    ASSERT_NE(chime, std::string::npos);
    EXPECT_LT(hall, chime);
    EXPECT_LT(chime, prompt);
    EXPECT_NE(text.find("Grandfather clock. "), std::string::npos);
}

TEST(GameRunTest, WaitingUntilMorningLosesOnce) {
    // Each wait passes at least one minute, so 800 of them cover more than the 660 minutes from 7
    // pm to 6 am. The loss must still be reported only once, however many waits are left.
    const Program_Run run = run_glent(repeated("wait\n", 800));
    expect_clean_end(run);
    EXPECT_EQ(occurrences(run.output, "\nYou have failed.\n"), 1);
    EXPECT_EQ(occurrences(run.output, "*** ADVENTURE OVER ***"), 1);
    EXPECT_EQ(run.output.find("Congratulations"), std::string::npos);
    EXPECT_GE(occurrences(run.output, play_again), 1);
    EXPECT_GE(occurrences(run.output, "It is midnight."), 1);
    EXPECT_GE(occurrences(run.output, "It is 6 o'clock."), 1);
    // The loss is reported before the play-again question is asked.
    EXPECT_LT(run.output.find("You have failed."), run.output.find(play_again));
}

TEST(GameRunTest, QuitAsksUntilYesAndSkipsTheEndCheck) {
    const Program_Run run = run_glent("quit\nmaybe\ny\nn\n");
    expect_clean_end(run);
    // 'maybe' gets one complaint and the question is asked twice. The final 'n' answers the
    // play-again question, and no end check runs after a quit.
    EXPECT_EQ(occurrences(run.output, "\n\n" + are_you_sure), 2);
    EXPECT_EQ(occurrences(run.output, "\nSorry, you must type at least either 'y' or 'n'.\n"), 1);
    EXPECT_EQ(occurrences(run.output, "\n" + play_again), 1);
    EXPECT_EQ(run.output.find("ADVENTURE OVER"), std::string::npos);
}

TEST(GameRunTest, QuittingWithNoGoesOn) {
    const Program_Run run = run_glent("quit\nno thanks\nquit game\nyes\nno\n");
    expect_clean_end(run);
    EXPECT_EQ(occurrences(run.output, are_you_sure + "\n\nEntrance Hall\n"), 1);
    // "thanks" was the next command.
    EXPECT_EQ(occurrences(run.output, "> I don't know how to do that.\n"), 1);
    EXPECT_EQ(occurrences(run.output, are_you_sure), 2);
}

TEST(GameRunTest, PlayingAgainStartsANewGame) {
    // Trace: quit and y end the first game. 'maybe' at the play-again question draws one complaint
    // and a second question. 'Yes please' starts a second game, and quit, y and N end it, so the
    // question appears three times.
    const Program_Run run = run_glent("quit\ny\nmaybe\nYes please\nquit\ny\nN\n");
    expect_clean_end(run);
    EXPECT_EQ(occurrences(run.output, "\nPlease type at least either 'y' or 'n'.\n\n"), 1);
    EXPECT_EQ(occurrences(run.output, play_again), 3);
    EXPECT_EQ(occurrences(run.output, "Welcome to The Hall of the Glent of Vardel"), 2);
    EXPECT_EQ(occurrences(run.output, "\nEntrance Hall\n"), 2);
    // "please" is the first command of the new game, and the quarter to chime goes on from
    // the first game: no seven o'clock chime again.
    EXPECT_EQ(occurrences(run.output, "> I don't know how to do that.\n"), 1);
    EXPECT_EQ(occurrences(run.output, "It is 7 o'clock."), 1);
}

TEST(GameRunTest, UnknownCommandsGetTheStockReply) {
    // Of the six commands, five get the stock reply and one gets the longer reply about not making
    // sense.
    const Program_Run run = run_glent("xyzzy\nput in\ngive dragon coins\nLOOK.\nthe\ndance\n");
    expect_clean_end(run);
    EXPECT_EQ(occurrences(run.output, "> I don't know how to do that.\n"), 5);
    EXPECT_EQ(occurrences(run.output, "> That doesn't make sense. I don't know how to do that.\n"),
              1);
}

TEST(GameRunTest, GivingAndTellingAtTheStart) {
    // The counts expect one comma hint, two 'hardly feasible' replies (for the ghost told and the
    // ghost given the letter), one unknown recipient and one torch not carried.
    const Program_Run run = run_glent("tell sphinx man\ntell ghost, boo\ngive letter to bob\n"
                                      "give torch to dragon\ngive letter to ghost\n");
    expect_clean_end(run);
    EXPECT_EQ(occurrences(run.output, "> A comma, judiciously placed, can often be helpful.\n"), 1);
    EXPECT_EQ(occurrences(run.output, "> That's hardly feasible.\n"), 2);
    EXPECT_EQ(occurrences(run.output, "> Whom do you mean?\n"), 1);
    EXPECT_EQ(occurrences(run.output, "> You are not carrying it.\n"), 1);
}

TEST(GameRunTest, TheEndOfInputEndsCleanlyAtEveryQuestion) {
    // Input ends at each point the program reads: before the first command, inside a line with no
    // end, among blank lines, at the are-you-sure question, after a blank answer to it, at the
    // play-again question, and after an answer that is neither yes nor no. Each case must exit
    // cleanly with only one game started.
    for (const std::string input :
         {"", "wait", "\n\n  \n", "quit\n", "quit\n  \n", "quit\ny\n", "quit\ny\nperhaps\n"}) {
        SCOPED_TRACE("input: " + input);
        const Program_Run run = run_glent(input);
        expect_clean_end(run);
        EXPECT_EQ(occurrences(run.output, "Welcome to The Hall of the Glent of Vardel"), 1);
    }
}

TEST(GameRunTest, AFixedSeedRepeatsARun) {
    const std::string input = repeated("wait\n", 30);
    // Both runs use the same seed and input, so every random draw, and with it the whole output,
    // must match.
    const Program_Run first = run_glent(input, "12345");
    const Program_Run second = run_glent(input, "12345");
    expect_clean_end(first);
    EXPECT_EQ(first.output, second.output);
}

TEST(GameRunTest, AMalformedSeedIsRefused) {
    // Not a number, so the program exits with status 2 and names GLENT_SEED on the error stream
    // without writing any output.
    const Program_Run run = run_glent("", "twelve");
    EXPECT_EQ(run.exit_status, 2);
    EXPECT_EQ(run.output, "");
    EXPECT_NE(run.errors.find("GLENT_SEED"), std::string::npos);
}

TEST(GameRunTest, RunsWithoutASeed) {
    // With std::nullopt no seed is passed, and the run must still end cleanly.
    expect_clean_end(run_glent("wait\n", std::nullopt));
}

} // namespace
} // namespace glent::testing
