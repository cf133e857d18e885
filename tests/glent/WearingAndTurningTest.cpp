/*
 * Checks the wear and turn commands through the puzzle fixture. Each refusal case gives a setup
 * lambda and the exact reply expected. The success cases run one command, then check the artefact
 * state, the room exits and the minute count. A command that succeeds returns 0 and costs one
 * minute; a refused one returns -1 and leaves the clock where it was.
 */
#include "Puzzle_Fixture.h"
#include "characters/Player.h"
#include "world/Room.h"
#include "world/World.h"

namespace glent::testing {
namespace {

using WearingAndTurningTest = Puzzle_Test;

TEST_F(WearingAndTurningTest, WearingRefusals) {
    // Each entry is a command, a setup run before it and the reply the command must give. The
    // empty setup leaves the gloves where the new world puts them, away from the player.
    expect_refusals({
        {"wear gloves", [] {}, "You are not carrying it.\n"},
        {"wear door",
         [this] {
             for (const char* door : {"small door", "doorway", "sliding door"})
                 carry(door);
         },
         "Which one do you mean, the closed small door, the narrow doorway or the closed "
         "sliding door?\n"},
        {"wear hammer",
         [this] {
             // Both carried artefacts answer to "hammer", yet the expected reply is the wearing
             // refusal rather than a question about which one is meant.
             carry("sledgehammer");
             carry("hammer");
         },
         "You cannot wear that.\n"},
        {"wear letter", [] {}, "You cannot wear that.\n"},
        {"wear gloves",
         [this] {
             carry("gloves");
             // Marks the gloves as already worn, so the refusal of a second wearing is checked
             // without running wear first.
             artefact("gloves").worn = true;
         },
         "You are already wearing them."},
    });
}

TEST_F(WearingAndTurningTest, TheGlovesAreWorn) {
    carry("gloves");
    const int before = minutes();
    EXPECT_EQ(run("wear pair of gloves"), 0);
    EXPECT_EQ(unwrapped(output()),
              "The fabric of the gloves is soft and your hands slip easily into them.\n");
    EXPECT_TRUE(artefact("gloves").worn);
    EXPECT_TRUE(carried("gloves"));
    EXPECT_EQ(minutes(), before + 1);
    // The second wear is refused with -1 and a reply with no trailing newline, and the minute
    // count stays one past its start.
    EXPECT_EQ(run("wear gloves"), -1);
    EXPECT_EQ(output(), "You are already wearing them.");
    EXPECT_EQ(minutes(), before + 1);
}

TEST_F(WearingAndTurningTest, TurningRefusals) {
    // Builds a setup that puts the player in room 37, the Chapel, with the given safe and sconce
    // states. The sconces refuse to turn while the safe state is 0, and refuse again once their
    // own state is 1.
    const auto in_chapel = [this](bool safe_opened, bool turned) {
        return [this, safe_opened, turned] {
            player().location = 37;
            artefact("safe").state = safe_opened;
            artefact("sconces").state = turned;
        };
    };
    expect_refusals({
        {"turn sconces", [this] { artefact("safe").state = 1; }, "Can't see it here.\n"},
        {"turn", in_chapel(true, false), "Can't see it here.\n"},
        {"turn door",
         [this] {
             // Room 7 holds the small door from the start, so adding the other two makes all three
             // doors present and the command asks which one.
             player().location = 7;
             put("doorway", 7);
             put("sliding door", 7);
         },
         "Which one do you mean, the closed small door, the narrow doorway or the closed "
         "sliding door?\n"},
        {"turn door",
         [this] {
             // With the sliding door left in room 39, the expected reply is the aesthetic refusal
             // rather than a question.
             player().location = 7;
             put("doorway", 7);
         },
         "There seems little point, beyond the obviously aesthetic.\n"},
        {"turn candle", in_chapel(true, false),
         "There seems little point, beyond the obviously aesthetic.\n"},
        {"turn sconces", in_chapel(false, false),
         "None of the sconces seem willing to be manipulated in that manner.\n"},
        {"turn sconce", in_chapel(true, true), "The sconce refuses to turn any further.\n"},
    });
}

TEST_F(WearingAndTurningTest, TurningASconceOpensTheWayToTheCrypt) {
    player().location = 37;
    // Safe state 1 with the sconces unturned is the one chapel setup in which the sconces turn.
    artefact("safe").state = 1;
    const int before = minutes();
    EXPECT_EQ(run("turn bracket"), 0);
    const std::string reply = unwrapped(output());
    for (const char* fact :
         {"grinding, creaking noise", "upside-down", "catch", "section of the chapel wall"})
        EXPECT_NE(reply.find(fact), std::string::npos) << fact;
    EXPECT_EQ(artefact("sconces").state, 1);
    // The Chapel's north-east exit, -30 in a new world, now leads to room 30, the Crypt, and the
    // down exit leads there too.
    EXPECT_EQ(room(37).exits[way::north_east], 30);
    EXPECT_EQ(room(37).exits[way::down], 30);
    // The alcove comes into play in the Chapel from location 0.
    EXPECT_EQ(artefact("alcove").location, 37);
    EXPECT_EQ(minutes(), before + 1);
    // Turning again, by another synonym, is refused once the sconce state is 1.
    EXPECT_EQ(run("turn sconces"), -1);
    EXPECT_EQ(unwrapped(output()), "The sconce refuses to turn any further.\n");
}

} // namespace
} // namespace glent::testing
