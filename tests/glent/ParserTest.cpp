/*
 * Tests the Parser's verb table and the word tools. A table key is a lower-cased verb plus
 * particle, the first registration of a key wins, and particles are listed in the order they first
 * appear. find_handler picks the entry a word list reaches. execute lower-cases the words, drops
 * articles, and then either calls the handler or says it does not know how. The fixture builds the
 * full table for each test; some tests register a few entries in a fresh Parser instead.
 */
#include "parser/Parser.h"

#include "Glent_Fixture.h"
#include "characters/Character_Manager.h"
#include "handlers/Verb_Handlers.h"
#include "parser/Word_Tools.h"
#include "world/World.h"

#include <set>

namespace glent::testing {
namespace {

// Splits on single spaces and skips the empty pieces that repeated spaces leave, so "go  north"
// gives {"go", "north"}. When no space is left, find returns npos and min clamps it to the end.
// Punctuation stays attached, as in "sphinx,".
Word_List words_of(const std::string& command) {
    Word_List words;
    std::size_t start = 0;
    while (start < command.size()) {
        const std::size_t end = std::min(command.find(' ', start), command.size());
        if (end > start)
            words.push_back(command.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

class ParserTest : public Glent_Test {
protected:
    void SetUp() override {
        Glent_Test::SetUp();
        // Built after the base fixture's SetUp, so every test starts with the full table.
        parser.build_verb_table();
    }

    // The key of the entry a command reaches, or "none".
    std::string entry_for(const std::string& command) {
        // The key is found by comparing addresses, which relies on find_handler returning a
        // pointer into the table's own storage.
        const Verb_Handler* handler = parser.find_handler(words_of(command));
        for (const auto& [key, slot] : parser.verb_table())
            if (&slot == handler)
                return key.verb + "/" + key.particle;
        return "none";
    }

    // The handler a command reaches, or none.
    Verb_Handler handler_for(const std::string& command) {
        // A null pointer, meaning no entry was reached, becomes nullptr so it compares with the
        // expected handler.
        const Verb_Handler* handler = parser.find_handler(words_of(command));
        return handler ? *handler : nullptr;
    }

    Parser parser;
};

// The order follows first registration in build_verb_table, not the alphabet; a particle reused by
// later entries adds nothing.
TEST_F(ParserTest, TheParticlesStandInTheOrderOfTheirFirstEntry) {
    EXPECT_EQ(parser.particles(),
              (std::vector<std::string>{"inventory", "on", "off", "with", "in", "down", "through",
                                        "at", "up", "from", "over", "to", "game"}));
}

// A second build adds no entries and no particles, because the first registration of each key
// wins.
TEST_F(ParserTest, BuildingTheTableAgainChangesNothing) {
    parser.build_verb_table();
    EXPECT_EQ(parser.verb_table().size(), 71u);
    EXPECT_EQ(parser.particles().size(), 13u);
}

// Verb and particle are lower-cased before the key is formed. So "Wait" and "wait" collide, and
// the refused second registration leaves cmd_wait in place. An empty particle adds nothing to the
// particle list, and "TO" is stored as "to".
TEST_F(ParserTest, TheFirstRegistrationOfAKeyWins) {
    Parser fresh;
    EXPECT_TRUE(fresh.register_verb("Wait", "", cmd_wait));
    EXPECT_FALSE(fresh.register_verb("wait", "", cmd_quit));
    EXPECT_EQ(fresh.verb_table().at(Verb_Key{"wait", ""}), cmd_wait);
    EXPECT_TRUE(fresh.particles().empty());
    EXPECT_TRUE(fresh.register_verb("give", "TO", cmd_give_to));
    EXPECT_EQ(fresh.particles(), std::vector<std::string>{"to"});
}

// One typed command, the entry it must reach, and the handler found there.
struct Route {
    const char* what;
    const char* command; // as typed, lower case, articles removed
    const char* entry;   // verb/particle of the entry reached
    Verb_Handler handler;
};

// Every entry of the verb table, each reached by a command a player types.
const Route routes[] = {
    {"looking around", "look", "look/", cmd_look},
    {"looking around, short", "l", "l/", cmd_look},
    {"the inventory", "inventory", "inventory/", cmd_inventory},
    {"the inventory, short", "inv", "inv/", cmd_inventory},
    {"the inventory, shortest", "i", "i/", cmd_inventory},
    {"the inventory taken", "take inventory", "take/inventory", cmd_inventory},
    {"the inventory shown", "show inventory", "show/inventory", cmd_inventory},
    {"taking", "take torch", "take/", cmd_take},
    {"taking as getting", "get torch", "get/", cmd_take},
    {"taking with a tool", "take key with magnet", "take/with", cmd_take_with},
    {"getting with a tool", "get key with magnet", "get/with", cmd_take_with},
    {"examining", "examine piano", "examine/", cmd_examine},
    {"going", "go north", "go/", cmd_go},
    {"going up: the plain verb go", "go up", "go/", cmd_go},
    {"going in: no particle after go", "go in", "go/", cmd_go},
    {"up alone is a direction", "up", "up/", cmd_go},
    {"down alone is a direction", "down", "down/", cmd_go},
    {"dropping", "drop torch", "drop/", cmd_drop},
    {"digging", "dig", "dig/", cmd_dig},
    {"switching on", "turn on torch", "turn/on", cmd_turn_on_off},
    {"switching on, particle last", "turn torch on", "turn/on", cmd_turn_on_off},
    {"switching on without an object", "turn on", "turn/on", cmd_turn_on_off},
    {"switching off", "turn torch off", "turn/off", cmd_turn_on_off},
    {"turning", "turn sconces", "turn/", cmd_turn},
    {"picking a lock", "pick lock with knife", "pick/with", cmd_pick_with},
    {"opening", "open door", "open/", cmd_open},
    {"opening with a tool", "open chest with crowbar", "open/with", cmd_open_with},
    {"closing", "close door", "close/", cmd_close},
    {"smearing", "smear grease on hinge", "smear/on", cmd_smear_on},
    {"smearing as rubbing", "rub grease on hinge", "rub/on", cmd_smear_on},
    {"lighting", "light candle with matches", "light/with", cmd_light_with},
    {"putting in", "put battery in torch", "put/in", cmd_put_in},
    {"putting on", "put hat on statue", "put/on", cmd_put_on},
    {"putting down", "put candle down", "put/down", cmd_put_down},
    {"putting down, particle second", "put down candle", "put/down", cmd_put_down},
    {"viewing with", "view painting with lens", "view/with", cmd_view_with},
    {"viewing through", "view sky through telescope", "view/through", cmd_view_through},
    {"looking at", "look at torch", "look/at", cmd_look_at},
    {"looking up: the first particle counts", "look up fish in encyclopaedia", "look/up",
     cmd_look_up},
    {"unlocking", "unlock small door with cellar key", "unlock/with", cmd_unlock_with},
    {"filling", "fill hornbeaker from barrel", "fill/from", cmd_fill_from},
    {"emptying", "empty hornbeaker over pierre", "empty/over", cmd_empty_over},
    {"wearing", "wear gloves", "wear/", cmd_wear},
    {"smashing", "smash window with hammer", "smash/with", cmd_smash_with},
    {"smashing as breaking", "break window with hammer", "break/with", cmd_smash_with},
    {"giving", "give coins to dragon", "give/to", cmd_give_to},
    {"telling", "tell sphinx, man", "tell/", cmd_tell},
    {"waiting", "wait", "wait/", cmd_wait},
    {"quitting", "quit", "quit/", cmd_quit},
    {"quitting the game", "quit game", "quit/game", cmd_quit},
    {"saving", "save", "save/", cmd_save},
    {"saving the game", "save game", "save/game", cmd_save},
    {"restoring", "restore", "restore/", cmd_restore},
    {"restoring the game", "restore game", "restore/game", cmd_restore},
    {"restoring as loading", "load", "load/", cmd_restore},
    {"loading the game", "load game", "load/game", cmd_restore},
    {"the walkthrough", "walkthrough", "walkthrough/", cmd_walkthrough},
    {"the walkthrough, short", "walkthru", "walkthru/", cmd_walkthrough},
};

// Every compass word moves the player on its own.
const char* const compass_words[] = {"north",     "n",  "northeast", "ne", "east",      "e",
                                     "southeast", "se", "south",     "s",  "southwest", "sw",
                                     "west",      "w",  "northwest", "nw", "u",         "d"};

// The set collects each reached entry. The 58 routes reach 53 distinct entries, because go/ is
// reached three times, turn/on three times and put/down twice. The 18 compass words add 18 more,
// and 53 + 18 = 71, the table's size, so no entry goes unreached. Routing itself prints nothing.
TEST_F(ParserTest, TypedCommandsReachTheirHandlers) {
    std::set<std::string> reached;
    for (const Route& route : routes) {
        SCOPED_TRACE(std::string(route.what) + ": " + route.command);
        EXPECT_EQ(entry_for(route.command), route.entry);
        EXPECT_EQ(handler_for(route.command), route.handler);
        reached.insert(route.entry);
    }
    for (const char* word : compass_words) {
        SCOPED_TRACE(word);
        EXPECT_EQ(entry_for(word), std::string(word) + "/");
        EXPECT_EQ(handler_for(word), cmd_go);
        reached.insert(std::string(word) + "/");
    }
    EXPECT_EQ(output(), "");
    // No entry is there that no command above reaches.
    EXPECT_EQ(parser.verb_table().size(), 71u);
    EXPECT_EQ(reached.size(), parser.verb_table().size());
}

// "xyzzy", "give" without "to", and "get" with "from" find nothing and print nothing. The last
// three commands, each ending in its particle, also print "That doesn't make sense. ". Each output
// check sees only the text written since the previous check.
TEST_F(ParserTest, UnknownKeysAndMisplacedParticlesFindNothing) {
    EXPECT_EQ(entry_for("xyzzy"), "none");
    EXPECT_EQ(entry_for("give dragon coins"), "none");
    EXPECT_EQ(entry_for("get key from piano"), "none");
    EXPECT_EQ(output(), "");
    EXPECT_EQ(entry_for("put in"), "none");
    EXPECT_EQ(output(), "That doesn't make sense. ");
    EXPECT_EQ(entry_for("put candle in"), "none");
    EXPECT_EQ(output(), "That doesn't make sense. ");
    EXPECT_EQ(entry_for("pick lock with"), "none");
    EXPECT_EQ(output(), "That doesn't make sense. ");
}

// Shared with recording_handler so a test can see how often it ran and with which words; the
// execute test resets the count first.
int handler_calls = 0;
Word_List handler_words;

// Returns 7 so the test can see that execute passes the handler's own result back.
int recording_handler(Character&, Word_List& words) {
    ++handler_calls;
    handler_words = words;
    return 7;
}

TEST_F(ParserTest, ExecuteLowerCasesDropsArticlesAndCallsTheHandler) {
    Parser fresh;
    fresh.register_verb("take", "", recording_handler);
    fresh.register_verb("put", "in", recording_handler);
    handler_calls = 0;
    Word_List words{"TAKE", "The", "Torch"};
    EXPECT_EQ(fresh.execute(player(), words), 7);
    EXPECT_EQ(handler_words, (Word_List{"take", "torch"}));
    words = {"Take", "a", "box", "an", "of", "THE", "matches"};
    fresh.execute(player(), words);
    EXPECT_EQ(handler_words, (Word_List{"take", "box", "of", "matches"}));
    EXPECT_EQ(handler_calls, 2);

    words = {"look."};
    EXPECT_EQ(fresh.execute(player(), words), 0);
    words = {"a", "an", "the"};
    EXPECT_EQ(fresh.execute(player(), words), 0);
    words = {"put", "in"};
    EXPECT_EQ(fresh.execute(player(), words), 0);
    EXPECT_EQ(handler_calls, 2);
    EXPECT_EQ(output(), "I don't know how to do that.\nI don't know how to do that.\n"
                        "That doesn't make sense. I don't know how to do that.\n");
}

// An entry with a null handler is treated as if no entry were reached: execute returns 0 and
// prints the unknown-command reply.
TEST_F(ParserTest, AnEntryWithoutAHandlerAnswersAsUnknown) {
    Parser fresh;
    fresh.register_verb("wear", "", nullptr);
    Word_List words = words_of("wear gloves");
    EXPECT_EQ(fresh.execute(player(), words), 0);
    EXPECT_EQ(output(), "I don't know how to do that.\n");
}

// Matching is by whole word and exact text, so "sphinx," does not match "sphinx". -1 means not
// found, which is also the result for an empty word or an empty list.
TEST(WordToolsTest, IndexOfWord) {
    const Word_List words{"tell", "sphinx,", "man"};
    EXPECT_EQ(index_of_word(words, "man"), 2);
    EXPECT_EQ(index_of_word(words, "sphinx"), -1);
    EXPECT_EQ(index_of_word(words, ""), -1);
    EXPECT_EQ(index_of_word({}, "man"), -1);
}

// The last index is inclusive and defaults to the end. A last index below the first still gives
// the first word, so (2, 1) gives "of". A one-word list gives an empty string from index 0 or 1.
TEST(WordToolsTest, JoinWords) {
    const Word_List words{"take", "box", "of", "matches"};
    EXPECT_EQ(join_words(words, 1), "box of matches");
    EXPECT_EQ(join_words(words, 1, 2), "box of");
    EXPECT_EQ(join_words(words, 2, 2), "of");
    EXPECT_EQ(join_words(words, 2, 1), "of");
    EXPECT_EQ(join_words(words, 0, 1), "take box");
    EXPECT_EQ(join_words({"take"}, 1), "");
    EXPECT_EQ(join_words({"take"}, 0), "");
}

// before is the text between the verb and the particle, and after is the text following the
// particle. When nothing follows the particle, both are empty. When the particle comes straight
// after the verb, before is empty and after holds the rest, "fish in".
TEST(WordToolsTest, SplitAtParticle) {
    Split_Phrases phrases =
        split_at_particle({"unlock", "small", "door", "with", "cellar", "key"}, "with");
    EXPECT_EQ(phrases.before, "small door");
    EXPECT_EQ(phrases.after, "cellar key");
    phrases = split_at_particle({"put", "battery", "in", "torch"}, "in");
    EXPECT_EQ(phrases.before, "battery");
    EXPECT_EQ(phrases.after, "torch");
    phrases = split_at_particle({"put", "candle", "in"}, "in");
    EXPECT_EQ(phrases.before, "");
    EXPECT_EQ(phrases.after, "");
    phrases = split_at_particle({"look", "up", "fish", "in"}, "up");
    EXPECT_EQ(phrases.before, "");
    EXPECT_EQ(phrases.after, "fish in");
}

// Candidates are named by description, joined by commas with "or" before the last.
TEST_F(ParserTest, AskWhichOneNamesEveryCandidate) {
    Artefact claw("hammer");
    claw.set_description("claw hammer");
    Artefact sledge("sledgehammer");
    sledge.set_description("sledgehammer");
    Artefact third("mallet");
    third.set_description("mallet");
    ask_which_one({&claw, &sledge});
    EXPECT_EQ(output(), "Which one do you mean, the claw hammer or the sledgehammer?\n");
    ask_which_one({&claw, &sledge, &third});
    EXPECT_EQ(output(),
              "Which one do you mean, the claw hammer, the sledgehammer or the mallet?\n");
}

} // namespace
} // namespace glent::testing
