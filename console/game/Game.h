#pragma once

namespace glent {

class World;
class Character_Manager;
class Parser;
class Game_Clock;

// One run of the program: the singletons of the game being played and the next quarter hour
// to chime (0 the full hour, 1 quarter past, 2 half past, 3 quarter to). The quarter is set
// only when the Game is made, so a new game goes on from where the last one left it.
struct Game {
    World* world = nullptr;
    Character_Manager* character_manager = nullptr;
    Parser* parser = nullptr;
    Game_Clock* clock = nullptr;
    int quarter = 0;
};

// Plays games until the player declines another one, then shows the goodbye screen.
void run_game(Game& game);
// Sets up a new game at 18:59 on day 0 and shows the title and introduction screens.
int new_game(Game& game);
// The turn loop of one game; returns the answer to the play-again question (0 play again,
// 1 stop).
int play(Game& game);
// Empties the world and the characters of a finished game; the player, the parser and the
// clock stay.
void clear_finished_game();
void title_screen();
// Prints the clock's chime when a quarter hour has come.
void sound_chimes(Game& game);
// 1, after printing the ending, when the game is won or lost; else 0.
int check_end();
// 0 when the answer starts with y, 1 when it starts with n (or input has ended).
int ask_play_again();
// Destroys the objects the Game points to.
void free_game(Game& game);

// The world of a new game, without its screens: the rooms and artefacts, the letter in the
// player's hands and the four other characters.
void set_up_world();
// The four other characters, made and registered for a new game.
void create_characters();
// The letter goes from world_artefacts to the player's inventory.
void give_letter_to_player();

} // namespace glent
