/*
 * Checks the unlocking, forcing and smashing commands with a key, a crowbar and a sledgehammer.
 * Each command has a table of refusals run through expect_refusals, where each entry gives a
 * command, a setup that prepares the scene, and the exact reply expected. Successful uses check
 * the reply text, the artefact states and descriptions, the new exits, and the minutes spent.
 * Random draws are queued with draw() so that the time taken can be predicted.
 */
#include "Puzzle_Fixture.h"
#include "characters/Player.h"
#include "world/Room.h"
#include "world/World.h"

namespace glent::testing {
namespace {

using UnlockingForcingAndSmashingTest = Puzzle_Test;

TEST_F(UnlockingForcingAndSmashingTest, UnlockingRefusals) {
    // The refusals cover, in order: the target not being here, an ambiguous target, the tool not
    // carried, an ambiguous tool, the wrong tool, and the wrong kind of door.
    expect_refusals({
        {"unlock door with key", [this] { carry("cellar key"); }, "Can't see it here.\n"},
        {"unlock door with key",
         [this] {
             player().location = 7;
             // A doorway placed in room 7 makes "door" match two things.
             put("doorway", 7);
             carry("cellar key");
         },
         "Which one do you mean, the closed small door or the narrow doorway?\n"},
        {"unlock door with key", [this] { player().location = 7; },
         "It would help if you were carrying it first.\n"},
        {"unlock door with hammer",
         [this] {
             player().location = 7;
             carry("hammer");
             carry("sledgehammer");
         },
         "Which one do you mean, the claw hammer or the sledgehammer?\n"},
        {"unlock door with knife",
         [this] {
             player().location = 7;
             carry("knife");
         },
         "That's not going to unlock anything.\n"},
        {"unlock sliding door with key",
         [this] {
             player().location = 39;
             carry("cellar key");
         },
         "What a surreal idea.\n"},
    });
}

TEST_F(UnlockingForcingAndSmashingTest, TheCellarKeyUnlocksTheSmallDoor) {
    player().location = 7;
    carry("cellar key");
    // Unlocks twice, and the second attempt gives the same reply and result. Each attempt costs
    // one minute and leaves the key carried.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int before = minutes();
        EXPECT_EQ(run("unlock small door with cellar key"), 0);
        EXPECT_EQ(unwrapped(output()), "The key fits into the lock and, surprisingly for this "
                                       "place, turns smoothly on the first attempt.\n");
        EXPECT_EQ(artefact("small door").state, 1);
        EXPECT_EQ(artefact("small door").get_description(), "closed small door");
        EXPECT_TRUE(carried("cellar key"));
        // After unlocking, the south-west exit of room 7 reads -19.
        EXPECT_EQ(room(7).exits[way::south_west], -19);
        EXPECT_EQ(minutes(), before + 1);
    }
}

TEST_F(UnlockingForcingAndSmashingTest, ForcingRefusals) {
    // Returns a setup closure that copies the list, so the closure stays valid after the temporary
    // vector passed in is gone.
    const auto in_crypt_with = [this](std::vector<std::string> things) {
        return [this, things] {
            player().location = 30;
            for (const std::string& thing : things)
                carry(thing);
        };
    };
    expect_refusals({
        {"open sarcophagus with crowbar", [this] { carry("crowbar"); }, "Can't see it here.\n"},
        {"open coffin with crowbar", in_crypt_with({}),
         "It would help if you were carrying it first.\n"},
        {"open coffin with hammer", in_crypt_with({"hammer", "sledgehammer"}),
         "Which one do you mean, the claw hammer or the sledgehammer?\n"},
        {"open sarcophagus with knife", in_crypt_with({"knife"}),
         "That's not going to be much use.\n"},
        {"open small door with crowbar",
         [this] {
             player().location = 7;
             carry("crowbar");
         },
         "Not a course of action I'd recommend.\n"},
        {"open sarcophagus with crowbar",
         [this] {
             player().location = 30;
             carry("crowbar");
             // Setting only the description to "open sarcophagus" is enough for the forcing
             // command to treat it as already open.
             artefact("sarcophagus").set_description("open sarcophagus");
         },
         "It's already open.\n"},
    });
}

TEST_F(UnlockingForcingAndSmashingTest, TheCrowbarForcesTheSarcophagusAndRevealsTheHorn) {
    player().location = 30;
    carry("crowbar");
    // With 15 queued, the forcing takes 25 minutes.
    draw({15});
    const int before = minutes();
    // "jemmy" names the crowbar here.
    EXPECT_EQ(run("open sarcophagus with jemmy"), 0);
    const std::string reply = unwrapped(output());
    for (const char* fact : {"mortar", "flat end of the crowbar", "almighty thud", "bones",
                             "hornlike object glowing with its own light"})
        EXPECT_NE(reply.find(fact), std::string::npos) << fact;
    EXPECT_EQ(artefact("sarcophagus").get_description(), "open sarcophagus");
    EXPECT_EQ(artefact("hornbeaker").location, 30);
    EXPECT_EQ(minutes(), before + 25);

    // Once forced, the sarcophagus refuses a second attempt with -1.
    EXPECT_EQ(run("open sarcophagus with crowbar"), -1);
    EXPECT_EQ(output(), "It's already open.\n");
}

TEST_F(UnlockingForcingAndSmashingTest, SmashingRefusals) {
    const auto in_last_cellar_with = [this](std::vector<std::string> things) {
        return [this, things] {
            player().location = 29;
            for (const std::string& thing : things)
                carry(thing);
        };
    };
    expect_refusals({
        {"smash wall with sledgehammer", [this] { carry("sledgehammer"); }, "Can't see it here.\n"},
        {"smash wall with sledgehammer", in_last_cellar_with({}),
         "It would help if you were carrying it.\n"},
        {"smash wall with hammer", in_last_cellar_with({"hammer", "sledgehammer"}),
         "Which one do you mean, the claw hammer or the sledgehammer?\n"},
        {"break wall with hammer", in_last_cellar_with({"hammer"}),
         "Try as you might, it seems unlikely you will get very far using that.\n"},
        {"smash cask with sledgehammer",
         [this] {
             player().location = 27;
             carry("sledgehammer");
         },
         "Random senseless violence is rarely a practical solution to anything.\n"},
    });
}

TEST_F(UnlockingForcingAndSmashingTest, TheSledgehammerBreaksThroughToTheCavern) {
    player().location = 29;
    carry("sledgehammer");
    // Two draws give 8 + 9 = 17 minutes and 8 + 0 = 8 minutes, so 8 is the fixed part of the cost.
    // Repeating the break on an already broken wall gives the same result.
    for (const std::uint32_t drawn : {9u, 0u}) {
        draw({drawn});
        const int before = minutes();
        EXPECT_EQ(run("break bricked-up wall with sledge"), 0);
        const std::string reply = unwrapped(output());
        EXPECT_NE(reply.find("gasping, sucking roar"), std::string::npos) << reply;
        EXPECT_EQ(artefact("bricked-up wall").state, 1);
        EXPECT_EQ(artefact("bricks").location, 29);
        EXPECT_EQ(artefact("large gap").location, 29);
        // The broken wall opens room 29's south-east exit to room 31.
        EXPECT_EQ(room(29).exits[way::south_east], 31);
        EXPECT_EQ(minutes(), before + 8 + static_cast<int>(drawn));
    }
}

} // namespace
} // namespace glent::testing
