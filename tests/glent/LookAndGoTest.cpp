/*
 * Checks looking and moving through the Command_Test fixture: which words name a direction, which
 * ways are refused, and what darkness, a locked door, guarding characters, a lit candle and the
 * gold coins do to a move. Each table row sets the player's location directly and checks the
 * reply, the new location and the minutes passed, so rows don't depend on each other.
 */
#include "Command_Fixture.h"

namespace glent::testing {
namespace {

using LookAndGoTest = Command_Test;

// The reply for stumbling in the dark; a trip leaves the player where they were but still costs
// time.
const std::string trip =
    "In the unknown darkness you trip over something you cannot see, fall, hit your head and "
    "knock yourself out. You should really know better than to go wandering around a strange "
    "place in the dark.\n";

TEST_F(LookAndGoTest, LookDescribesTheRoomInFullEveryTimeForAMinute) {
    // The full text is the room name, its description and the list of what is there.
    const std::string full =
        "Entrance Hall\n" + room(1).get_description() + "\nGrandfather clock. ";
    for (int time = 1; time <= 2; ++time) {
        EXPECT_EQ(run("look"), 0);
        EXPECT_EQ(reply(), full);
        EXPECT_EQ(minutes(), time);
    }
    // A single letter L also looks.
    EXPECT_EQ(run("L"), 0);
    EXPECT_EQ(reply(), full);
    EXPECT_TRUE(room(1).visited);
}

TEST_F(LookAndGoTest, LookInTheDarkSeesNothing) {
    player().location = 5;
    // In the dark the room isn't described, no minute passes, and it isn't marked visited.
    EXPECT_EQ(run("look"), 0);
    EXPECT_EQ(reply(), "TOO DARK TO SEE!\n");
    EXPECT_EQ(minutes(), 0);
    EXPECT_FALSE(room(5).visited);
}

// One row of a move table: the starting room, the command, and the room expected afterwards, which
// for a refusal equals the start.
struct Move {
    int from;
    const char* command;
    int to;
};

TEST_F(LookAndGoTest, EveryFormOfADirectionLeadsThatWay) {
    const Move moves[] = {
        {1, "w", 2},
        {1, "west", 2},
        {1, "go west", 2},
        {1, "e", 4},
        {1, "EAST", 4},
        {1, "s", 5},
        {1, "nw", 7},
        {1, "northwest", 7},
        {1, "go north-west", 7},
        {1, "go nw", 7},
        {1, "u", 34},
        {1, "up", 34},
        {1, "go up", 34},
        {1, "go upward", 34},
        {34, "d", 1},
        {34, "down", 1},
        {34, "go down", 1},
        {41, "ne", 43},
        {41, "northeast", 43},
        {41, "go north-east", 43},
        {41, "n", 44},
        {41, "north", 44},
        {41, "sw", 34},
        {41, "southwest", 34},
        {41, "go south-west", 34},
        {7, "se", 1},
        {7, "southeast", 1},
        {7, "go south-east", 1},
        {40, "go north", 41},
        {9, "go ne", 14},
    };
    for (const Move& move : moves) {
        SCOPED_TRACE(move.command);
        player().location = move.from;
        const int before = minutes();
        EXPECT_EQ(run(move.command), 0);
        // A move replies OK followed by a blank line and passes exactly one minute.
        EXPECT_EQ(reply(), "OK.\n\n");
        EXPECT_EQ(player().location, move.to);
        EXPECT_EQ(minutes(), before + 1);
    }
}

TEST_F(LookAndGoTest, NoWayThroughIsRefusedWithoutAMinute) {
    // "go" alone, a three-letter word and a word that reduces to no direction name no way; a
    // closed passage (the studio's hidden door) is no way either.
    const Move refusals[] = {{1, "go", 1},     {1, "go out", 1}, {1, "go abcdef", 1},
                             {1, "north", 1},  {1, "go in", 1},  {38, "se", 38},
                             {7, "sw", 7},     {37, "ne", 37},   {39, "n", 39},
                             {33, "east", 33}, {1, "go xyz", 1}};
    for (const Move& refusal : refusals) {
        SCOPED_TRACE(refusal.command);
        player().location = refusal.from;
        EXPECT_EQ(run(refusal.command), -1);
        EXPECT_EQ(reply(), "Can't go that way!\n");
        EXPECT_EQ(player().location, refusal.to);
    }
    // Refusals pass no time.
    EXPECT_EQ(minutes(), 0);
}

TEST_F(LookAndGoTest, TheLockedBathroomDoorHasItsOwnReply) {
    player().location = 41;
    // The locked door has its own reply in place of the plain refusal.
    EXPECT_EQ(run("nw"), -1);
    EXPECT_EQ(reply(), "Despite repeated shoves, the door resolutely refuses to open. Closer "
                       "inspection reveals both that it is locked on the other side and scratch "
                       "marks on the fascia plate.\n");
    EXPECT_EQ(player().location, 41);
    EXPECT_EQ(minutes(), 0);
}

TEST_F(LookAndGoTest, InTheDarkAMoveWarnsAndAWayThatIsNotThereTrips) {
    player().location = 5;
    // With 14 drawn, the trip costs 24 minutes. The script is then empty, draws are 0, and the
    // next trip costs 10, from 24 to 34.
    draw({14});
    EXPECT_EQ(run("east"), -1);
    EXPECT_EQ(reply(), "Dangerous to move in the dark!\n\n" + trip);
    EXPECT_EQ(player().location, 5);
    EXPECT_EQ(minutes(), 24);

    // 'go' with no direction also trips in the dark.
    EXPECT_EQ(run("go"), -1);
    EXPECT_EQ(reply(), "Dangerous to move in the dark!\n\n" + trip);
    EXPECT_EQ(minutes(), 34);

    // A real exit still gives the warning, but then moves normally for one minute.
    EXPECT_EQ(run("north"), 0);
    EXPECT_EQ(reply(), "Dangerous to move in the dark!\n\nOK.\n\n");
    EXPECT_EQ(player().location, 1);
    EXPECT_EQ(minutes(), 35);
}

TEST_F(LookAndGoTest, ALightInADarkRoomTakesAwayTheDanger) {
    player().location = 20;
    // Carrying a lit candle makes the dark room act like a lit one: no warning, and a missing way
    // gets the plain refusal.
    carry("candle");
    thing("candle").state = 1;
    EXPECT_EQ(run("go east"), -1);
    EXPECT_EQ(reply(), "Can't go that way!\n");
    EXPECT_EQ(run("se"), 0);
    EXPECT_EQ(reply(), "OK.\n\n");
    EXPECT_EQ(player().location, 28);
}

TEST_F(LookAndGoTest, TheDragonAndTheSphinxBarTheWayUntilTheyAreGone) {
    player().location = 31;
    EXPECT_EQ(run("east"), -1);
    EXPECT_EQ(reply(), "As you begin to walk along the cobbled path, the dragon opens its eyes "
                       "widely and just stares at you until you step back, discretion being the "
                       "better part of staying alive and all that.\n");
    EXPECT_EQ(player().location, 31);
    // Once its location is 0, the dragon no longer bars the way.
    character("dragon").location = 0;
    EXPECT_EQ(run("east"), 0);
    EXPECT_EQ(player().location, 32);
    // Discards the move's reply.
    output();

    EXPECT_EQ(run("e"), -1);
    EXPECT_EQ(reply(), "Before you can get anywhere near the stairs, the statue of the sphinx "
                       "comes alive! It rears up, screeching and flapping its wings until you "
                       "retreat, at which point it settles down once more.\n");
    EXPECT_EQ(player().location, 32);
    character("sphinx").location = 0;
    EXPECT_EQ(run("e"), 0);
    EXPECT_EQ(player().location, 33);
    // Only the two successful moves cost time, one minute each.
    EXPECT_EQ(minutes(), 2);
}

TEST_F(LookAndGoTest, ALitCandleGoesOutOnlyWhenCarriedOutOfTheRoomsBelow) {
    carry("candle");
    Artefact& candle = thing("candle");
    candle.state = 1;
    // The description is set by hand to match state 1, so putting the candle out can be seen to
    // restore 'candle'.
    candle.set_description("lit candle");
    const Move below[] = {{29, "w", 23}, {31, "w", 29}, {33, "w", 32}, {30, "ne", 37}};
    for (const Move& move : below) {
        SCOPED_TRACE(move.command);
        player().location = move.from;
        EXPECT_EQ(run(move.command), 0);
        const std::string text = reply();
        // Only the move into room 37 puts the candle out; the other moves keep it lit.
        if (move.to == 37) {
            EXPECT_EQ(text, "OK.\n\nAs you walk a stray draught blows, causing the candle to "
                            "gutter and go out.\n\n");
            EXPECT_EQ(candle.state, 0);
            EXPECT_EQ(candle.get_description(), "candle");
        } else {
            EXPECT_EQ(text, "OK.\n\n");
            EXPECT_EQ(candle.state, 1);
        }
    }
}

TEST_F(LookAndGoTest, ALitCandleLeavingTheCellarsForTheStepsGoesOut) {
    carry("candle");
    thing("candle").state = 1;
    player().location = 20;
    // Leaving room 20 for room 19 puts the candle out, and the description reads 'candle' even
    // though it was never set by hand.
    EXPECT_EQ(run("north"), 0);
    EXPECT_EQ(player().location, 19);
    EXPECT_EQ(thing("candle").state, 0);
    EXPECT_EQ(thing("candle").get_description(), "candle");
}

TEST_F(LookAndGoTest, TheGoldCoinsSlowEveryMove) {
    carry("gold coins");
    // With 3 drawn, the first move takes 5 minutes; with 0 drawn, the second takes 2. The refused
    // move north passes none.
    draw({3, 0});
    EXPECT_EQ(run("w"), 0);
    EXPECT_EQ(minutes(), 5);
    EXPECT_EQ(run("e"), 0);
    EXPECT_EQ(minutes(), 7);
    EXPECT_EQ(run("n"), -1);
    EXPECT_EQ(minutes(), 7);
}

} // namespace
} // namespace glent::testing
