/*
 * Runs one command at a time through the Command_Test fixture, using carry, run, type, draw and
 * output. It checks the reply text, run's return value and the clock's minutes. The give, tell,
 * wait and quit handlers are covered, including their refusals and the quit question, which reads
 * its answer from the typed input.
 */
#include "Command_Fixture.h"
#include "characters/Character_Manager.h"
#include "game/Game_Clock.h"
#include "handlers/Verb_Handlers.h"
#include "parser/Parser.h"
#include "world/World.h"

namespace glent::testing {
namespace {

// Giving, telling, waiting and quitting, one command at a time.
class GivingAndQuittingTest : public Command_Test {};

TEST_F(GivingAndQuittingTest, GivingNeedsSomethingCarriedAndSomebodyKnown) {
    // Not carrying the coins is refused before the recipient is looked at.
    EXPECT_EQ(run("give coins to dragon"), -1);
    EXPECT_EQ(output(), "You are not carrying it.\n");
    carry("torch");
    EXPECT_EQ(run("give torch to bob"), 0);
    EXPECT_EQ(output(), "Whom do you mean?\n");
    EXPECT_EQ(run("give the torch to the dragon"), 0);
    EXPECT_EQ(output(), "That's hardly feasible.\n");
    // 'cat' is accepted as a recipient and brings a reply naming Austin.
    EXPECT_EQ(run("give torch to cat"), 0);
    EXPECT_NE(output().find("Austin looks up at you"), std::string::npos);
    EXPECT_EQ(run("give torch to"), 0);
    EXPECT_EQ(output(), "That doesn't make sense. I don't know how to do that.\n");
}

TEST_F(GivingAndQuittingTest, GivingOneOfSeveralAsksWhichOne) {
    carry("prayer book");
    carry("encyclopaedia");
    // 'book' names both carried books, so the handler asks which one and does nothing else.
    EXPECT_EQ(run("give book to cat"), -1);
    EXPECT_EQ(output(), "Which one do you mean, the prayer-book or the encyclopaedia Pisciania?\n");
}

TEST_F(GivingAndQuittingTest, TheDragonSleepsOnTheGoldCoins) {
    player().location = 31;
    Artefact& coins = *world_artefacts().find_by_name("gold coins");
    carry("gold coins");
    // A load of 20 is set by hand so the test can see that giving the coins brings it back to 0.
    player().load = 20;
    EXPECT_EQ(run("give coins to dragon"), 0);
    EXPECT_EQ(Character_Manager::instance().find_by_name("dragon")->location, 0);
    EXPECT_EQ(coins.location, 0);
    EXPECT_EQ(player().load, 0);
    // Discards the dragon's reply so the next check sees only new text.
    output();
    EXPECT_EQ(run("give letter to dragon"), 0);
    EXPECT_EQ(output(), "That's hardly feasible.\n");
}

TEST_F(GivingAndQuittingTest, TellingNeedsACommaAfterTheName) {
    const int before = minutes();
    // Both a missing comma and a missing name get the same hint. None of the telling refusals in
    // this test passes a minute.
    EXPECT_EQ(run("tell sphinx man"), -1);
    EXPECT_EQ(output(), "A comma, judiciously placed, can often be helpful.\n");
    EXPECT_EQ(run("tell"), -1);
    EXPECT_EQ(output(), "A comma, judiciously placed, can often be helpful.\n");
    // A comma standing as a word of its own is enough to pass the comma check.
    EXPECT_EQ(run("tell sphinx , man"), 0);
    EXPECT_EQ(output(), "Whom do you mean?\n");
    EXPECT_EQ(run("tell bob, hello"), 0);
    EXPECT_EQ(output(), "Whom do you mean?\n");
    EXPECT_EQ(run("tell dragon, hello"), 0);
    EXPECT_EQ(output(), "That's hardly feasible.\n");
    EXPECT_EQ(minutes(), before);
}

TEST_F(GivingAndQuittingTest, TellingTheSphinxTheAnswer) {
    player().location = 32;
    carry("hornbeaker");
    Character& sphinx = *Character_Manager::instance().find_by_name("sphinx");
    sphinx.state = 1;
    // Case does not matter: the upper-case answer still sends the sphinx away, to location 0.
    EXPECT_EQ(run("TELL Sphinx, A Man"), 0);
    EXPECT_EQ(sphinx.location, 0);
}

TEST_F(GivingAndQuittingTest, WaitingPassesOneToSixMinutes) {
    // The three draws 0, 5 and 11 are expected to pass 1, 6 and 6 minutes in turn.
    draw({0, 5, 11});
    for (const int passed : {1, 6, 6}) {
        const int before = minutes();
        EXPECT_EQ(run("wait"), 0);
        EXPECT_EQ(output(), "Time passes.\n");
        EXPECT_EQ(minutes(), before + passed);
    }
}

TEST_F(GivingAndQuittingTest, QuittingAsksUntilYesOrNo) {
    // 'maybe' draws the complaint and the empty line is skipped without one. The blanks before
    // 'Yellow' are passed over, so its y answers yes.
    type("maybe\n\n  Yellow submarine\n");
    EXPECT_EQ(run("quit"), 1);
    EXPECT_EQ(output(), "\n\nAre you sure you want to quit? (Yes/No): "
                        "\nSorry, you must type at least either 'y' or 'n'.\n"
                        "\n\nAre you sure you want to quit? (Yes/No): ");
}

TEST_F(GivingAndQuittingTest, AnsweringNoGoesOnInTheRoom) {
    type("No thanks\n");
    // Answering no returns 0 and prints the room name again.
    EXPECT_EQ(run("quit game"), 0);
    EXPECT_EQ(output(), "\n\nAre you sure you want to quit? (Yes/No): \n\nEntrance Hall\n");
}

TEST_F(GivingAndQuittingTest, TheEndOfInputQuits) {
    // With no answer left at all, quit counts as confirmed and returns 1.
    type("");
    EXPECT_EQ(run("quit"), 1);
}

} // namespace
} // namespace glent::testing
