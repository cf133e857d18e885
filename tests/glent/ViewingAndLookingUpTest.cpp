/*
 * Checks viewing through the binoculars, "look at" and looking things up in the encyclopaedia.
 * Refusal tables run through expect_refusals. The binocular cases restart the game for each row
 * and set the player's room, the candle's place and its lit state, then compare the reply, result
 * and minutes, and check that the world state is unchanged. "look at" is checked to match
 * examining exactly, by running both from the same restarted scene.
 */
#include "Puzzle_Fixture.h"
#include "characters/Player.h"
#include "handlers/Verb_Handlers.h"
#include "world/World.h"

#include <functional>
#include <tuple>

namespace glent::testing {
namespace {

using ViewingAndLookingUpTest = Puzzle_Test;

TEST_F(ViewingAndLookingUpTest, ViewingNeedsTheBinocularsInHand) {
    expect_refusals({
        {"view house with binoculars", [] {}, "It would help if you were carrying it first.\n"},
        {"view house with torch", [this] { carry("torch"); },
         "No matter how much you try or where you stand, you are not going to get much of a "
         "view of anything with that.\n"},
        {"view house with book",
         [this] {
             carry("prayer book");
             carry("encyclopaedia");
         },
         "Which one do you mean, the prayer-book or the encyclopaedia Pisciania?\n"},
        {"look at house through book",
         [this] {
             carry("prayer book");
             carry("encyclopaedia");
         },
         "Which one do you mean, the prayer-book or the encyclopaedia Pisciania?\n"},
    });
}

// What the binoculars show of the house at night, by where the player stands and where the
// candle is. Every case draws 2: 3 minutes of the 1 to 3 a vain look at the house costs, 4 of
// the 2 to 5 a look at the lit window costs.
TEST_F(ViewingAndLookingUpTest, TheBinocularsShowALitAtticWindowFromTheDriveOrTheGrounds) {
    const std::string too_dark = "You peer at the house through the binoculars, but it's too "
                                 "dark to see anything much.\n";
    // One row per scene. minutes is the cost expected from the queued draw, and result is the
    // return code of run.
    struct Case {
        std::string command;
        int location;
        int candle_location; // 0: carried
        bool lit;
        std::string reply; // a whole reply ends with its line end, else a part of the reply
        int minutes;
        int result;
    };
    const Case cases[] = {
        {"view tree with binoculars", 6, 47, true,
         "You see... a tiny portion of what you would see without the binoculars, but it "
         "appears much, much larger.\n",
         1, -1},
        {"view house with binoculars", 1, 47, true,
         "You see nothing of interest, but you can see it very clearly.\n", 1, -1},
        {"view house with binoculars", 6, 0, true,
         "As closely as you peer at the house, you see nothing: it's just too dark to make "
         "anything out.\n",
         3, -1},
        {"view house with binoculars", 6, 47, false, too_dark, 3, -1},
        {"view house with binoculars", 6, 49, true, too_dark, 3, -1},
        {"view window with binoculars", 18, 47, true, too_dark, 3, -1},
        {"view house with binoculars", 6, 47, true, "crest of the Vardel family", 4, 0},
        {"view window with binoculars", 18, 49, true, "triangle of stained glass", 4, 0},
        {"view house through binoculars", 18, 49, true, "triangle of stained glass", 4, 0},
        {"look at house through binoculars", 18, 49, true, "triangle of stained glass", 4, 0},
        {"look at house with binoculars", 6, 47, true, "crest of the Vardel family", 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command + " in room " + std::to_string(c.location) + ", candle in " +
                     std::to_string(c.candle_location));
        // Each case restarts, so no state carries over from the row before.
        restart();
        player().location = c.location;
        carry("binoculars");
        Artefact& candle = artefact("candle");
        candle.state = c.lit;
        // The description is kept in step with the lit state, as the game shows it.
        candle.set_description(c.lit ? "lit candle" : "candle");
        if (c.candle_location == 0)
            carry("candle");
        else
            put("candle", c.candle_location);
        // Each case draws 2, so the minutes column can be checked exactly.
        draw({2});
        const int before = minutes();
        // Viewing only describes; the world state must be identical before and after, even when
        // the view succeeds.
        const std::string world_before = world_state();
        EXPECT_EQ(run(c.command), c.result);
        const std::string reply = unwrapped(output());
        // A reply ending in a line end is compared whole; any other reply is only searched for as
        // a part.
        if (c.reply.ends_with('\n'))
            EXPECT_EQ(reply, c.reply);
        else
            EXPECT_NE(reply.find(c.reply), std::string::npos) << reply;
        EXPECT_EQ(minutes(), before + c.minutes);
        EXPECT_EQ(world_state(), world_before);
    }
}

TEST_F(ViewingAndLookingUpTest, TheCrestAndTheStainedGlassCarryTheirClues) {
    player().location = 6;
    carry("binoculars");
    // The crest shows from the drive (room 6) with the candle lit in room 47. The stained glass
    // shows from room 18 with the candle in room 49.
    put("candle", 47);
    artefact("candle").state = 1;
    EXPECT_EQ(run("view house with binoculars"), 0);
    const std::string crest = unwrapped(output());
    for (const char* clue : {"window near the roof", "crest of the Vardel family", "sheep's horn",
                             "clouds", "liquid falling", "sunburst"})
        EXPECT_NE(crest.find(clue), std::string::npos) << clue;

    player().location = 18;
    put("candle", 49);
    EXPECT_EQ(run("view house with binoculars"), 0);
    const std::string glass = unwrapped(output());
    for (const char* clue : {"eaves", "triangle of stained glass", "lion with wings",
                             "woman's head", "on her left a baby crawls", "above her stands a man",
                             "on her right is an elderly person leaning on a stick"})
        EXPECT_NE(glass.find(clue), std::string::npos) << clue;
}

// look at THING is examine THING: the same reply, result and minutes, in the same scene.
TEST_F(ViewingAndLookingUpTest, LookingAtIsExamining) {
    // Restarts into the same scene with the candle in room 7 and a draw of 1. It returns the
    // result, the output and the minutes used, so two ways of running a command can be compared as
    // one tuple.
    const auto play = [this](const std::function<int()>& command) {
        restart();
        player().location = 7;
        carry("candle");
        draw({1});
        const int before = minutes();
        const int result = command();
        return std::tuple{result, output(), minutes() - before};
    };
    struct Case {
        std::string look;
        Word_List examine;
    };
    const Case cases[] = {{"look at candle", {"examine", "candle"}},
                          {"look at", {"examine"}},
                          {"look at the small door", {"examine", "small", "door"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.look);
        const auto examining =
            play([this, words = c.examine]() mutable { return cmd_examine(player(), words); });
        const auto looking = play([this, &c] { return run(c.look); });
        // The tuple comparison requires the result, the full output and the elapsed minutes to
        // match together.
        EXPECT_EQ(looking, examining);
    }
}

TEST_F(ViewingAndLookingUpTest, LookingUpRefusals) {
    // Puts the player in room 39 with the given things carried; the list is copied into the
    // returned setup.
    const auto in_parlour_with = [this](std::vector<std::string> things) {
        return [this, things] {
            player().location = 39;
            for (const std::string& thing : things)
                carry(thing);
        };
    };
    expect_refusals({
        {"look up fish in encyclopaedia", [this] { carry("encyclopaedia"); },
         "Can't see it here.\n"},
        {"look up", in_parlour_with({"encyclopaedia"}), "Can't see it here.\n"},
        {"look up book in encyclopaedia", in_parlour_with({"prayer book", "encyclopaedia"}),
         "Which one do you mean, the prayer-book or the encyclopaedia Pisciania?\n"},
        {"look up fish in encyclopaedia", in_parlour_with({}),
         "It would help if you were carrying it first.\n"},
        {"look up fish", in_parlour_with({"encyclopaedia"}),
         "It would help if you were carrying it first.\n"},
        {"look up fish in", in_parlour_with({"encyclopaedia"}),
         "It would help if you were carrying it first.\n"},
        {"look up fish in book", in_parlour_with({"prayer book", "encyclopaedia"}),
         "Which one do you mean, the prayer-book or the encyclopaedia Pisciania?\n"},
        {"look up fish in prayer book", in_parlour_with({"prayer book"}),
         "It is doubtful whether you will get a deal of useful information doing that.\n"},
        {"look up candle in encyclopaedia", in_parlour_with({"candle", "encyclopaedia"}),
         "Since it is a work of reference on fish, that's not going to be a fruitful "
         "endeavour.\n"},
    });
}

// With a draw of 7, looking up fish takes 13 minutes and the reply ends on the named herring.
TEST_F(ViewingAndLookingUpTest, TheFishAreRedHerrings) {
    player().location = 39;
    carry("encyclopaedia");
    draw({7});
    const int before = minutes();
    EXPECT_EQ(run("look up fish in encyclopaedia"), 0);
    const std::string reply = unwrapped(output());
    EXPECT_NE(reply.find("cochineal scales"), std::string::npos) << reply;
    EXPECT_NE(reply.find("class Actinopterygii, order Clupeiformes"), std::string::npos);
    EXPECT_TRUE(reply.ends_with("'Clupea erubescens'... commonly known as 'red herrings'.\n"));
    EXPECT_EQ(minutes(), before + 13);
}

} // namespace
} // namespace glent::testing
