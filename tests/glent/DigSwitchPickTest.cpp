/*
 * Tests of digging, switching the torch and picking the bathroom lock, run through the command
 * fixture, with random values queued by draw so that durations are fixed. Each check covers the
 * handler's result, the reply and the minutes. Successful digging leaves the gold coins lying in
 * room 17, and picking the lock opens an exit from room 41 to room 45. Unlike the close tests, a
 * -1 result here can still cost time, as the digs that find nothing show.
 */
#include "Command_Fixture.h"

namespace glent::testing {
namespace {

using DigSwitchPickTest = Command_Test;

TEST_F(DigSwitchPickTest, DiggingNeedsTheSpade) {
    player().location = 17;
    // Without the spade, digging is refused and the coins stay at location 0, out of play.
    EXPECT_EQ(run("dig"), -1);
    EXPECT_EQ(reply(), "With what, your bare hands?\n");
    EXPECT_EQ(thing("gold coins").location, 0);
}

TEST_F(DigSwitchPickTest, TheSpadeFindsTheCoinsUnderTheStatueOnce) {
    carry("spade");
    // Each case gives the room, the random value to queue, and the expected result, reply and
    // added minutes.
    struct Case {
        int room;
        std::uint32_t drawn;
        int result;
        const char* reply;
        int minutes;
    };
    const char* const nothing_else =
        "You dig around for a while but there doesn't seem to be anything else there.\n";
    const char* const grounds = "After a moment's consideration you decide that the Vardel would "
                                "prefer you didn't dig holes in their beautiful grounds.\n";
    const Case cases[] = {
        {51, 3, -1, "You dig around for a while but turn up nothing beyond the odd earthworm.\n",
         5},
        {17, 3, 0,
         "It takes a while, but after some industrious digging around the base of the statue you "
         "unearth a small hessian sack.\n",
         11},
        {17, 8, -1, nothing_else, 10},
        {15, 3, -1, grounds, 0},
        {16, 3, -1, grounds, 0},
        {18, 3, -1, grounds, 0},
        {52, 3, -1, grounds, 0},
        {5, 3, -1, "The gravel drive doesn't yield to your spade.\n", 0},
        {6, 3, -1, "The gravel drive doesn't yield to your spade.\n", 0},
        {1, 3, -1, "That doesn't seem feasible.\n", 0},
        {33, 3, -1, "That doesn't seem feasible.\n", 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.room);
        player().location = test.room;
        // Empties the queue so that each case reads only its own value, not one left over from an
        // earlier case.
        random_values.clear();
        draw({test.drawn});
        // Time is compared per case, because the digs before it have already moved the clock.
        const int before = minutes();
        EXPECT_EQ(run("dig here"), test.result);
        EXPECT_EQ(reply(), test.reply);
        EXPECT_EQ(minutes(), before + test.minutes);
    }
    // The dig leaves the coins loose in room 17; it does not put them in the player's hands.
    EXPECT_EQ(thing("gold coins").location, 17);
}

TEST_F(DigSwitchPickTest, CarriedCoinsAreNotFoundAgain) {
    carry("spade");
    carry("gold coins");
    player().location = 17;
    // With the coins already carried, digging at the statue gives the same reply as a second dig
    // and leaves the coins in hand.
    EXPECT_EQ(run("dig"), -1);
    EXPECT_EQ(reply(), "You dig around for a while but there doesn't seem to be anything else "
                       "there.\n");
    EXPECT_TRUE(carries("gold coins"));
}

TEST_F(DigSwitchPickTest, TheTorchWorksOnlyClosedWithItsBattery) {
    carry("torch");
    Artefact& torch = thing("torch");
    const auto expect = [&](const char* command, int result, const std::string& text) {
        SCOPED_TRACE(command);
        EXPECT_EQ(run(command), result);
        EXPECT_EQ(reply(), text);
    };
    // These attempts fail in turn because the battery is not carried, because it is only carried,
    // and because the torch is open while the battery is fitted. Only the closed torch with its
    // battery placed at location 0 comes on.
    expect("turn on torch", -1, "Nothing happens.\n"); // the battery is in the pantry
    carry("battery");
    expect("turn on torch", -1, "Nothing happens.\n");
    place("battery", 0); // fitted
    torch.set_description("open torch");
    expect("turn on torch", -1, "Nothing happens.\n");
    torch.set_description("torch");
    expect("turn on the torch", 0, "The torch comes on and shines with a bright, steady beam.\n");
    // State 1 means the torch is on and 0 means it is off; turning it on and off again costs no
    // time.
    EXPECT_EQ(torch.state, 1);
    expect("turn torch on", -1, "The torch is already switched on and is shining brightly.\n");
    expect("turn torch off", 0,
           "With a reluctant click of its button, the torch becomes dark once again.\n");
    EXPECT_EQ(torch.state, 0);
    expect("turn off torch", -1, "The torch is already switched off.\n");
    EXPECT_EQ(minutes(), 0);
}

TEST_F(DigSwitchPickTest, SwitchingNeedsTheCarriedTorchByItsName) {
    carry("torch");
    place("battery", 0);
    const char* const cannot = "That can't be done.\n";
    // A missing object, two particles, a name that matches nothing, and something other than the
    // torch are all refused with -1.
    const std::pair<const char*, const char*> cases[] = {
        {"turn on", "Sadly, that is a transitive verb and requires an object.\n"},
        {"turn off", "Sadly, that is a transitive verb and requires an object.\n"},
        {"turn on off torch", cannot},
        {"turn on torch off", cannot},
        {"turn on lamp", cannot},
        {"turn on letter", cannot},
    };
    for (const auto& [command, text] : cases) {
        SCOPED_TRACE(command);
        EXPECT_EQ(run(command), -1);
        EXPECT_EQ(reply(), text);
    }
    // Once the torch lies loose in room 1 it is no longer carried, so it is refused even with the
    // battery fitted, and its state stays 0.
    place("torch", 1);
    EXPECT_EQ(run("turn on torch"), -1);
    EXPECT_EQ(reply(), cannot);
    EXPECT_EQ(thing("torch").state, 0);
}

TEST_F(DigSwitchPickTest, TheKnifePicksTheBathroomLockOnce) {
    // Each is refused: the door is not a lock, the spoon is not carried, and the letter is not a
    // lock-picking tool.
    const std::pair<const char*, const char*> refusals[] = {
        {"pick door with knife", "That's not something that can be picked.\n"},
        {"pick lock with spoon", "You aren't carrying it.\n"},
        {"pick lock with letter", "Picking locks requires the right tool for the job.\n"},
    };
    for (const auto& [command, text] : refusals) {
        SCOPED_TRACE(command);
        EXPECT_EQ(run(command), -1);
        EXPECT_EQ(reply(), text);
    }
    carry("knife");
    EXPECT_EQ(run("pick lock with knife"), -1);
    // Holding the knife is not enough away from room 41, where the lock is.
    EXPECT_EQ(reply(), "You cannot see anything to pick.\n");

    player().location = 41;
    draw({5});
    // With 5 queued, the pick succeeds in 9 minutes and sets exit 7 of room 41 to room 45.
    EXPECT_EQ(run("pick lock with knife"), 0);
    EXPECT_EQ(reply(), "You slide the knife delicately into the lock and press your ear to the "
                       "door. After several minutes' careful twiddling and nearly snapping the "
                       "blade at least twice, you finally manage to get the lock open.\n");
    EXPECT_EQ(room(41).exits[7], 45);
    EXPECT_EQ(minutes(), 9);
    // "padlock" names the same lock, and a second pick is refused without adding time.
    EXPECT_EQ(run("pick padlock with knife"), -1);
    EXPECT_EQ(reply(), "Picking the same lock twice is pointless.\n");
    EXPECT_EQ(minutes(), 9);
}

} // namespace
} // namespace glent::testing
