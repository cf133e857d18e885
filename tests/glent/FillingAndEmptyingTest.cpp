/*
 * Tests of filling the Hornbeaker at the glent and emptying it over Pierre, through the puzzle
 * fixture. Each expect_refusals entry pairs a command with a set-up lambda and the reply it must
 * produce. The refusals cover a horn that is not carried, ambiguous names, wrong sources or
 * targets, and an empty horn. A full pour without the clover changes nothing in world_state and
 * costs no time. With the clover, the pour cures Pierre, and check_end then reports the game won.
 */
#include "Puzzle_Fixture.h"
#include "characters/Player.h"
#include "game/Game.h"
#include "world/World.h"

namespace glent::testing {
namespace {

using FillingAndEmptyingTest = Puzzle_Test;

TEST_F(FillingAndEmptyingTest, FillingRefusals) {
    // The reply shared by the cases whose source cannot fill anything.
    const std::string no_source = "That's not something from which you can fill anything.\n";
    expect_refusals({
        {"fill hornbeaker from glent", [this] { player().location = 33; },
         "It would help if you were carrying it.\n"},
        {"fill book from glent",
         [this] {
             player().location = 33;
             carry("prayer book");
             carry("encyclopaedia");
         },
         "Which one do you mean, the prayer-book or the encyclopaedia Pisciania?\n"},
        {"fill hornbeaker from glent", [this] { carry("hornbeaker"); }, no_source},
        {"fill hornbeaker from window",
         [this] {
             player().location = 47;
             // Puts a second stained-glass window in room 47, so "window" matches two things with
             // the same description and the question names it twice.
             put("glass north", 47);
             carry("hornbeaker");
         },
         "Which one do you mean, the stained-glass window or the stained-glass window?\n"},
        {"fill hornbeaker from clock", [this] { carry("hornbeaker"); }, no_source},
        {"fill candlestick from glent",
         [this] {
             player().location = 33;
             carry("candlestick");
         },
         "Try as you may to capture the richly foaming liquid, it escapes back to its source in "
         "a smooth splatter.\n"},
    });
}

TEST_F(FillingAndEmptyingTest, TheHornIsFilledAtTheGlent) {
    player().location = 33;
    carry("hornbeaker");
    // Filling twice shows that a horn that is already full fills again the same way, with state 1
    // and two minutes each time.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int before = minutes();
        EXPECT_EQ(run("fill hornbeaker from fountain"), 0);
        const std::string reply = unwrapped(output());
        // Checks key phrases instead of the whole text, so that only these facts of the reply are
        // fixed.
        for (const char* fact : {"reverent awe", "glow", "honeyed, viscous liquid",
                                 "unwilling to be borne away", "full to the brim"})
            EXPECT_NE(reply.find(fact), std::string::npos) << fact;
        EXPECT_EQ(artefact("hornbeaker").state, 1);
        EXPECT_EQ(minutes(), before + 2);
    }
}

TEST_F(FillingAndEmptyingTest, EmptyingRefusals) {
    // Builds a set-up lambda that puts the player with Pierre in room 42, carries the named things
    // and sets the horn's state. things is captured by value, so the list outlives the call to
    // with_pierre.
    const auto with_pierre = [this](std::vector<std::string> things, bool full) {
        return [this, things, full] {
            player().location = 42;
            for (const std::string& thing : things)
                carry(thing);
            // The bool becomes 1 for full and 0 for empty.
            artefact("hornbeaker").state = full;
        };
    };
    expect_refusals({
        {"empty hornbeaker over pierre", with_pierre({}, true),
         "It would help if you were carrying it.\n"},
        {"empty book over pierre", with_pierre({"prayer book", "encyclopaedia"}, true),
         "Which one do you mean, the prayer-book or the encyclopaedia Pisciania?\n"},
        {"empty hornbeaker over pierre", [this] { carry("hornbeaker"); },
         "That's not something from which you can fill anything.\n"},
        {"empty hornbeaker over door",
         [this] {
             player().location = 7;
             // Puts the doorway in room 7, so "door" matches both it and the small door.
             put("doorway", 7);
             carry("hornbeaker");
         },
         "Which one do you mean, the closed small door or the narrow doorway?\n"},
        {"empty hornbeaker over clock", [this] { carry("hornbeaker"); },
         "That's not going to do anything to help in the long run.\n"},
        {"empty candle over pierre", with_pierre({"candle"}, true),
         "Emptying something that cannot be filled is an interesting philosophical idea. "
         "However, now is hardly the time to ponder it.\n"},
        {"empty hornbeaker over pierre", with_pierre({"hornbeaker"}, false),
         "The Hornbeaker is devoid of a single drop of liquid, so emptying it over anything "
         "would prove difficult.\n"},
    });
}

// The opening sentence shared by both outcomes of the pour.
const std::string pour = "Carefully at first and then with increasing confidence, you pour the "
                         "amber liquid in the Hornbeaker over Pierre's supine body. ";

TEST_F(FillingAndEmptyingTest, WithoutTheCloverTheCureTurnsToSteam) {
    player().location = 42;
    carry("hornbeaker");
    artefact("hornbeaker").state = 1;
    // The snapshot taken before the pour is compared afterwards, showing that the failed cure
    // leaves the whole world as it was.
    const std::string before = world_state();
    const int time = minutes();
    EXPECT_EQ(run("empty hornbeaker over pierre"), -1);
    EXPECT_EQ(unwrapped(output()),
              pour + "As it touches him it begins to spark and flash into steam, evaporating on "
                     "his clothes! From somewhere far away comes a mocking laugh.\n");
    EXPECT_EQ(world_state(), before);
    EXPECT_EQ(minutes(), time);
    // check_end returning 0 means the game goes on.
    EXPECT_EQ(check_end(), 0);
}

// The winning move: the clover in Pierre's buttonhole or in the player's hands, the filled horn
// emptied over him.
TEST_F(FillingAndEmptyingTest, WithTheCloverTheHornCuresPierreAndTheGameIsWon) {
    for (const bool in_buttonhole : {true, false}) {
        SCOPED_TRACE(in_buttonhole ? "clover in the buttonhole" : "clover carried");
        // Restarts on each pass so that the second case does not begin from a game that is already
        // won.
        restart();
        player().location = 42;
        carry("hornbeaker");
        artefact("hornbeaker").state = 1;
        if (in_buttonhole)
            put("clover", 0);
        else
            carry("clover");
        const int time = minutes();
        EXPECT_EQ(run("empty hornbeaker over pierre"), 0);
        EXPECT_EQ(unwrapped(output()),
                  pour + "As the liquid touches him a strange, ethereal glow surrounds his body: "
                         "colour returns to his skin and the glazed look leaves his eyes. Pierre "
                         "Vardel slowly sits up and smiles. 'Thank you,' he says. 'Thank you for "
                         "saving my life.'\n");
        EXPECT_EQ(artefact("pierre").state, 1);
        // The horn is still full after the pour.
        EXPECT_EQ(artefact("hornbeaker").state, 1);
        EXPECT_EQ(minutes(), time);
        // check_end returns 1 for the win and prints the congratulation, which is read from the
        // output that follows.
        EXPECT_EQ(check_end(), 1);
        EXPECT_NE(unwrapped(output()).find("Congratulations! You have succeeded in your quest!"),
                  std::string::npos);
    }
}

} // namespace
} // namespace glent::testing
