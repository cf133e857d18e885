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
         << c.EchoVerb << "), item 1 " << c.Item1.number << ":" << c.Item1.kind << ", item 2 "
         << c.Item2.number << ":" << c.Item2.kind << ", prefix \"" << c.Prefix
         << "\", conjunction \"" << c.Conjunction << "\", trailing \"" << c.Trailing
         << "\", echo \"" << c.Echo << "\"}";
}

namespace {

using Parts = std::vector<std::string>;
using enum TParseResult;

// SplitText cuts at each separator, keeps blanks inside a part, and drops empty parts, so a run of
// separators or an empty text yields no parts.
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

// An item slot of a command: number and kind.
using Slot = ItemRef;
// The empty slot, for items a parse did not find.
constexpr Slot none = NoItemRef;

class ParserTest : public YardTest {
protected:
    // One typed command and all that its parse gives, with the verb word left in the state.
    struct Case {
        const char* what;
        std::string typed;
        TParseResult result;
        int verb;
        int echoVerb;
        Slot item1;
        Slot item2;
        std::string prefix;
        std::string conjunction;
        std::string trailing;
        std::string echo;
        std::string verbWord;
    };

    // Builds the expected ParsedCommand in member order from a case. It then also checks EchoText
    // and VerbWord, which ParseCommand leaves in the state.
    void expectParses(const Case& c) {
        const ParsedCommand expected{c.result, c.verb,        c.echoVerb, c.item1, c.item2,
                                     c.prefix, c.conjunction, c.trailing, c.echo};
        // Failures print both parses through PrintTo above.
        EXPECT_EQ(ParseCommand(ctx, c.typed), expected) << c.what;
        EXPECT_EQ(state.EchoText, c.echo) << c.what;
        EXPECT_EQ(state.VerbWord, c.verbWord) << c.what;
    }
};

// The first word is the verb: it completes from a prefix without case, with % and _ as wildcards,
// and % picks the shortest typable verb. An unknown or untypable verb ends the parse, echoing only
// the first word as typed and leaving it as VerbWord. Words before the first item that name none
// become the prefix, kept raw with quotes and markup, and a typed article there stands in for the
// item's own.
TEST_F(ParserTest, TypedCommands) {
    // 500 characters, longer than every item name, so it can name no item and stays in the prefix.
    const std::string longWord(500, 'w');
    // Each item keeps its longest run of words that still names it; the first word after it that
    // fails becomes the conjunction, and words after the second item are trailing.
    const Slot lamp{Lamp, KindObject}, coin{Coin, KindObject}, box{Box, KindObject};
    // With no typed conjunction, the echo takes the verb's own, or its parent verb's when the
    // verb's is Null, and the second item then gets its article.
    const Slot troll{Troll, KindPerson};
    // what, typed, result, verb, echo verb, item 1, item 2, prefix, conjunction, trailing,
    // echo, verb word
    const Case cases[] = {
        {"one item, named with its article", "take lamp", OnItems, Take, Take, lamp, none, "", "",
         "", "Take the lamp", "Take"},
        {"a typed article is a prefix word; the name goes without its own", "take the lamp",
         OnItems, Take, Take, lamp, none, "the", "", "", "Take the lamp", "Take"},
        {"a lone noise word: no item", "look at", NoObject, Look, Look, none, none, "at", "", "",
         "Look at", "Look"},
        {"noise words have case: AT is searched in the names",
         "look AT",
         OnItems,
         Look,
         Look,
         {Hat, KindObject},
         none,
         "",
         "",
         "",
         "Look hat",
         "Look"},
        {"a verb run as its parent; a typed conjunction", "put coin in box", OnItems, Place, Put,
         coin, box, "", "in", "", "Put coin in box", "Put"},
        {"two items without conjunction: the verb's own is echoed", "give troll coin", OnItems,
         Give, Give, troll, coin, "", "", "", "Give Troll to coin", "Give"},
        {"Null conjunction: the parent verb's, with the article", "put coin box", OnItems, Place,
         Put, coin, box, "", "", "", "Put coin on the box", "Put"},
        {"words after the second item are trailing", "put coin in box quickly now", OnItems, Place,
         Put, coin, box, "", "in", "quickly now", "Put coin in box quickly now", "Put"},
        {"a conjunction of several words", "wave lamp over at troll", OnItems, Wave, Wave, lamp,
         troll, "", "over at", "", "Wave the lamp over at Troll", "Wave"},
        {"a name narrowed by its next word",
         "take brass lamp",
         OnItems,
         Take,
         Take,
         {BrassLamp, KindObject},
         none,
         "",
         "",
         "",
         "Take the brass lamp",
         "Take"},
        {"an item keeps its longest match; the word that failed is the conjunction",
         "take brass lamp quickly",
         OnItems,
         Take,
         Take,
         {BrassLamp, KindObject},
         none,
         "",
         "quickly",
         "",
         "Take the brass lamp quickly",
         "Take"},
        {"an item out of reach is named all the same",
         "take cup",
         OnItems,
         Take,
         Take,
         {Cup, KindObject},
         none,
         "",
         "",
         "",
         "Take the cup",
         "Take"},
        {"an unseen item is not named", "take sword", NoObject, Take, Take, none, none, "sword", "",
         "", "Take sword", "Take"},
        {"an unknown verb is echoed as typed, the rest unread", "xyzzy foo", UnknownVerb, NoVerb,
         NoVerb, none, none, "", "", "", "xyzzy", "xyzzy"},
        {"a verb alone keeps the blank after it", "north", NoObject, North, North, none, none, "",
         "", "", "North ", "North"},
        {"a verb prefix without case completes", "NO", NoObject, North, North, none, none, "", "",
         "", "North ", "North"},
        {"% completes to the shortest typable verb", "% lamp", OnItems, Place, Put, lamp, none, "",
         "", "", "Put the lamp", "Put"},
        {"_ stands for one character", "_ook", NoObject, Look, Look, none, none, "", "", "",
         "Look ", "Look"},
        {"a verb that cannot be typed is unknown", "pry box", UnknownVerb, NoVerb, NoVerb, none,
         none, "", "", "", "pry", "pry"},
        {"runs of blanks", "  take    lamp  ", OnItems, Take, Take, lamp, none, "", "", "",
         "Take the lamp", "Take"},
        {"quotes and markup stay raw in the prefix", "take \"lamp' <b>&", NoObject, Take, Take,
         none, none, "\"lamp' <b>&", "", "", "Take \"lamp' <b>&", "Take"},
        {"a quote as the verb", "\"", UnknownVerb, NoVerb, NoVerb, none, none, "", "", "", "\"",
         "\""},
        {"a word longer than every name", "take " + longWord, NoObject, Take, Take, none, none,
         longWord, "", "", "Take " + longWord, "Take"},
    };
    // An item out of reach is still named, while an unseen item's words stay in the prefix and the
    // result is NoObject.
    for (const Case& c : cases)
        expectParses(c);
}

TEST_F(ParserTest, AnArticleThatKwDoesNotHoldIsNotEchoed) {
    // Clears the stored article of kind 1, number 2, the lamp, so the echo loses its the.
    dm.RunSQL("UPDATE kw SET Article = FALSE WHERE ItemType = 1 AND ItemNumber = 2");
    expectParses({"the lamp without article",
                  "take lamp",
                  OnItems,
                  Take,
                  Take,
                  {Lamp, KindObject},
                  none,
                  "",
                  "",
                  "",
                  "Take lamp",
                  "Take"});
}

TEST_F(ParserTest, AWordLaterInANameWithinReachWins) {
    // The lamp, now out of reach in the cellar, loses to the carried brass lamp, where lamp is the
    // later word.
    dm.RunSQL("UPDATE o SET ORm = 4 WHERE ONum = 2"); // the lamp goes to the cellar
    expectParses({"the brass lamp, carried, before the lamp out of reach",
                  "take lamp",
                  OnItems,
                  Take,
                  Take,
                  {BrassLamp, KindObject},
                  none,
                  "",
                  "",
                  "",
                  "Take the brass lamp",
                  "Take"});
}

TEST_F(ParserTest, ACommandWithoutWordsChangesNothing) {
    state.VerbWord = "Look";
    state.EchoText = "Look ";
    // Text that is blank or empty gives a default ParsedCommand.
    EXPECT_EQ(ParseCommand(ctx, "   "), ParsedCommand{});
    EXPECT_EQ(ParseCommand(ctx, ""), ParsedCommand{});
    // The verb word and echo of the previous command are left as they were.
    EXPECT_EQ(state.VerbWord, "Look");
    EXPECT_EQ(state.EchoText, "Look ");
}

} // namespace
} // namespace vesk
