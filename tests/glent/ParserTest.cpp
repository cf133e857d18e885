#include "parser/Parser.h"

#include "Glent_Fixture.h"
#include "characters/Character_Manager.h"
#include "handlers/Verb_Handlers.h"
#include "parser/Word_Tools.h"
#include "world/World.h"

#include <array>

namespace glent::testing {
namespace {

struct Entry {
    const char* verb;
    const char* particle;
    Verb_Handler handler;
};

// The verb table of the game, in registration order.
const Entry expected_table[] = {
    {"look", "", cmd_look},
    {"l", "", cmd_look},
    {"inventory", "", cmd_inventory},
    {"inv", "", cmd_inventory},
    {"i", "", cmd_inventory},
    {"take", "", cmd_take},
    {"get", "", cmd_take},
    {"take", "inventory", cmd_inventory},
    {"show", "inventory", cmd_inventory},
    {"examine", "", cmd_examine},
    {"go", "", cmd_go},
    {"north", "", cmd_go},
    {"n", "", cmd_go},
    {"northeast", "", cmd_go},
    {"ne", "", cmd_go},
    {"east", "", cmd_go},
    {"e", "", cmd_go},
    {"southeast", "", cmd_go},
    {"se", "", cmd_go},
    {"south", "", cmd_go},
    {"s", "", cmd_go},
    {"southwest", "", cmd_go},
    {"sw", "", cmd_go},
    {"west", "", cmd_go},
    {"w", "", cmd_go},
    {"northwest", "", cmd_go},
    {"nw", "", cmd_go},
    {"up", "", cmd_go},
    {"u", "", cmd_go},
    {"down", "", cmd_go},
    {"d", "", cmd_go},
    {"drop", "", cmd_drop},
    {"dig", "", cmd_dig},
    {"turn", "on", cmd_turn_on_off},
    {"turn", "off", cmd_turn_on_off},
    {"pick", "with", cmd_pick_with},
    {"open", "", cmd_open},
    {"close", "", cmd_close},
    {"smear", "on", cmd_smear_on},
    {"rub", "on", cmd_smear_on},
    {"get", "with", cmd_take_with},
    {"take", "with", cmd_take_with},
    {"light", "with", cmd_light_with},
    {"put", "in", cmd_put_in},
    {"view", "with", cmd_view_with},
    {"put", "down", cmd_put_down},
    {"view", "through", cmd_view_through},
    {"look", "at", cmd_look_at},
    {"look", "up", cmd_look_up},
    {"unlock", "with", cmd_unlock_with},
    {"fill", "from", cmd_fill_from},
    {"put", "on", cmd_put_on},
    {"empty", "over", cmd_empty_over},
    {"open", "with", cmd_open_with},
    {"wear", "", cmd_wear},
    {"smash", "with", cmd_smash_with},
    {"break", "with", cmd_smash_with},
    {"turn", "", cmd_turn},
    {"give", "to", cmd_give_to},
    {"tell", "", cmd_tell},
    {"wait", "", cmd_wait},
    {"quit", "", cmd_quit},
    {"quit", "game", cmd_quit},
    {"save", "", cmd_save},
    {"save", "game", cmd_save},
    {"restore", "", cmd_restore},
    {"restore", "game", cmd_restore},
    {"load", "", cmd_restore},
    {"load", "game", cmd_restore},
    {"walkthrough", "", cmd_walkthrough},
    {"walkthru", "", cmd_walkthrough},
};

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
        parser.build_verb_table();
    }

    // The key of the entry a command reaches, or "none".
    std::string entry_for(const std::string& command) {
        const Verb_Handler* handler = parser.find_handler(words_of(command));
        for (const auto& [key, slot] : parser.verb_table())
            if (&slot == handler)
                return key.verb + "/" + key.particle;
        return "none";
    }

    Parser parser;
};

TEST_F(ParserTest, TheTableHoldsTheSeventyOneEntriesWithTheirHandlers) {
    ASSERT_EQ(parser.verb_table().size(), std::size(expected_table));
    for (const Entry& entry : expected_table) {
        SCOPED_TRACE(std::string(entry.verb) + "/" + entry.particle);
        const auto found = parser.verb_table().find(Verb_Key{entry.verb, entry.particle});
        ASSERT_NE(found, parser.verb_table().end());
        EXPECT_EQ(found->second, entry.handler);
    }
    EXPECT_EQ(parser.particles(),
              (std::vector<std::string>{"inventory", "on", "off", "with", "in", "down", "through",
                                        "at", "up", "from", "over", "to", "game"}));
}

TEST_F(ParserTest, BuildingTheTableAgainChangesNothing) {
    parser.build_verb_table();
    EXPECT_EQ(parser.verb_table().size(), 71u);
    EXPECT_EQ(parser.particles().size(), 13u);
}

TEST_F(ParserTest, TheFirstRegistrationOfAKeyWins) {
    Parser fresh;
    EXPECT_TRUE(fresh.register_verb("Wait", "", cmd_wait));
    EXPECT_FALSE(fresh.register_verb("wait", "", cmd_quit));
    EXPECT_EQ(fresh.verb_table().at(Verb_Key{"wait", ""}), cmd_wait);
    EXPECT_TRUE(fresh.particles().empty());
    EXPECT_TRUE(fresh.register_verb("give", "TO", cmd_give_to));
    EXPECT_EQ(fresh.particles(), std::vector<std::string>{"to"});
}

TEST_F(ParserTest, CommandsReachTheirEntries) {
    const std::array<std::pair<const char*, const char*>, 24> routes{{
        {"look", "look/"},
        {"turn on torch", "turn/on"},
        {"turn torch on", "turn/on"},
        {"turn on", "turn/on"},
        {"turn sconces", "turn/"},
        {"put candle down", "put/down"},
        {"put down candle", "put/down"},
        {"look up fish in encyclopaedia", "look/up"},
        {"look at torch", "look/at"},
        {"go north", "go/"},
        {"go up", "go/"},
        {"go in", "go/"},
        {"up", "up/"},
        {"take inventory", "take/inventory"},
        {"show inventory", "show/inventory"},
        {"quit game", "quit/game"},
        {"save game", "save/game"},
        {"load game", "load/game"},
        {"restore game", "restore/game"},
        {"give coins to dragon", "give/to"},
        {"pick lock with knife", "pick/with"},
        {"unlock small door with cellar key", "unlock/with"},
        {"empty hornbeaker over pierre", "empty/over"},
        {"tell sphinx, man", "tell/"},
    }};
    for (const auto& [command, entry] : routes)
        EXPECT_EQ(entry_for(command), entry) << command;
    EXPECT_EQ(output(), "");
}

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

int handler_calls = 0;
Word_List handler_words;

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

TEST_F(ParserTest, AnEntryWithoutAHandlerAnswersAsUnknown) {
    Parser fresh;
    fresh.register_verb("wear", "", nullptr);
    Word_List words = words_of("wear gloves");
    EXPECT_EQ(fresh.execute(player(), words), 0);
    EXPECT_EQ(output(), "I don't know how to do that.\n");
}

TEST(WordToolsTest, IndexOfWord) {
    const Word_List words{"tell", "sphinx,", "man"};
    EXPECT_EQ(index_of_word(words, "man"), 2);
    EXPECT_EQ(index_of_word(words, "sphinx"), -1);
    EXPECT_EQ(index_of_word(words, ""), -1);
    EXPECT_EQ(index_of_word({}, "man"), -1);
}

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
