// Parsing a typed command: verb completion, the scan of its words for items, and its echo.
#include "commands/Parser.h"

#include "YardTest.h"

#include <ostream>
#include <string>
#include <vector>

namespace vesk {

// Shows a parse in failure messages.
void PrintTo(const ParsedCommand& c, std::ostream* out) {
    *out << "{result " << static_cast<int>(c.Result) << ", verb " << c.Verb << " (echo "
         << c.EchoVerb << "), item 1 " << c.Item1 << ":" << c.Kind1 << ", item 2 " << c.Item2 << ":"
         << c.Kind2 << ", prefix \"" << c.Prefix << "\", conjunction \"" << c.Conjunction
         << "\", trailing \"" << c.Trailing << "\", echo \"" << c.Echo << "\"}";
}

namespace {

using Parts = std::vector<std::string>;
using enum TParseResult;

// The expected parts show the rule: a part keeps the blanks around it (" drop key"), and empty
// parts between adjacent separators are dropped. Splitting on a blank therefore absorbs runs of
// blanks, and text that is empty or only separators yields no parts at all.
TEST(SplitTextTest, PartsBetweenSeparatorsUntrimmedWithoutEmptyOnes) {
    struct Case {
        const char* what;
        const char* text;
        char separator;
        Parts expected;
    };
    const Case cases[] = {
        {"two commands", "take lamp, drop key", ',', {"take lamp", " drop key"}},
        {"empty parts dropped", ",,look,,north,", ',', {"look", "north"}},
        {"only separators", ",,,", ',', {}},
        {"nothing", "", ',', {}},
        {"runs of blanks between words", "  take   the lamp ", ' ', {"take", "the", "lamp"}},
        {"no separator", "look", ' ', {"look"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitText(c.text, c.separator), c.expected) << c.what;
}

// Parses run against the yard fixture, with the player standing in the lit yard, so which items
// are seen or in reach depends on that room's rows in parser.sql.
class ParserTest : public YardTest {
protected:
    // A case gives the whole expected parse, compared through ParsedCommand's equality, so fields
    // a case leaves out must keep their defaults. It also gives verbWord, the text the parse must
    // leave in state.VerbWord: the matched verb's word, such as "Put", or the first word as typed
    // when no verb matches.
    struct Case {
        const char* what;
        std::string typed;
        ParsedCommand expected;
        std::string verbWord;
    };

    // ParseCommand returns the parse and also writes the echo and the verb word into the shared
    // state, so each case checks all three, and EchoText must equal the returned Echo exactly.
    void expectParses(const Case& c) {
        const ParsedCommand parsed = ParseCommand(ctx, c.typed);
        EXPECT_EQ(parsed, c.expected) << c.what;
        EXPECT_EQ(state.EchoText, c.expected.Echo) << c.what;
        EXPECT_EQ(state.VerbWord, c.verbWord) << c.what;
    }
};

TEST_F(ParserTest, TypedCommands) {
    // Five hundred characters, longer than every item name in the fixture, to show that an
    // over-long word is kept whole as the prefix and matches nothing.
    const std::string longWord(500, 'w');
    // Take "put coin box" as an example: the typed verb Put (69) runs as its parent Place (68)
    // while EchoVerb stays Put. No conjunction is typed, so Conjunction stays empty, yet the echo
    // supplies one: "Put coin on the box". By contrast, "give troll coin" echoes Give's own "to".
    const Case cases[] = {
        {"one item, named with its article",
         "take lamp",
         {.Result = OnItems,
          .Verb = Take,
          .EchoVerb = Take,
          .Item1 = Lamp,
          .Kind1 = KindObject,
          .Echo = "Take the lamp"},
         "Take"},
        {"a typed article is a prefix word; the name goes without its own",
         "take the lamp",
         {.Result = OnItems,
          .Verb = Take,
          .EchoVerb = Take,
          .Item1 = Lamp,
          .Kind1 = KindObject,
          .Prefix = "the",
          .Echo = "Take the lamp"},
         "Take"},
        {"a lone noise word: no item",
         "look at",
         {.Result = NoObject, .Verb = Look, .EchoVerb = Look, .Prefix = "at", .Echo = "Look at"},
         "Look"},
        {"noise words have case: AT is searched in the names",
         "look AT",
         {.Result = OnItems,
          .Verb = Look,
          .EchoVerb = Look,
          .Item1 = Hat,
          .Kind1 = KindObject,
          .Echo = "Look hat"},
         "Look"},
        {"a verb run as its parent; a typed conjunction",
         "put coin in box",
         {.Result = OnItems,
          .Verb = Place,
          .EchoVerb = Put,
          .Item1 = Coin,
          .Kind1 = KindObject,
          .Item2 = Box,
          .Kind2 = KindObject,
          .Conjunction = "in",
          .Echo = "Put coin in box"},
         "Put"},
        {"two items without conjunction: the verb's own is echoed",
         "give troll coin",
         {.Result = OnItems,
          .Verb = Give,
          .EchoVerb = Give,
          .Item1 = Troll,
          .Kind1 = KindPerson,
          .Item2 = Coin,
          .Kind2 = KindObject,
          .Echo = "Give Troll to coin"},
         "Give"},
        {"Null conjunction: the parent verb's, with the article",
         "put coin box",
         {.Result = OnItems,
          .Verb = Place,
          .EchoVerb = Put,
          .Item1 = Coin,
          .Kind1 = KindObject,
          .Item2 = Box,
          .Kind2 = KindObject,
          .Echo = "Put coin on the box"},
         "Put"},
        {"words after the second item are trailing",
         "put coin in box quickly now",
         {.Result = OnItems,
          .Verb = Place,
          .EchoVerb = Put,
          .Item1 = Coin,
          .Kind1 = KindObject,
          .Item2 = Box,
          .Kind2 = KindObject,
          .Conjunction = "in",
          .Trailing = "quickly now",
          .Echo = "Put coin in box quickly now"},
         "Put"},
        {"a conjunction of several words",
         "wave lamp over at troll",
         {.Result = OnItems,
          .Verb = Wave,
          .EchoVerb = Wave,
          .Item1 = Lamp,
          .Kind1 = KindObject,
          .Item2 = Troll,
          .Kind2 = KindPerson,
          .Conjunction = "over at",
          .Echo = "Wave the lamp over at Troll"},
         "Wave"},
        {"a name narrowed by its next word",
         "take brass lamp",
         {.Result = OnItems,
          .Verb = Take,
          .EchoVerb = Take,
          .Item1 = BrassLamp,
          .Kind1 = KindObject,
          .Echo = "Take the brass lamp"},
         "Take"},
        {"an item keeps its longest match; the word that failed is the conjunction",
         "take brass lamp quickly",
         {.Result = OnItems,
          .Verb = Take,
          .EchoVerb = Take,
          .Item1 = BrassLamp,
          .Kind1 = KindObject,
          .Conjunction = "quickly",
          .Echo = "Take the brass lamp quickly"},
         "Take"},
        {"an item out of reach is named all the same",
         "take cup",
         {.Result = OnItems,
          .Verb = Take,
          .EchoVerb = Take,
          .Item1 = Cup,
          .Kind1 = KindObject,
          .Echo = "Take the cup"},
         "Take"},
        {"an unseen item is not named",
         "take sword",
         {.Result = NoObject,
          .Verb = Take,
          .EchoVerb = Take,
          .Prefix = "sword",
          .Echo = "Take sword"},
         "Take"},
        {"an unknown verb is echoed as typed, the rest unread",
         "xyzzy foo",
         {.Result = UnknownVerb, .Echo = "xyzzy"},
         "xyzzy"},
        {"a verb alone keeps the blank after it",
         "north",
         {.Result = NoObject, .Verb = North, .EchoVerb = North, .Echo = "North "},
         "North"},
        {"a verb prefix without case completes",
         "NO",
         {.Result = NoObject, .Verb = North, .EchoVerb = North, .Echo = "North "},
         "North"},
        {"% completes to the shortest typable verb",
         "% lamp",
         {.Result = OnItems,
          .Verb = Place,
          .EchoVerb = Put,
          .Item1 = Lamp,
          .Kind1 = KindObject,
          .Echo = "Put the lamp"},
         "Put"},
        {"_ stands for one character",
         "_ook",
         {.Result = NoObject, .Verb = Look, .EchoVerb = Look, .Echo = "Look "},
         "Look"},
        {"a verb that cannot be typed is unknown",
         "pry box",
         {.Result = UnknownVerb, .Echo = "pry"},
         "pry"},
        {"runs of blanks",
         "  take    lamp  ",
         {.Result = OnItems,
          .Verb = Take,
          .EchoVerb = Take,
          .Item1 = Lamp,
          .Kind1 = KindObject,
          .Echo = "Take the lamp"},
         "Take"},
        {"quotes and markup stay raw in the prefix",
         "take \"lamp' <b>&",
         {.Result = NoObject,
          .Verb = Take,
          .EchoVerb = Take,
          .Prefix = "\"lamp' <b>&",
          .Echo = "Take \"lamp' <b>&"},
         "Take"},
        {"a quote as the verb", "\"", {.Result = UnknownVerb, .Echo = "\""}, "\""},
        {"a word longer than every name",
         "take " + longWord,
         {.Result = NoObject,
          .Verb = Take,
          .EchoVerb = Take,
          .Prefix = longWord,
          .Echo = "Take " + longWord},
         "Take"},
    };
    // The cases share one fixture state, and expectParses checks EchoText and VerbWord right after
    // each parse, before the next case overwrites them.
    for (const Case& c : cases)
        expectParses(c);
}

// Clearing the Article flag of the lamp's kw row drops "the" from the echo, giving "Take lamp" in
// place of "Take the lamp". Every parse field stays as in the plain "take lamp" case.
TEST_F(ParserTest, AnArticleThatKwDoesNotHoldIsNotEchoed) {
    // Only this kw row changes, so the parse still finds Lamp as an object, and only the echo text
    // differs.
    dm.RunSQL("UPDATE kw SET Article = FALSE WHERE ItemType = 1 AND ItemNumber = 2");
    expectParses({"the lamp without article",
                  "take lamp",
                  {.Result = OnItems,
                   .Verb = Take,
                   .EchoVerb = Take,
                   .Item1 = Lamp,
                   .Kind1 = KindObject,
                   .Echo = "Take lamp"},
                  "Take"});
}

// The lamp is moved to the cellar, out of the yard. "take lamp" then resolves to the brass lamp,
// which is carried, even though "lamp" is its later word and matches the lamp's whole name.
// Compare "take cup", where the only matching item is named although it is out of reach.
TEST_F(ParserTest, AWordLaterInANameWithinReachWins) {
    dm.RunSQL("UPDATE o SET ORm = 4 WHERE ONum = 2"); // the lamp goes to the cellar
    expectParses({"the brass lamp, carried, before the lamp out of reach",
                  "take lamp",
                  {.Result = OnItems,
                   .Verb = Take,
                   .EchoVerb = Take,
                   .Item1 = BrassLamp,
                   .Kind1 = KindObject,
                   .Echo = "Take the brass lamp"},
                  "Take"});
}

// VerbWord and EchoText are preset so that any change made by ParseCommand would show. Text with
// no words, whether blank or empty, gives a default ParsedCommand and leaves both as they were.
TEST_F(ParserTest, ACommandWithoutWordsChangesNothing) {
    state.VerbWord = "Look";
    state.EchoText = "Look ";
    EXPECT_EQ(ParseCommand(ctx, "   "), ParsedCommand{});
    EXPECT_EQ(ParseCommand(ctx, ""), ParsedCommand{});
    EXPECT_EQ(state.VerbWord, "Look");
    EXPECT_EQ(state.EchoText, "Look ");
}

} // namespace
} // namespace vesk
