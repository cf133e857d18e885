/*
 * Tests the four characters, Austin, the dragon, the ghost and the sphinx, each through its act
 * and respond methods on top of the Glent_Test fixture. A test places the player or a character by
 * setting location directly, queues with draw the numbers the character's next random choices will
 * take, then calls act, or respond through tell, and compares the printed output, locations,
 * states, the player's load and the clock. SetUp queues the ghost's starting draw before
 * start_game and then drains the opening text, so each test's first output() holds only its own
 * text. Characters come from the Character_Manager singleton, artefacts from world_artefacts(),
 * and time from the Game_Clock singleton.
 */
#include "Glent_Fixture.h"
#include "characters/Austin.h"
#include "characters/Character_Manager.h"
#include "characters/Dragon.h"
#include "characters/Ghost.h"
#include "characters/Sphinx.h"
#include "game/Game_Clock.h"
#include "world/World.h"

namespace glent::testing {
namespace {

class CharactersTest : public Glent_Test {
protected:
    void SetUp() override {
        Glent_Test::SetUp();
        // This is queued before start_game so that the start uses it; TheFourStartInTheirPlaces
        // relies on the ghost being at 23.
        draw({3}); // the ghost's first cellar: 23
        start_game();
        // The return value is thrown away only to empty the output, so that each test compares
        // just what it produces.
        output();
    }

    // Looks a character up by the lower-case name the manager knows it by and returns it by
    // reference.
    Character& character(const std::string& name) {
        return *Character_Manager::instance().find_by_name(name);
    }
    // An artefact looked up among the world's artefacts, as opposed to one the player holds.
    Artefact& loose(const std::string& name) { return *world_artefacts().find_by_name(name); }
    // This moves the artefact by transfer, not through player().take; the dragon test uses take
    // when it checks the load.
    void carry(const std::string& name) {
        world_artefacts().transfer(loose(name), player().inventory);
    }
    // Minutes since the start of the day, with the day ignored: 19:05 gives 19 * 60 + 5 = 1145.
    // Tests use the difference between two readings to measure what an action costs.
    int minutes() {
        const Game_Clock& clock = Game_Clock::instance();
        return clock.hour * 60 + clock.minute;
    }
    // Splits on single spaces and keeps punctuation on its word: "tell austin, sit" becomes
    // "tell", "austin," and "sit". Because npos is larger than the size, min turns the last word's
    // missing space into the end of the text, and start then passes the size, which ends the loop.
    // The result is respond's return value: these tests expect 0 when the character answers and -1
    // when the dragon is offered something the player is not carrying.
    int tell(Character& listener, const std::string& command) {
        Word_List words;
        for (std::size_t start = 0; start < command.size();) {
            const std::size_t end = std::min(command.find(' ', start), command.size());
            words.push_back(command.substr(start, end - start));
            start = end + 1;
        }
        return listener.respond(player(), words);
    }
};

// Besides starting places, this checks descriptions and that each character answers to more than
// its own name.
TEST_F(CharactersTest, TheFourStartInTheirPlaces) {
    EXPECT_EQ(character("austin").location, 1);
    EXPECT_EQ(character("dragon").location, 31);
    EXPECT_EQ(character("ghost").location, 23);
    EXPECT_EQ(character("sphinx").location, 32);
    EXPECT_EQ(character("dragon").get_description(), "tired-looking dragon");
    EXPECT_EQ(character("sphinx").get_description(), "statue of a sphinx");
    EXPECT_TRUE(character("sphinx").answers_to("sphinx statue"));
    EXPECT_TRUE(character("dragon").answers_to("tired-looking dragon"));
    EXPECT_TRUE(character("ghost").answers_to("phantom"));
}

// The first draw decides whether Austin stays (49) or moves (50, 99, 60); the second picks the
// exit, as each comment names it. His location changes and the text differs between leaving and
// arriving where the player is.
TEST_F(CharactersTest, AustinCurlsUpOrWandersTheHouse) {
    Character& austin = character("austin");
    draw({49});
    austin.act();
    EXPECT_EQ(output(), "\nAustin the house cat is here, peacefully curled up in a warm spot.\n");

    draw({50, 2}); // east from the hall to the morning room
    austin.act();
    EXPECT_EQ(austin.location, 4);
    EXPECT_EQ(unwrapped(output()), "\nAustin stands and stretches before sauntering vaguely east. "
                                   "A moment later he shimmers out of the room.\n");

    // Arriving in the player's room, location 1, prints an entrance line instead of the leaving
    // line.
    draw({99, 6}); // back west into the hall, where the player is
    austin.act();
    EXPECT_EQ(austin.location, 1);
    EXPECT_EQ(unwrapped(output()),
              "\nSilently and with utter disregard for anybody's problems but his own, Austin "
              "strolls in, sits down and starts to wash.\n");

    draw({60, 8}); // up: the staircase
    austin.act();
    EXPECT_EQ(austin.location, 34);
    EXPECT_EQ(unwrapped(output()), "\nAustin stands and stretches before sauntering around the "
                                   "room a bit. A moment later he shimmers out of the room.\n");
}

// A move Austin may not make leaves him where he is: from 1 south he stares back at the player,
// while from 7 the closed door gives no text at all.
TEST_F(CharactersTest, AustinKeepsOutOfTheGroundsTheCellarsAndClosedPassages) {
    Character& austin = character("austin");
    draw({70, 4}); // south: the front entrance
    austin.act();
    EXPECT_EQ(austin.location, 1);
    EXPECT_EQ(unwrapped(output()),
              "\nAustin stands and stretches before sauntering vaguely south. After a moment or "
              "two he sits down primly and gives you a haughty stare.\n");

    // Austin is placed by assignment, so no move or text comes from the placing itself.
    austin.location = 7;
    draw({70, 5}); // south-west: the closed small door
    austin.act();
    EXPECT_EQ(austin.location, 7);
    EXPECT_EQ(output(), "");

    austin.location = 9;
    draw({70, 1}); // north-east: the terrace
    austin.act();
    EXPECT_EQ(austin.location, 9);
}

// When Austin is in the player's room his reply is printed and respond returns 0; after he is
// moved to 2, the same words get the short refusal, which has no leading newline.
TEST_F(CharactersTest, AustinIgnoresWhatHeIsTold) {
    EXPECT_EQ(tell(character("austin"), "tell austin, sit"), 0);
    EXPECT_EQ(unwrapped(output()),
              "Austin looks up at you with equal measures of pity, contempt and the total lack of "
              "understanding practised to perfection by family pets since days of old, and then "
              "totally ignores you.\n");
    character("austin").location = 2;
    tell(character("austin"), "tell austin, sit");
    EXPECT_EQ(output(), "That's hardly feasible.\n");
}

// Away from the player the dragon prints nothing; at 31 a draw of 350 gives the blocking line,
// while 349 then 2 gives some other line that mentions the dragon.
TEST_F(CharactersTest, TheDragonBlocksThePathAndFidgets) {
    Character& dragon = character("dragon");
    dragon.act();
    EXPECT_EQ(output(), "");

    player().location = 31;
    draw({350});
    dragon.act();
    EXPECT_EQ(output(), "\nThere is a large silver dragon blocking the path across the cavern.\n");
    draw({349, 2});
    dragon.act();
    const std::string fidget = output();
    EXPECT_NE(fidget.find("dragon"), std::string::npos);
    EXPECT_EQ(fidget.find("blocking the path"), std::string::npos);
}

// Talking to the dragon costs one minute; when the player is not at 31 the refusal costs no time,
// so the clock stays at before + 1.
TEST_F(CharactersTest, TheDragonYawnsAtWords) {
    player().location = 31;
    const int before = minutes();
    EXPECT_EQ(tell(character("dragon"), "tell dragon, hello"), 0);
    EXPECT_EQ(unwrapped(output()),
              "\nThe dragon yawns prodigiously, displaying a full set of exceptionally "
              "sharp fangs.\n");
    EXPECT_EQ(minutes(), before + 1);

    player().location = 1;
    tell(character("dragon"), "tell dragon, hello");
    EXPECT_EQ(output(), "That's hardly feasible.\n");
    EXPECT_EQ(minutes(), before + 1);
}

// Any gift but the coins is refused for two minutes and stays carried. The coins raise the load
// from 2 to 22, so they weigh 20; giving them prints the refusal, then the pillow reply on one
// line, and removes both the dragon and the coins to location 0 while the coins stay listed among
// world artefacts. Once the dragon is gone, talking to it is refused, and act snores on 449 and
// stays silent on 450.
TEST_F(CharactersTest, TheDragonRefusesGiftsButTakesAPillow) {
    Character& dragon = character("dragon");
    player().location = 31;
    player().take(loose("torch"));
    const std::string refusal = "The dragon eyes your offering carefully, taking its time before "
                                "finally rumbling, 'Thank you, but no: my dam told me most "
                                "strictly not to accept gifts from strangers.' ";
    int before = minutes();
    EXPECT_EQ(tell(dragon, "give torch to dragon"), 0);
    const std::string refused = output();
    EXPECT_EQ(unwrapped(refused), refusal);
    // The raw output's last character is checked on its own; the comparison above uses the
    // unwrapped text.
    EXPECT_EQ(refused.back(), '\n');
    EXPECT_EQ(minutes(), before + 2);
    EXPECT_NE(player().inventory.find_by_name("torch"), nullptr);

    Artefact& coins = loose("gold coins");
    coins.location = 31;
    ASSERT_TRUE(player().take(coins));
    EXPECT_EQ(player().load, 22);
    before = minutes();
    EXPECT_EQ(tell(dragon, "give bag of gold coins to tired dragon"), 0);
    const std::string text = unwrapped(output());
    EXPECT_EQ(text.find(refusal), 0u);
    EXPECT_NE(text.find("A pillow!"), std::string::npos);
    // The refusal and the acceptance share one output with only a single newline in it.
    EXPECT_EQ(occurrences(text, "\n"), 1);
    EXPECT_EQ(dragon.location, 0);
    EXPECT_EQ(coins.location, 0);
    EXPECT_TRUE(world_artefacts().contains(coins));
    EXPECT_EQ(player().load, 2);
    EXPECT_EQ(minutes(), before + 2);

    tell(dragon, "give torch to dragon");
    EXPECT_EQ(output(), "That's hardly feasible.\n");
    draw({449});
    dragon.act();
    EXPECT_EQ(unwrapped(output()),
              "\nFrom somewhere in the dark depths of the cave quietly comes the most "
              "contented snoring you have ever heard.\n");
    draw({450});
    dragon.act();
    EXPECT_EQ(output(), "");
}

// A gift the player does not hold makes respond return -1.
TEST_F(CharactersTest, TheDragonOnlyTakesWhatIsCarried) {
    player().location = 31;
    EXPECT_EQ(tell(character("dragon"), "give spade to dragon"), -1);
    EXPECT_EQ(output(), "\nYou aren't carrying that.\n");
}

// The first draw keeps the ghost in its cellar; the rest drive the player's flight, 15 minutes in
// all according to the comment, and the text ends with a space instead of a newline.
TEST_F(CharactersTest, TheGhostScaresThePlayerIntoAnotherCellar) {
    Character& ghost = character("ghost");
    player().location = 23;
    const int before = minutes();
    draw({50, 3, 5, 5}); // stays; then flight: 23 again, 25, 10 + 5 minutes
    ghost.act();
    EXPECT_EQ(ghost.location, 23);
    EXPECT_EQ(player().location, 25);
    EXPECT_EQ(minutes(), before + 15);
    EXPECT_EQ(unwrapped(output()),
              "\nWith a screech and a roar, a ghost flies out of the darkness at you, arms "
              "outstretched! It doesn't stop as it hurtles towards you, screaming like the "
              "damned!\n\nYou add a scream of your own to the noise the ghost is making as you "
              "run blindly into the darkness of the cellars! ");
}

// With draws 10 and 9 the ghost moves 23 to 29 while the player stays, and the player sees only a
// glimpse.
TEST_F(CharactersTest, TheGhostMovesThroughTheCellarsOnly) {
    Character& ghost = character("ghost");
    player().location = 23;
    draw({10, 9}); // moves to 29 while the player watches
    ghost.act();
    EXPECT_EQ(ghost.location, 29);
    EXPECT_EQ(player().location, 23);
    EXPECT_EQ(unwrapped(output()),
              "\nYou could have sworn you saw something out of the corner of your "
              "eye... but you probably imagined it.\n");
}

// Bell, book and candle together do not help while the candle's state is 0; setting that state to
// 1 makes the ghost pull up and drift away, and only one draw is needed.
TEST_F(CharactersTest, BellBookAndLitCandleKeepTheGhostAway) {
    Character& ghost = character("ghost");
    player().location = 23;
    carry("handbell");
    carry("prayer book");
    carry("candle");
    draw({50, 0, 0}); // stays; the flight to 20 and 10 minutes
    ghost.act();
    EXPECT_EQ(player().location, 20); // scared off: the candle is not lit
    EXPECT_NE(unwrapped(output()).find("arms outstretched"), std::string::npos);

    player().location = 23;
    player().inventory.find_by_name("candle")->state = 1;
    draw({50});
    ghost.act();
    EXPECT_EQ(player().location, 23);
    EXPECT_EQ(unwrapped(output()),
              "\nWith a screech and a roar, a ghost flies out of the darkness at you, only to "
              "pull up short a few feet away with a frustrated expression on its face. Muttering "
              "sibilant curses, it drift-slinks away into the darkness.\n");
}

// Until the hornbeaker is carried the sphinx does nothing on act and answers words as stone. Once
// it is carried, act sets its state to 1 and asks the riddle; after that, a draw of 20 prints only
// a newline and 19 repeats the question.
TEST_F(CharactersTest, TheSphinxAsksItsRiddleOnceTheHornbeakerIsCarried) {
    Character& sphinx = character("sphinx");
    player().location = 32;
    sphinx.act();
    EXPECT_EQ(output(), "");
    tell(sphinx, "tell sphinx, man");
    EXPECT_EQ(unwrapped(output()), "\nThe sphinx makes neither movement nor reply. It could just "
                                   "as well have been carved from stone.\n");

    carry("hornbeaker");
    sphinx.act();
    EXPECT_EQ(sphinx.state, 1);
    EXPECT_NE(unwrapped(output()).find("what walks on four legs in the morning, upon two at noon "
                                       "and three at eventide?"),
              std::string::npos);
    draw({20});
    sphinx.act();
    EXPECT_EQ(output(), "\n");
    draw({19});
    sphinx.act();
    EXPECT_EQ(unwrapped(output()), "\nThe statue of the sphinx looks up at you. 'Well, mortal,' "
                                   "it speaks, 'do you yet have an answer for me?'\n");
}

// A wrong answer costs two minutes and leaves the sphinx in place; unrelated words get a fixed
// line. The answer "man" also costs two minutes, sends the character to 0 and leaves an artefact
// named "sphinx" at 32, the only thing there that "statue" resolves to. After that the character
// is refused and stays silent.
TEST_F(CharactersTest, TheSphinxTurnsToStoneAtTheRightAnswer) {
    Character& sphinx = character("sphinx");
    player().location = 32;
    carry("hornbeaker");
    sphinx.act();
    output();

    int before = minutes();
    tell(sphinx, "tell sphinx, woman");
    EXPECT_EQ(unwrapped(output()), "\nThe sphinx looks at you angrily. 'That is not the answer I "
                                   "seek, mortal! Go, begone, and find the truth!'\n");
    EXPECT_EQ(minutes(), before + 2);
    EXPECT_EQ(sphinx.location, 32);

    tell(sphinx, "hello sphinx");
    EXPECT_EQ(output(), "\nThe sphinx sits, immobile as a statue.\n");

    before = minutes();
    tell(sphinx, "tell sphinx, man");
    EXPECT_EQ(unwrapped(output()),
              "\nAs you give the sphinx its answer it begins to laugh, and it is still laughing "
              "when a shimmer passes over its body. Life seems to drain away and it is what it "
              "always was: a statue, nothing more.\n");
    EXPECT_EQ(minutes(), before + 2);
    EXPECT_EQ(sphinx.location, 0);
    EXPECT_EQ(loose("sphinx").location, 32);
    const std::vector<Artefact*> statues = world_artefacts().resolve("statue", 32);
    ASSERT_EQ(statues.size(), 1u);
    EXPECT_EQ(statues.front()->get_name(), "sphinx");

    tell(sphinx, "tell sphinx, man");
    EXPECT_EQ(output(), "That's hardly feasible.\n");
    sphinx.act();
    EXPECT_EQ(output(), "");
}

} // namespace
} // namespace glent::testing
