/*
 * Drives the take, drop and inventory commands through run() and checks the reply, the result code
 * (0 on success, -1 on refusal), where things end up, the carried load and the minutes spent. The
 * tests cover weight limits, darkness, ambiguous names, characters that refuse to be taken, and
 * puzzle objects with side effects: the boarding, the piano key, the Hornbeaker, the candle and
 * the candlestick. TearDown checks after every test that player().load still equals the summed
 * weight of what is carried. Object state is set through thing(...).state, where these tests use 1
 * for a lit candle or torch, a closed piano and a filled candlestick or Hornbeaker.
 */
#include "Command_Fixture.h"

namespace glent::testing {
namespace {

// Puts the load invariant into TearDown, so every test below also proves that no command path lets
// the load drift from the carried weight.
class TakeDropInventoryTest : public Command_Test {
protected:
    // The load is the sum of the weights of what is carried, whatever a command did.
    void TearDown() override {
        EXPECT_EQ(player().load, carried_weight());
        Command_Test::TearDown();
    }
    // A carried torch with state 1 gives the light that some rooms need before anything there can
    // be taken.
    void light_with_torch() {
        carry("torch");
        thing("torch").state = 1;
    }
};

// The reply shared by both overweight refusals below.
const std::string too_much = "Got too much. TAKE INVENTORY.\n";

TEST_F(TakeDropInventoryTest, TakingPicksUpWhatLiesHere) {
    player().location = 3;
    EXPECT_EQ(run("take the torch"), 0);
    EXPECT_EQ(reply(), "OK.\n");
    EXPECT_TRUE(carries("torch"));
    // The torch weighs 2.
    EXPECT_EQ(player().load, 2);
    // The torch's location stays 3 while it is carried, so whether a thing is carried is not read
    // from its location.
    EXPECT_EQ(thing("torch").location, 3);
    // A second take finds nothing lying here, because the torch is already carried.
    EXPECT_EQ(run("get torch"), -1);
    EXPECT_EQ(reply(), "Can't see it here.\n");
    // A take with no object gets the same not-here reply.
    EXPECT_EQ(run("take"), -1);
    EXPECT_EQ(reply(), "Can't see it here.\n");
    // None of these takes, successful or not, moves the clock.
    EXPECT_EQ(minutes(), 0);
}

// Sets the load up with three carried things plus the gloves so that it reaches exactly 30. The
// battery then pushes it past the limit.
TEST_F(TakeDropInventoryTest, ALoadOfExactlyThirtyIsAllowedAndOneMoreIsNot) {
    carry("sledgehammer");
    carry("spade");
    carry("candle");
    player().location = 12;
    place("battery", 12);
    EXPECT_EQ(run("take gloves"), 0);
    EXPECT_EQ(reply(), "OK.\n");
    EXPECT_EQ(player().load, 30);
    EXPECT_EQ(run("take battery"), 0);
    // An overweight take still returns 0, but the thing is not taken and the load is unchanged.
    EXPECT_EQ(reply(), too_much);
    EXPECT_FALSE(carries("battery"));
    EXPECT_EQ(player().load, 30);
}

// Austin answers to his own name. The dragon can only be answered in room 31, where it is, and
// there it gives a different refusal.
TEST_F(TakeDropInventoryTest, CharactersAreNamedByTheirOwnNameAndCannotBeTaken) {
    EXPECT_EQ(run("take austin"), -1);
    EXPECT_EQ(reply(), "Austin looks up at you, his eyes glittering in a hard, cold stare as he "
                       "dares you even to think about trying.\n");
    EXPECT_EQ(run("take cat"), -1);
    EXPECT_EQ(reply(), "Can't see it here.\n");
    EXPECT_EQ(run("take dragon"), -1);
    EXPECT_EQ(reply(), "Can't see it here.\n");
    player().location = 31;
    EXPECT_EQ(run("take dragon"), -1);
    EXPECT_EQ(reply(), "You find it impossible to get the dragon.\n");
}

// "hammer" matches both the claw hammer and the sledgehammer in room 46. The question lists both
// and nothing is taken.
TEST_F(TakeDropInventoryTest, SeveralAnsweringAsksWhichOne) {
    player().location = 46;
    place("sledgehammer", 46);
    EXPECT_EQ(run("take hammer"), -1);
    EXPECT_EQ(reply(), "Which one do you mean, the claw hammer or the sledgehammer?\n");
    EXPECT_EQ(player().load, 0);
}

// In dark room 51 a thing that is present gets the dark reply, which ends in a blank line, while
// an unknown thing gets the plain not-here reply.
TEST_F(TakeDropInventoryTest, InTheDarkNothingFoundCanBeTaken) {
    player().location = 51;
    EXPECT_EQ(run("take clover"), -1);
    EXPECT_EQ(reply(), "Can't see where it is in the dark!\n\n");
    EXPECT_EQ(run("take lamp"), -1);
    EXPECT_EQ(reply(), "Can't see it here.\n");
    // A lit candle lying in the room is enough light; it does not have to be carried.
    place("candle", 51);
    thing("candle").state = 1;
    EXPECT_EQ(run("take clover"), 0);
    EXPECT_EQ(reply(), "OK.\n");
}

// A fixed thing (the clock) and scenery (the stairs) get the same refusal.
TEST_F(TakeDropInventoryTest, FixedAndUnlistedThingsStay) {
    for (const char* command : {"take clock", "take stairs"}) {
        EXPECT_EQ(run(command), -1);
        EXPECT_EQ(reply(), "You can't get that.\n");
    }
}

TEST_F(TakeDropInventoryTest, TheHammerTakesTheBoardingApart) {
    player().location = 47;
    light_with_torch();
    // Without the hammer the boarding refuses with "yet", hinting that a tool will work.
    EXPECT_EQ(run("take boarding"), -1);
    EXPECT_EQ(reply(), "Can't do that... yet.\n");

    carry("hammer");
    // The queued random draw of 7 feeds the time the dismantling takes, so the 13 minutes below
    // can be checked exactly.
    draw({7});
    EXPECT_EQ(run("take boards"), 0);
    EXPECT_EQ(reply(), "The nails come out quite easily, and soon you have reduced a proud barrier "
                       "to a couple of piles of component parts. The panelling was hiding a small "
                       "niche to the northeast through which you could probably just about "
                       "squeeze.\n");
    // The boarding is moved to location 0 and never carried. Planks and nails appear in the room
    // instead.
    EXPECT_EQ(thing("boarding").location, 0);
    EXPECT_FALSE(carries("boarding"));
    EXPECT_EQ(thing("planks").location, 47);
    EXPECT_EQ(thing("nails").location, 47);
    // exits[1] of room 47 now leads to room 49, the niche opened up.
    EXPECT_EQ(room(47).exits[1], 49);
    EXPECT_EQ(minutes(), 13);
    // Only the torch's 2 remains in the load; taking the boarding added nothing.
    EXPECT_EQ(player().load, 2);
}

TEST_F(TakeDropInventoryTest, TheKeyInThePianoCannotBeReached) {
    player().location = 10;
    place("cellar key", 10);
    // Piano state 1 blocks the key inside it. Back at 0, the same take succeeds.
    thing("piano").state = 1;
    EXPECT_EQ(run("take key"), -1);
    EXPECT_EQ(reply(), "There's no way to get your hand through the strings.\n");
    thing("piano").state = 0;
    EXPECT_EQ(run("take key"), 0);
    EXPECT_EQ(reply(), "OK.\n");
}

// Shows that carried gloves are not enough; they must be worn. With the gloves worn, the weight
// limit still applies before the Hornbeaker can be lifted.
TEST_F(TakeDropInventoryTest, OnlyGlovedHandsCanHoldTheHornbeaker) {
    const std::string burned =
        "When you try to take hold of the Hornbeaker, the immense power of the object surges "
        "through your hand. There is no way you can hold it, let alone carry it, without being "
        "severely burned.\n";
    player().location = 30;
    light_with_torch();
    place("hornbeaker", 30);
    EXPECT_EQ(run("take hornbeaker"), -1);
    EXPECT_EQ(reply(), burned);
    carry("gloves");
    EXPECT_EQ(run("take hornbeaker"), -1);
    EXPECT_EQ(reply(), burned);

    thing("gloves").worn = true;
    carry("sledgehammer");
    carry("spade");
    EXPECT_EQ(run("take hornbeaker"), -1);
    EXPECT_EQ(reply(), too_much);
    // Placing the spade in room 1 takes it out of the inventory, freeing enough weight for the
    // Hornbeaker.
    place("spade", 1);
    EXPECT_EQ(run("take hornbeaker"), 0);
    EXPECT_EQ(reply(), "As you reach for the Hornbeaker, the tendrils of power flicking around it "
                       "seem to reach for you in return, curling around your hand and wrist. The "
                       "obejct itself is slightly warm and fits almost willingly into your hand as "
                       "you lift it.\n");
    EXPECT_TRUE(carries("hornbeaker"));
    EXPECT_EQ(player().load, 25);
}

// Taking a candlestick with state 1 always empties it. The message ending depends on where the
// candle is and whether it is lit.
TEST_F(TakeDropInventoryTest, LiftingTheCandlestickTipsOutTheCandle) {
    struct Case {
        bool candle_carried;
        bool lit;
        const char* ending;
    };
    const Case cases[] = {
        {false, true, "and goes out.\n"},
        {false, false, "with a soft thud.\n"},
        {true, true, "- or it would, had you not taken it out already.\n"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.ending);
        player().location = 44;
        place("candlestick", 44);
        // State 1 means the candlestick holds the candle.
        thing("candlestick").state = 1;
        place("candle", 44);
        if (test.candle_carried)
            carry("candle");
        // The bool converts to state 1 for lit and 0 for unlit.
        thing("candle").state = test.lit;
        EXPECT_EQ(run("take candlestick"), 0);
        EXPECT_EQ(reply(), std::string("As you lift the candlestick, the candle falls to the "
                                       "floor ") +
                               test.ending + "OK.\n");
        EXPECT_TRUE(carries("candlestick"));
        EXPECT_EQ(thing("candlestick").state, 0);
        EXPECT_EQ(carries("candle"), test.candle_carried);
        // The candle stays lit only when it was already carried: in the third case it never falls,
        // so it keeps burning.
        EXPECT_EQ(thing("candle").state, test.candle_carried && test.lit);
    }
}

TEST_F(TakeDropInventoryTest, DroppingPutsDownWhatIsCarried) {
    // Dropping needs no light.
    player().location = 5; // dark, but dropping needs no light
    EXPECT_EQ(run("drop torch"), -1);
    EXPECT_EQ(reply(), "You cannot drop what you are not carrying.\n");
    EXPECT_EQ(run("drop letter"), 0);
    EXPECT_EQ(reply(), "OK.\n");
    EXPECT_EQ(thing("letter").location, 5);
    // A dropped thing is moved to the end of the world's artefact list, which is checked here
    // through its address.
    EXPECT_EQ(world_artefacts().items().back(), &thing("letter"));
    // Dropping costs no minutes.
    EXPECT_EQ(minutes(), 0);
}

// With two matches, the first one carried is dropped without asking. With three matches, the
// command asks which one.
TEST_F(TakeDropInventoryTest, TwoAnsweringDropTheFirstAndThreeAsk) {
    carry("prayer book");
    carry("encyclopaedia");
    EXPECT_EQ(run("drop book"), 0);
    EXPECT_EQ(reply(), "OK.\n");
    EXPECT_FALSE(carries("prayer book"));
    EXPECT_TRUE(carries("encyclopaedia"));

    carry("torch");
    carry("knife");
    for (const char* name : {"letter", "torch", "knife"})
        thing(name).add_synonym("thing");
    EXPECT_EQ(run("drop thing"), -1);
    EXPECT_EQ(reply(),
              "Which one do you mean, the letter, the torch or the narrow-bladed knife?\n");
}

TEST_F(TakeDropInventoryTest, ADroppedCandleGoesOut) {
    carry("candle");
    thing("candle").state = 1;
    // The description is set to "lit candle" so the test can see the drop reset it to "candle"
    // along with the state.
    thing("candle").set_description("lit candle");
    EXPECT_EQ(run("drop candle"), 0);
    EXPECT_EQ(reply(), "OK.\n\nAs you drop the candle to the floor it gutters and goes out.\n");
    EXPECT_EQ(thing("candle").state, 0);
    EXPECT_EQ(thing("candle").get_description(), "candle");
}

// Dropping any other thing clears the carried candlestick's state without a message. The candle
// stays in the inventory.
TEST_F(TakeDropInventoryTest, DroppingAnythingEmptiesACarriedCandlestickSilently) {
    carry("candlestick");
    carry("candle");
    thing("candlestick").state = 1;
    EXPECT_EQ(run("drop letter"), 0);
    EXPECT_EQ(reply(), "OK.\n");
    EXPECT_EQ(thing("candlestick").state, 0);
    EXPECT_TRUE(carries("candle"));
}

// Runs the same drop twice, lit and unlit. The candle leaves the inventory and ends up unlit in
// room 1 either way, and the load falls to 0.
TEST_F(TakeDropInventoryTest, TheCandleFallsFromADroppedCandlestick) {
    for (const bool lit : {true, false}) {
        carry("candlestick");
        carry("candle");
        thing("candlestick").state = 1;
        thing("candle").state = lit;
        EXPECT_EQ(run("drop candlestick"), 0);
        EXPECT_EQ(reply(), std::string("OK.\n\nThe candlestick was currently holding the candle, "
                                       "which falls from it ") +
                               (lit ? "and goes out.\n" : "and rolls across the floor.\n"));
        EXPECT_FALSE(carries("candle"));
        EXPECT_EQ(thing("candle").location, 1);
        EXPECT_EQ(thing("candle").state, 0);
        EXPECT_EQ(thing("candlestick").state, 0);
        EXPECT_EQ(player().load, 0);
    }
}

// A full Hornbeaker (state 1) is emptied when it is dropped.
TEST_F(TakeDropInventoryTest, AFullHornbeakerSpillsWhenDropped) {
    carry("hornbeaker");
    thing("hornbeaker").state = 1;
    EXPECT_EQ(run("drop hornbeaker"), 0);
    EXPECT_EQ(reply(), "OK.\n\nThe Hornbeaker falls to the ground and spills its contents across "
                       "the ground.\n");
    EXPECT_EQ(thing("hornbeaker").state, 0);
}

// Dropping worn gloves also makes the player drop the Hornbeaker. Its own drop reply and spill
// follow in the same output, and the gloves are no longer worn.
TEST_F(TakeDropInventoryTest, DroppingTheGlovesDropsTheHornbeakerToo) {
    carry("gloves");
    thing("gloves").worn = true;
    carry("hornbeaker");
    thing("hornbeaker").state = 1;
    EXPECT_EQ(run("drop gloves"), 0);
    EXPECT_EQ(reply(), "OK.\n\nA moment later, the power of the Hornbeaker begins to surge into "
                       "your hands. The enormous power of the object soon becomes too much to bear "
                       "and you can no longer hold it.\nOK.\n\nThe Hornbeaker falls to the ground "
                       "and spills its contents across the ground.\n");
    EXPECT_FALSE(thing("gloves").worn);
    EXPECT_FALSE(carries("hornbeaker"));
    EXPECT_EQ(thing("hornbeaker").state, 0);
    EXPECT_EQ(player().load, 0);
}

TEST_F(TakeDropInventoryTest, TheInventoryListsWhatIsCarriedInAnyLight) {
    // Room 5 is dark; the inventory is listed anyway.
    player().location = 5;
    // Five phrasings all list the inventory with the same output.
    for (const char* command : {"inventory", "inv", "i", "take inventory", "show inventory"}) {
        EXPECT_EQ(run(command), 0);
        EXPECT_EQ(output(), "Carrying: Letter. \n");
    }
    carry("gloves");
    thing("gloves").worn = true;
    EXPECT_EQ(run("i"), 0);
    // Worn things are marked in the list.
    EXPECT_EQ(output(), "Carrying: Letter. Pair of gardener's gloves (currently worn). \n");
    // Placing both things at location 0 empties the inventory.
    place("letter", 0);
    place("gloves", 0);
    EXPECT_EQ(run("i"), 0);
    EXPECT_EQ(output(), "Carrying: Nothing!\n");
    EXPECT_EQ(minutes(), 0);
}

} // namespace
} // namespace glent::testing
