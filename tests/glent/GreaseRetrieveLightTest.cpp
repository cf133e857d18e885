/*
 * Checks the three-object commands (rubbing something on something, getting something with
 * something and lighting something with something) through the Command_Test fixture. Each test
 * steps through the refusals in the order the handler reaches them and checks that none passes
 * time. It then checks the successful form with its state change and its cost in minutes, which
 * for greasing and fishing depends on a scripted draw.
 */
#include "Command_Fixture.h"

namespace glent::testing {
namespace {

using GreaseRetrieveLightTest = Command_Test;

const char* const carry_it_first = "It would help if you were carrying it first.\n";

TEST_F(GreaseRetrieveLightTest, TheSlickumGreasesTheRunnersInTheParlour) {
    const char* const second_thoughts =
        "On second thoughts, that's probably not such a good idea after all.\n";
    player().location = 39;
    // Not carrying the slickum is the first refusal, even in the right room.
    EXPECT_EQ(run("rub slickum on runners"), -1);
    EXPECT_EQ(reply(), carry_it_first);
    carry("torch");
    // Carrying something else is not enough: rubbing anything but the slickum is refused.
    EXPECT_EQ(run("smear torch on runners"), -1);
    EXPECT_EQ(reply(), "Rubbing that on anything probably isn't a good idea.\n");
    carry("slickum");
    // Any target other than the runners gets the same second-thoughts reply.
    for (const char* command : {"rub slickum on door", "rub jar on fish tank", "rub jar on lamp"}) {
        SCOPED_TRACE(command);
        EXPECT_EQ(run(command), -1);
        EXPECT_EQ(reply(), second_thoughts);
    }
    // Right object and target, but the wrong room.
    player().location = 1;
    EXPECT_EQ(run("rub slickum on runners"), -1);
    EXPECT_EQ(reply(), "At the moment that's physically impossible.\n");
    EXPECT_EQ(thing("sliding door").state, 0);
    EXPECT_EQ(minutes(), 0);

    player().location = 39;
    // With 3 drawn, greasing takes 5 minutes. The door's state goes from 0 to 1 and the slickum
    // stays in hand.
    draw({3});
    EXPECT_EQ(run("smear pot of slickum on doorframe"), 0);
    EXPECT_EQ(reply(), "You smear a liberal amount of the slippery, sticky stuff all over the "
                       "runners of the door.\n");
    EXPECT_EQ(thing("sliding door").state, 1);
    EXPECT_TRUE(carries("slickum"));
    EXPECT_EQ(minutes(), 5);
}

TEST_F(GreaseRetrieveLightTest, TheCoathangerFishesTheKeyFromThePiano) {
    player().location = 10;
    carry("coathanger");
    EXPECT_EQ(run("get key with coathanger"), -1); // still in the box room
    EXPECT_EQ(reply(), "Can't see it here.\n");

    place("cellar key", 10);
    // State 1 lets the key be fished out of the piano; the piano's state drops to 0 once the key
    // is out.
    thing("piano").state = 1;
    const std::pair<const char*, const char*> refusals[] = {
        {"get piano with coathanger", "That seems a dubious activity at best.\n"},
        {"get key with knife", carry_it_first},
        {"get key with letter", "Despite your best efforts, it proves unequal to the task.\n"},
    };
    for (const auto& [command, text] : refusals) {
        SCOPED_TRACE(command);
        EXPECT_EQ(run(command), -1);
        EXPECT_EQ(reply(), text);
    }
    // Refusals, including the carry check on the knife, cost no time.
    EXPECT_EQ(minutes(), 0);

    // With 3 drawn, fishing takes 6 minutes, and the key lands in the room rather than in the
    // player's hands.
    draw({3});
    EXPECT_EQ(run("take small key with hanger"), 0);
    EXPECT_NE(reply().find("key"), std::string::npos);
    EXPECT_EQ(thing("piano").state, 0);
    EXPECT_EQ(thing("cellar key").location, 10);
    EXPECT_FALSE(carries("cellar key"));
    EXPECT_EQ(minutes(), 6);

    // With the piano back at state 0, there is nothing left to retrieve.
    EXPECT_EQ(run("get key with coathanger"), -1);
    EXPECT_EQ(reply(), "It isn't there to be retrieved.\n");
}

TEST_F(GreaseRetrieveLightTest, TheMatchesLightTheCandleCarriedOrLyingHere) {
    player().location = 37; // the candle lies here
    // Not carrying the matches is checked first.
    EXPECT_EQ(run("light candle with matches"), -1);
    EXPECT_EQ(reply(), carry_it_first);
    carry("knife");
    EXPECT_EQ(run("light candle with knife"), -1);
    EXPECT_EQ(reply(), "You are unlikely to light anything with that.\n");
    carry("box of matches");
    EXPECT_EQ(run("light sconces with matches"), -1);
    EXPECT_EQ(reply(), "Given that the nice people have paid you and that you are a guest in their "
                       "house, isn't wanton arson a little like ingratitude?\n");
    // The torch is neither in this room nor carried, so it can't be seen.
    EXPECT_EQ(run("light torch with matches"), -1);
    EXPECT_EQ(reply(), "Can't see it here.\n");
    EXPECT_EQ(minutes(), 0);

    // Lighting costs one minute, sets state 1 and the description 'lit candle', and leaves the
    // candle where it lies.
    EXPECT_EQ(run("light candle with box of matches"), 0);
    EXPECT_EQ(reply(), "The first match strikes and a moment later the candle is lit. It burns "
                       "with a steady, if small, unwavering flame.\n");
    EXPECT_EQ(thing("candle").state, 1);
    EXPECT_EQ(thing("candle").get_description(), "lit candle");
    EXPECT_FALSE(carries("candle"));
    EXPECT_EQ(minutes(), 1);

    // A second lighting is refused and costs nothing.
    EXPECT_EQ(run("light candle with matches"), -1);
    EXPECT_EQ(reply(), "Since the candle is already burning brightly, that would be a waste of a "
                       "good match.\n");
    EXPECT_EQ(minutes(), 1);
}

TEST_F(GreaseRetrieveLightTest, ACarriedCandleIsLitAnywhere) {
    carry("candle");
    carry("box of matches");
    player().location = 20; // dark: lighting needs no light
    EXPECT_EQ(run("light candle with matches"), 0);
    EXPECT_EQ(thing("candle").state, 1);
    carry("torch");
    // The torch is carried and so seen, but it can't be lit, so the arson refusal applies.
    EXPECT_EQ(run("light torch with matches"), -1);
    EXPECT_NE(reply().find("wanton arson"), std::string::npos);
}

TEST_F(GreaseRetrieveLightTest, AmbiguousPhrasesAsk) {
    player().location = 46;
    place("sledgehammer", 46);
    carry("coathanger");
    place("cellar key", 46);
    // The matches aren't carried here, yet 'hammer' matching both hammers is asked about first, so
    // ambiguity is settled before any other check.
    EXPECT_EQ(run("light hammer with matches"), -1);
    EXPECT_EQ(reply(), "Which one do you mean, the claw hammer or the sledgehammer?\n");
    EXPECT_EQ(run("get hammer with coathanger"), -1);
    EXPECT_EQ(reply(), "Which one do you mean, the claw hammer or the sledgehammer?\n");
    carry("prayer book");
    carry("encyclopaedia");
    EXPECT_EQ(run("get key with book"), -1);
    EXPECT_EQ(reply(), "Which one do you mean, the prayer-book or the encyclopaedia Pisciania?\n");
    // Even away from the parlour, the ambiguous book is asked about before the room check.
    EXPECT_EQ(run("rub book on runners"), -1);
    EXPECT_EQ(reply(), "Which one do you mean, the prayer-book or the encyclopaedia Pisciania?\n");
}

} // namespace
} // namespace glent::testing
