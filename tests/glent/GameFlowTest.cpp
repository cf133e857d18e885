/*
 * Drives whole games through new_game, play, ask_play_again, clear_finished_game and free_game on
 * one Game held by the fixture. It checks the shared clock, world, character and parser singletons
 * that these calls set up and take down. Input comes from type(), and output from output() or from
 * the rows of a memory console. A test may leave the game set up, so the fixture frees it before
 * the base teardown destroys the singletons.
 */
#include "Glent_Fixture.h"
#include "characters/Character_Manager.h"
#include "game/Game.h"
#include "game/Game_Clock.h"
#include "parser/Parser.h"
#include "world/World.h"

namespace glent::testing {
namespace {

class GameFlowTest : public Glent_Test {
protected:
    // free_game must run before the base TearDown destroys the singletons.
    // FreeingTheGameDestroysItsObjects frees the game itself and then again here, so a second
    // free_game on a freed Game must do no harm.
    void TearDown() override {
        free_game(game);
        Glent_Test::TearDown();
    }

    Game game;
};

TEST_F(GameFlowTest, ANewGameStartsAtOneMinuteToSevenWithTheLetterInHand) {
    // new_game sets the clock one minute before seven, so the first turn's tick shows 7.00 pm, as
    // the next test checks.
    new_game(game);
    const Game_Clock& clock = Game_Clock::instance();
    EXPECT_EQ(clock.hour, 18);
    EXPECT_EQ(clock.minute, 59);
    EXPECT_EQ(clock.day, 0);
    EXPECT_EQ(player().location, 1);
    ASSERT_EQ(player().inventory.size(), 1u);
    EXPECT_EQ(player().inventory.items().front()->get_name(), "letter");
    // The carried letter has location 0 and adds nothing to the load.
    EXPECT_EQ(player().inventory.items().front()->location, 0);
    EXPECT_EQ(player().load, 0);
    EXPECT_EQ(world_artefacts().size(), 50u);
    std::vector<std::string> names;
    // Names are collected in the order the manager yields them, so the check also pins that order.
    for (const auto& [name, character] : Character_Manager::instance().characters())
        names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"austin", "dragon", "ghost", "sphinx"}));
    const std::string text = output();
    EXPECT_NE(text.find("Please wait: loading..."), std::string::npos);
    EXPECT_NE(text.find("Press any key to continue . . . \n"), std::string::npos);
    EXPECT_NE(text.find("\nWelcome to The Hall of the Glent of Vardel\nby "), std::string::npos);
    EXPECT_NE(text.find("\nVersion 080904\n\n\n"), std::string::npos);
}

TEST_F(GameFlowTest, TheFirstTurnShowsSevenOClockOnTheStatusLine) {
    // A fresh memory console with its default settings replaces the fixture's one, so that row 0
    // can be read as the status line.
    screen = &install_memory_console();
    type("quit\ny\n");
    new_game(game);
    EXPECT_EQ(play(game), 1);
    const std::string status = screen->row_text(0);
    EXPECT_EQ(status.substr(0, 15), "  Entrance Hall");
    // The status line holds the room name from its start and the time in the seven columns from
    // column 71.
    EXPECT_EQ(status.substr(71, 7), "7.00 pm");
    EXPECT_EQ(game.quarter, 1);
    EXPECT_TRUE(World::instance().room(1)->visited);
}

TEST_F(GameFlowTest, QuittingSkipsTheEndCheckButOtherCommandsDoNot) {
    new_game(game);
    // Hour 8 makes the end check fail at once, yet the quit path must still skip it.
    Game_Clock::instance().hour = 8;
    type("quit\ny\nn\n");
    EXPECT_EQ(play(game), 1);
    EXPECT_EQ(output().find("ADVENTURE OVER"), std::string::npos);

    // The same Game plays on without new_game. The first ordinary command brings the failure, the
    // banner and the play-again question exactly once each.
    type("xyzzy\nn\n");
    EXPECT_EQ(play(game), 1);
    const std::string text = output();
    EXPECT_EQ(occurrences(text, "You have failed."), 1);
    EXPECT_EQ(occurrences(text, "*** ADVENTURE OVER ***"), 1);
    EXPECT_EQ(occurrences(text, "\nWould you like to play again? (Yes/No): "), 1);
}

TEST_F(GameFlowTest, TheAnswerToPlayingAgain) {
    // Only the first word counts: 'Yes please' answers yes (0) and 'nope' answers no (1).
    type("Yes please\n");
    EXPECT_EQ(ask_play_again(), 0);
    type("nope\n");
    EXPECT_EQ(ask_play_again(), 1);
    // 'maybe' draws one complaint, the empty line is passed over without another, and ' N' answers
    // no.
    type("maybe\n\n N\n");
    EXPECT_EQ(ask_play_again(), 1);
    EXPECT_EQ(occurrences(output(), "\nPlease type at least either 'y' or 'n'.\n\n"), 1);
    // With no input left, the answer is taken as no.
    type("");
    EXPECT_EQ(ask_play_again(), 1);
}

TEST_F(GameFlowTest, AReplayStartsAfreshButKeepsTheTableAndTheQuarter) {
    new_game(game);
    Parser* parser = game.parser;
    Player& me = player();
    world_artefacts().find_by_name("torch")->location = 1;
    ASSERT_TRUE(me.take(*world_artefacts().find_by_name("torch")));
    me.location = 31;
    World::instance().room(1)->visited = true;
    Character_Manager::instance().find_by_name("dragon")->location = 0;
    game.quarter = 2;

    // clear_finished_game empties the player and the character list. It keeps the Player object,
    // the parser with its 71 verbs and game.quarter, which the checks after new_game compare.
    clear_finished_game();
    EXPECT_EQ(me.load, 0);
    EXPECT_EQ(me.inventory.size(), 0u);
    EXPECT_TRUE(Character_Manager::instance().characters().empty());
    new_game(game);

    EXPECT_EQ(&player(), &me);
    EXPECT_EQ(game.parser, parser);
    EXPECT_EQ(parser->verb_table().size(), 71u);
    EXPECT_EQ(me.location, 1);
    ASSERT_EQ(me.inventory.size(), 1u);
    EXPECT_EQ(me.inventory.items().front()->get_name(), "letter");
    EXPECT_EQ(me.load, 0);
    EXPECT_EQ(world_artefacts().size(), 50u);
    EXPECT_FALSE(World::instance().room(1)->visited);
    EXPECT_EQ(Character_Manager::instance().find_by_name("dragon")->location, 31);
    EXPECT_EQ(game.quarter, 2);
}

TEST_F(GameFlowTest, FreeingTheGameDestroysItsObjects) {
    new_game(game);
    free_game(game);
    EXPECT_EQ(game.world, nullptr);
    EXPECT_EQ(game.parser, nullptr);
    EXPECT_EQ(game.character_manager, nullptr);
    EXPECT_EQ(game.clock, nullptr);
    EXPECT_EQ(Game_Clock::instance().hour, -1);
    EXPECT_TRUE(Parser::instance().verb_table().empty());
}

} // namespace
} // namespace glent::testing
