/*
 * Runs the program's games: run_game loops new_game, play and clear_finished_game until the player
 * declines. new_game fetches the singletons into the Game, sets the clock and builds the world.
 * play is the turn loop: it describes the room on arrival, lets the others act, sounds chimes,
 * then reads and executes a command. free_game destroys only the singletons the Game had fetched.
 */
#include "game/Game.h"

#include "characters/Austin.h"
#include "characters/Character_Manager.h"
#include "characters/Dragon.h"
#include "characters/Ghost.h"
#include "characters/Sphinx.h"
#include "game/Game_Clock.h"
#include "game/Game_Texts.h"
#include "game/Room_Description.h"
#include "game/Status_Line.h"
#include "game/Yes_No_Question.h"
#include "parser/Command_Input.h"
#include "parser/Parser.h"
#include "screen/Colours.h"
#include "screen/Console.h"
#include "screen/Line_Input.h"
#include "screen/Screen.h"
#include "screen/Wrapped_Output.h"
#include "text/Text.h"
#include "world/Build_World.h"
#include "world/World.h"

namespace glent {

namespace {

void goodbye_screen() {
    title_screen();
    out() << bg_green << fg_light_cyan;
    clear_rows(10, 20, 3, 60);
    print_centred("Thank you for playing.", 21, 0, console_width(), 1);
    out() << bg_white << fg_grey;
    console().set_cursor({47, 24});
    pause();
}

} // namespace

void run_game(Game& game) {
    fit_console(80);
    for (;;) {
        new_game(game);
        if (play(game) != 0)
            break;
        clear_finished_game();
    }
    goodbye_screen();
}

void clear_finished_game() {
    world_artefacts().delete_all();
    World::instance().clear_rooms();
    Player& player = Character_Manager::instance().player();
    player.inventory.delete_all();
    // The inventory was emptied on the line above, so the load goes back to 0 with it.
    player.load = 0;
    Character_Manager::instance().delete_others();
}

int new_game(Game& game) {
    set_console_title();
    game.world = &World::instance();
    game.parser = &Parser::instance();
    game.parser->build_verb_table();
    game.character_manager = &Character_Manager::instance();
    game.clock = &Game_Clock::instance();
    // Only a clock of at least 60 minutes an hour and 19 hours a day is set to 18:59 on day 0;
    // other units leave the time as it was.
    if (game.clock->minutes_per_hour() > 59 && game.clock->hours_per_day() > 18) {
        game.clock->minute = 59;
        game.clock->hour = 18;
        game.clock->day = 0;
    }

    title_screen();
    out() << fg_grey;
    print_centred("Please wait: loading...", 23);
    out() << fg_black;
    set_up_world();
    console().set_cursor({26, 23});
    pause();

    out() << bg_white << cls << fg_light_blue;
    write_wrapped(23, introduction_text, 'l', false);
    out() << fg_blue << "\n"
          << "Welcome to " << game_title << "\n"
          << "by " << game_author << "\n"
          << "Version 080904"
          << "\n\n\n";
    return 0;
}

void set_up_world() {
    build_world();
    give_letter_to_player();
    create_characters();
}

void give_letter_to_player() {
    if (const Artefact* letter = world_artefacts().find_by_name("letter"))
        world_artefacts().transfer(*letter, Character_Manager::instance().player().inventory);
}

void create_characters() {
    Character_Manager& characters = Character_Manager::instance();
    // add refuses a name in use, so these four register again only because clear_finished_game
    // emptied the map; the answers are not checked.
    characters.add("austin", std::make_unique<Austin>());
    characters.add("sphinx", std::make_unique<Sphinx>());
    characters.add("ghost", std::make_unique<Ghost>());
    characters.add("dragon", std::make_unique<Dragon>());
}

void title_screen() {
    out() << bg_white << cls << bg_blue << fg_white;
    clear_rows(2, 2, 5, 76);
    print_banner(game_title, 1, 4, 'c');
    out() << bg_white << fg_blue;
    print_centred("An interactive distraction", 10);
    out() << fg_red;
    print_centred("by", 13);
    out() << fg_green;
    print_centred(game_author, 16);
}

int play(Game& game) {
    Word_List words;
    // 0, so the room is described on the first pass unless the player's location is 0.
    int described_room = 0;
    Player& player = game.character_manager->player();
    for (;;) {
        if (player.location != described_room) {
            described_room = player.location;
            describe_room(1);
        }
        // The others act before the prompt, so one can move the player, as the ghost does; the new
        // room is then described on the next pass.
        game.character_manager->act_all();
        sound_chimes(game);
        out() << fg_light_red << "\n> ";
        draw_status_line();
        // The end of input counts as quitting.
        if (!read_command(words))
            break;
        // A result of 1 or more from the parser ends the game at once, without the end check.
        if (game.parser->execute(player, words) >= 1)
            break;
        if (check_end() >= 1)
            break;
    }
    return ask_play_again();
}

int ask_play_again() {
    const std::optional<bool> again = ask_yes_no("\nWould you like to play again? (Yes/No): ",
                                                 "\nPlease type at least either 'y' or 'n'.\n\n");
    // No answer, when input has ended, counts as no.
    return again.value_or(false) ? 0 : 1;
}

void free_game(Game& game) {
    if (game.world)
        World::destroy_instance();
    if (game.parser)
        Parser::destroy_instance();
    if (game.character_manager)
        Character_Manager::destroy_instance();
    if (game.clock)
        Game_Clock::destroy_instance();
    game.world = nullptr;
    game.parser = nullptr;
    game.character_manager = nullptr;
    game.clock = nullptr;
}

} // namespace glent
