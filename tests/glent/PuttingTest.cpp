/*
 * Tests the put verb in its three forms: putting one thing in another, putting something down, and
 * putting something on Pierre or a door. Refusal tables go through expect_refusals, which plays
 * each case in a fresh game and checks the reply, the result -1 and that neither the world nor the
 * clock changed. The other tests build a scene with carry, put and direct field settings, run one
 * command, then check the reply, where each artefact ended up, its state, description and weight,
 * the player's load and how many minutes passed.
 */
#include "Puzzle_Fixture.h"
#include "characters/Player.h"
#include "handlers/Verb_Handlers.h"
#include "world/World.h"

namespace glent::testing {
namespace {

using PuttingTest = Puzzle_Test;

TEST_F(PuttingTest, PuttingInRefusals) {
    // Each case starts from a new game, so one scene's changes never leak into the next; an empty
    // scene tests the game exactly as it starts, with nothing relevant carried.
    expect_refusals({
        {"put torch in candlestick", [] {}, "It would help if you were carrying it first.\n"},
        {"put book in torch",
         [this] {
             // Carrying both books makes "book" match two artefacts, and the reply names both.
             carry("prayer book");
             carry("encyclopaedia");
             carry("torch");
         },
         "Which one do you mean, the prayer-book or the encyclopaedia Pisciania?\n"},
        {"put battery in torch", [this] { carry("battery"); }, "Can't see it here.\n"},
        {"put candle in door",
         [this] {
             // Room 7 holds the small door; putting the doorway there too makes "door" ambiguous.
             player().location = 7;
             carry("candle");
             put("doorway", 7);
         },
         "Which one do you mean, the closed small door or the narrow doorway?\n"},
        {"put battery in clock", [this] { carry("battery"); },
         "Try as you might, you can't get it to fit.\n"},
        {"put letter in torch", [this] { carry("torch"); }, "That's never going to work.\n"},
        {"put battery in torch",
         [this] {
             // The torch counts as closed until its description is changed to "open torch", as in
             // the later cases.
             carry("battery");
             carry("torch");
         },
         "It might help to open the torch first.\n"},
        {"put battery in candlestick",
         [this] {
             carry("battery");
             carry("candlestick");
         },
         "There is a reason it is called a candlestick.\n"},
        {"put candle in torch",
         [this] {
             carry("candle");
             carry("torch");
             // With the torch open, the candle gets past the opening check and is refused by the
             // fit check instead.
             artefact("torch").set_description("open torch");
         },
         "However you turn it, the candle is far too fat to go into the torch.\n"},
    });
}

// The handler is called directly with only three words, so the second phrase after "in" is empty
// and the reply is the first one a missing object gets, even though the candle is carried.
TEST_F(PuttingTest, ACommandTooShortForTwoPhrasesGetsTheFirstMissingReply) {
    carry("candle");
    Word_List words{"put", "candle", "in"};
    EXPECT_EQ(cmd_put_in(player(), words), -1);
    EXPECT_EQ(output(), "It would help if you were carrying it first.\n");
}

TEST_F(PuttingTest, TheBatteryGoesIntoTheOpenTorchInHand) {
    carry("torch");
    carry("battery");
    // The description is what marks the torch as open; there is no separate flag.
    artefact("torch").set_description("open torch");
    const int before = minutes();
    EXPECT_EQ(run("put battery in torch"), 0);
    EXPECT_EQ(unwrapped(output()),
              "The battery takes a bit of wiggling about to fit it into place, but eventually "
              "there's a satisfying snap as it slots into the torch.\n");
    const Artefact& battery = artefact("battery");
    EXPECT_FALSE(carried("battery"));
    // The battery leaves the inventory and is appended to the loose list with location 0, not
    // dropped into the room.
    EXPECT_EQ(world_artefacts().items().back(), &battery);
    EXPECT_EQ(battery.location, 0);
    EXPECT_EQ(artefact("torch").weight, 3);
    EXPECT_TRUE(carried("torch"));
    // The load equals the torch's new weight of 3, since the battery's weight now counts as part
    // of the torch.
    EXPECT_EQ(player().load, 3);
    // Fitting the battery takes no game time, unlike placing the candle.
    EXPECT_EQ(minutes(), before);
}

TEST_F(PuttingTest, TheBatteryIntoATorchOnTheFloorLightensTheLoad) {
    // Room 1 is where the player starts, so the torch lies at the player's feet.
    put("torch", 1);
    artefact("torch").set_description("open torch");
    carry("battery");
    carry("letter");
    // The load of 1 is the battery's; carrying the letter adds nothing.
    EXPECT_EQ(player().load, 1);
    EXPECT_EQ(run("put battery in torch"), 0);
    EXPECT_EQ(artefact("battery").location, 0);
    EXPECT_FALSE(carried("battery"));
    EXPECT_EQ(artefact("torch").weight, 3);
    // The battery's weight moves into the torch on the floor, so the player's load drops from 1 to
    // 0.
    EXPECT_EQ(player().load, 0);
}

TEST_F(PuttingTest, TheCandleGoesIntoACarriedCandlestick) {
    carry("candle");
    carry("candlestick");
    const int before = minutes();
    EXPECT_EQ(run("put candle in candlestick"), 0);
    EXPECT_EQ(unwrapped(output()), "You ease the candle carefully into the socket in the "
                                   "candlestick, where it stands, resplendent.\n");
    // Candlestick state 1 records a candle standing in it; the candle itself stays in the
    // inventory.
    EXPECT_EQ(artefact("candlestick").state, 1);
    EXPECT_TRUE(carried("candle"));
    EXPECT_TRUE(carried("candlestick"));
    // The load of 6 is the candle and candlestick together; this action costs one minute.
    EXPECT_EQ(player().load, 6);
    EXPECT_EQ(minutes(), before + 1);
}

TEST_F(PuttingTest, TheCandleIntoACandlestickOnTheFloorStaysThereAlight) {
    // Room 44 is where the candlestick lies at the start, so here it is on the floor rather than
    // carried.
    player().location = 44;
    carry("candle");
    artefact("candle").state = 1;
    artefact("candle").set_description("lit candle");
    EXPECT_EQ(run("put candle in candlestick"), 0);
    const Artefact& candle = artefact("candle");
    EXPECT_FALSE(carried("candle"));
    EXPECT_EQ(candle.location, 44);
    // The candle leaves the inventory and goes to the end of the loose list in room 44, keeping
    // its lit state and description.
    EXPECT_EQ(world_artefacts().items().back(), &candle);
    EXPECT_EQ(candle.state, 1);
    EXPECT_EQ(candle.get_description(), "lit candle");
    EXPECT_EQ(artefact("candlestick").state, 1);
    EXPECT_EQ(player().load, 0);
}

TEST_F(PuttingTest, PuttingDownRefusals) {
    // "put down" with no object is refused the same way as an object not carried.
    expect_refusals({
        {"put torch down", [] {}, "You are not carrying that.\n"},
        {"put down", [this] { carry("torch"); }, "You are not carrying that.\n"},
        {"put down book",
         [this] {
             carry("prayer book");
             carry("encyclopaedia");
         },
         "Which one do you mean, the prayer-book or the encyclopaedia Pisciania?\n"},
    });
}

TEST_F(PuttingTest, PuttingDownWhatIsNeitherCandleNorCandlestickDropsIt) {
    // Both word orders must drop the torch; restart gives each order a fresh game.
    for (const char* command : {"put torch down", "put down torch"}) {
        SCOPED_TRACE(command);
        restart();
        carry("torch");
        EXPECT_EQ(run(command), 0);
        EXPECT_EQ(output(), "OK.\n");
        EXPECT_FALSE(carried("torch"));
        EXPECT_EQ(artefact("torch").location, 1);
        EXPECT_EQ(player().load, 0);
    }
    // A candlestick in state 0, with no candle in it, is dropped plainly with "OK.".
    restart();
    carry("candlestick");
    EXPECT_EQ(run("put candlestick down"), 0);
    EXPECT_EQ(output(), "OK.\n");
    EXPECT_EQ(artefact("candlestick").location, 1);
}

TEST_F(PuttingTest, TheDropHandlerSeesTheCommandWithoutDown) {
    carry("torch");
    // The handler removes "down" from the list in place before passing it on as a drop, which the
    // check after the call observes.
    Word_List words{"put", "torch", "down"};
    EXPECT_EQ(cmd_put_down(player(), words), 0);
    EXPECT_EQ(words, (Word_List{"put", "torch"}));
}

TEST_F(PuttingTest, APutDownCandleFallsOverAndALitOneGoesOut) {
    const std::string falls = "Gingerly and carefully as you place the candle down, and as flat as "
                              "the surface is upon which you place it, its base is too rounded "
                              "for it to stay upright. It falls over with an apologetic thud ";
    for (const bool lit : {true, false}) {
        SCOPED_TRACE(lit);
        restart();
        carry("candle");
        // The bool converts to state 1 when lit and 0 when not.
        artefact("candle").state = lit;
        artefact("candle").set_description(lit ? "lit candle" : "candle");
        EXPECT_EQ(run("put down candle"), 0);
        // "and goes out" appears only for a lit candle; "OK." comes from the drop that follows the
        // fall.
        EXPECT_EQ(unwrapped(output()), falls + (lit ? "and goes out " : "") +
                                           "before rolling a few inches and stopping.\nOK.\n");
        const Artefact& candle = artefact("candle");
        // Either way the candle ends unlit with the plain description, lying in room 1.
        EXPECT_EQ(candle.state, 0);
        EXPECT_EQ(candle.get_description(), "candle");
        EXPECT_EQ(candle.location, 1);
        EXPECT_EQ(player().load, 0);
    }
}

TEST_F(PuttingTest, TheCandlestickGoesDownWithTheCandleStandingInIt) {
    const std::string place =
        "You place the candlestick down upon a convenient horizontal surface. The candle ";
    for (const bool lit : {true, false}) {
        SCOPED_TRACE(lit);
        restart();
        carry("candle");
        carry("candlestick");
        // State 1 puts the candle in the candlestick before it is set down.
        artefact("candlestick").state = 1;
        artefact("candle").state = lit;
        artefact("candle").set_description(lit ? "lit candle" : "candle");
        const int before = minutes();
        EXPECT_EQ(run("put down candlestick"), 0);
        EXPECT_EQ(unwrapped(output()),
                  place + (lit ? "shakes a bit, and the flame almost gutters, but it remains lit.\n"
                               : "shakes a little but doesn't fall out.\n"));
        EXPECT_EQ(artefact("candle").location, 1);
        EXPECT_EQ(artefact("candlestick").location, 1);
        EXPECT_FALSE(carried("candle"));
        EXPECT_FALSE(carried("candlestick"));
        // The candle stays in the candlestick, keeps its lit state, and no minute passes.
        EXPECT_EQ(artefact("candlestick").state, 1);
        EXPECT_EQ(artefact("candle").state, lit);
        EXPECT_EQ(player().load, 0);
        EXPECT_EQ(minutes(), before);
    }
}

TEST_F(PuttingTest, PuttingOnRefusals) {
    expect_refusals({
        {"put clover on pierre", [this] { player().location = 42; },
         "It would help if you were carrying it.\n"},
        {"put book on pierre",
         [this] {
             // Room 42 is where Pierre is, so the target is present and only the ambiguous "book"
             // stops the command.
             player().location = 42;
             carry("prayer book");
             carry("encyclopaedia");
         },
         "Which one do you mean, the prayer-book or the encyclopaedia Pisciania?\n"},
        {"put clover on pierre", [this] { carry("clover"); }, "Can't see it here.\n"},
        {"put clover on door",
         [this] {
             player().location = 7;
             put("doorway", 7);
             carry("clover");
         },
         "Which one do you mean, the closed small door or the narrow doorway?\n"},
        {"put letter on pierre", [this] { player().location = 42; },
         "While possible, it occurs to you after all that it would be pretty pointless.\n"},
        {"put clover on door",
         [this] {
             // Without the doorway in room 7 "door" names only the small door, so the command
             // reaches the pointless reply.
             player().location = 7;
             carry("clover");
         },
         "While possible, it occurs to you after all that it would be pretty pointless.\n"},
    });
}

TEST_F(PuttingTest, TheCloverGoesIntoPierresButtonholeOnce) {
    player().location = 42;
    carry("clover");
    const int before = minutes();
    // Multiword names for both the clover and Pierre are accepted.
    EXPECT_EQ(run("put four-leaf clover on pierre vardel"), 0);
    EXPECT_EQ(unwrapped(output()), "You slip the stem of the clover into the buttonhole of "
                                   "Pierre's jacket. Somehow, things seem a little better "
                                   "already.\n");
    const Artefact& clover = artefact("clover");
    EXPECT_FALSE(carried("clover"));
    // The clover leaves play: appended to the loose list at location 0, at a cost of one minute.
    EXPECT_EQ(clover.location, 0);
    EXPECT_EQ(world_artefacts().items().back(), &clover);
    EXPECT_EQ(minutes(), before + 1);
    // The clover is no longer carried, so a second attempt is refused.
    EXPECT_EQ(run("put clover on pierre"), -1);
    EXPECT_EQ(output(), "It would help if you were carrying it.\n");
}

} // namespace
} // namespace glent::testing
