// Display names of items and the echo routines that clicked commands build their echo with.
#include "commands/EchoText.h"

#include "YardTest.h"

#include <string>

namespace vesk {
namespace {

using EchoTextTest = YardTest;

// Each case names an item by number and kind and says whether an article is wanted; the Latin-1
// cases show that the re-casing applies only when no article goes before the name.
TEST_F(EchoTextTest, DisplayNames) {
    struct Case {
        const char* what;
        int number;
        int kind;
        bool wantArticle;
        std::string expected;
    };
    // The kind-0 case gives the placeholder for any number, here 5. An article is added only when
    // it is both asked for and stored, and a room, having no kw row, shows its ItemName.
    const Case cases[] = {
        {"kind 0 is an empty context slot", 5, 0, true, "*NO OBJECT CONTEXT*"},
        {"article asked and stored", Lamp, KindObject, true, "the lamp"},
        {"article stored, not asked", Lamp, KindObject, false, "lamp"},
        {"article asked, not stored", Coin, KindObject, true, "coin"},
        {"scenery as stored", TinMug, KindScenery, true, "tin mug"},
        {"a person with a capital first letter", Troll, KindPerson, true, "Troll"},
        {"a Latin-1 first letter is upper-cased, the rest lower-cased", Elodie, KindPerson, false,
         "Élodie"},
        {"a person's article goes before the name as stored", Elodie, KindPerson, true,
         "the éLODIE"},
        {"a room has no kw row: its ItemName", Yard, KindRoom, true, "A muddy yard"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ItemDisplayName(ctx, ItemRef(c.number, c.kind), c.wantArticle), c.expected)
            << c.what;
}

TEST_F(EchoTextTest, TheFirstEchoRoutineStartsTheEchoAfresh) {
    state.EchoText = "Left over";
    // EchoVerb replaces the leftover text rather than appending to it.
    EchoVerb(ctx, Give);
    EXPECT_EQ(state.EchoText, "Give");
    EchoVerb(ctx, 999);
    EXPECT_EQ(state.EchoText, "") << "a verb without row has an empty word";

    state.EchoText = "Left over";
    // EchoVerbAndObject also starts afresh, then adds the verb word and the item's display name
    // with its stored article.
    EchoVerbAndObject(ctx, Take, {Lamp, KindObject}, "");
    EXPECT_EQ(state.EchoText, "Take the lamp");
    EchoVerbAndObject(ctx, Take, {Lamp, KindObject}, "the shiny");
    EXPECT_EQ(state.EchoText, "Take the shiny lamp") << "a prefix stands in for the article";
}

TEST_F(EchoTextTest, SecondObjects) {
    struct Case {
        const char* what;
        int verb;
        const char* conjunction;
        std::string expected;
    };
    // Only a conjunction taken from the verb rows brings the article before the box; a given
    // conjunction adds neither, being echoed already.
    const Case cases[] = {
        {"the verb's own conjunction", Give, "", "Give Troll to the box"},
        {"Null: the parent verb's conjunction", Put, "", "Give Troll on the box"},
        {"Null without parent: none", Wave, "", "Give Troll the box"},
        {"no ve row: none", 999, "", "Give Troll the box"},
        {"a given conjunction was echoed already; no article", Give, "into", "Give Troll box"},
    };
    for (const Case& c : cases) {
        // Rebuilding the first part on each pass keeps one case's echo out of the next.
        EchoVerbAndObject(ctx, Give, {Troll, KindPerson}, "");
        EchoSecondObject(ctx, c.verb, {Box, KindObject}, c.conjunction);
        EXPECT_EQ(state.EchoText, c.expected) << c.what;
    }
}

} // namespace
} // namespace vesk
