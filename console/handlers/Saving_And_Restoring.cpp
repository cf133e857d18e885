#include "game/Status_Line.h"
#include "handlers/Verb_Handlers.h"
#include "save/Saved_Game.h"
#include "save/Saved_Game_File.h"
#include "screen/Colours.h"
#include "screen/Console.h"
#include "screen/Line_Input.h"
#include "screen/Wrapped_Output.h"

namespace glent {

namespace {

// Asks for a file name: one whole input line, used as typed. Nothing at the end of input.
std::optional<std::string> ask_file_name(std::string_view question) {
    out() << fg_black << question;
    draw_status_line();
    return input().read_line();
}

} // namespace

int cmd_save(Character&, Word_List&) {
    const std::optional<std::string> name = ask_file_name("\nPlease enter filename to save: ");
    Replacing_File file(name.value_or(""));
    bool saved = false;
    if (file.is_open()) {
        Saved_Game_Writer game;
        write_saved_game(game);
        saved = file.commit(game.bytes());
    }
    if (!saved) {
        out() << fg_black << "\nCould not create file to save game. Game NOT saved.\n";
        return -1;
    }
    out() << "\nGame saved OK.\n";
    return 0;
}

int cmd_restore(Character&, Word_List&) {
    const std::optional<std::string> name = ask_file_name("\nPlease enter filename to restore: ");
    // A file one byte longer than a saved game of this world is already known to be wrong.
    const std::optional<std::string> contents =
        name ? read_regular_file(*name, saved_game_size() + 1) : std::nullopt;
    if (!contents || !read_saved_game(*contents)) {
        out() << fg_black << "\nCould not open saved game file. Game NOT restored.\n";
        return -1;
    }
    out() << "\nGame restored OK.\n";
    return 0;
}

int cmd_walkthrough(Character&, Word_List&) {
    out() << fg_black;
    print_wrapped("A walkthrough for this game can be downloaded from the same place as the "
                  "game's program file. Every clue you need to finish the game is contained in "
                  "the game itself, even where it is not obvious... after all, if everything "
                  "were obvious, where would the fun be?");
    out() << "\n";
    print_wrapped("Thank you for playing my game, and I hope you enjoy it.");
    return 0;
}

} // namespace glent
