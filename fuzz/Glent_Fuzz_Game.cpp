/*
 * Sets up a fresh game for each fuzz run and turns saved games into file bytes. start_new_game
 * installs the console output, input and random source, then destroys and rebuilds the World,
 * Character_Manager and Game_Clock singletons. saved_game_bytes writes a Saved_Game through
 * Saved_Game_Writer, field by field in a fixed order. save_running_game lets write_saved_game fill
 * a writer from the game in progress.
 */
#include "Glent_Fuzz_Game.h"

#include "characters/Character_Manager.h"
#include "game/Game.h"
#include "game/Game_Clock.h"
#include "game/Random.h"
#include "parser/Parser.h"
#include "save/Saved_Game_Bytes.h"
#include "screen/Console.h"
#include "screen/Line_Input.h"
#include "screen/Plain_Text_Device.h"
#include "world/World.h"

#include <cstdlib>
#include <iostream>
#include <memory>
#include <sstream>

namespace glent::fuzzing {

void start_new_game(std::uint32_t seed) {
    // A stream without a buffer takes everything and keeps nothing. GLENT_FUZZ_SHOW shows the
    // game on standard error instead, to follow what an input does.
    static std::ostream discarded(nullptr);
    static std::istringstream nothing_typed;
    static const bool shown = std::getenv("GLENT_FUZZ_SHOW") != nullptr;
    install_console_device(std::make_unique<Plain_Text_Device>(shown ? std::cerr : discarded));
    // The same static stream serves every run, so clear() resets the end-of-input state that the
    // previous game's reads left on it.
    nothing_typed.clear();
    install_input(nothing_typed, false);
    install_random_source(seeded_random(seed));

    // The singletons are destroyed before set_up_world, so the new game does not start from the
    // world, characters or clock of the previous input.
    World::destroy_instance();
    Character_Manager::destroy_instance();
    Game_Clock::destroy_instance();
    set_up_world();
    Parser::instance().build_verb_table();
    Game_Clock& clock = Game_Clock::instance();
    clock.minute = 0;
    clock.hour = 19;
    clock.day = 0;
}

std::string saved_game_bytes(const Saved_Game& saved) {
    Saved_Game_Writer file;
    // Rooms carry no count in the file: each room writes its exits, then its visited flag.
    for (const Saved_Game::Room_Record& room : saved.rooms) {
        for (const std::int32_t exit : room.exits)
            file.put_int32(exit);
        file.put_flag(room.visited);
    }
    // Artefacts and, later, characters are each preceded by their count, unlike rooms and open
    // flags.
    file.put_int32(static_cast<std::int32_t>(saved.artefacts.size()));
    for (const Saved_Game::Artefact_Record& artefact : saved.artefacts) {
        file.put_counted_string(artefact.name);
        file.put_int32(artefact.location);
        file.put_byte(artefact.state);
        file.put_flag(artefact.worn);
    }
    file.put_int32(saved.player_location);
    file.put_byte(saved.player_state);
    file.put_int32(0);
    file.put_int32(static_cast<std::int32_t>(saved.characters.size()));
    for (const Saved_Game::Character_Record& character : saved.characters) {
        file.put_counted_string(character.name);
        file.put_int32(character.location);
        file.put_byte(character.state);
    }
    for (const std::int32_t field :
         {saved.minutes_per_hour, saved.hours_per_day, saved.minute, saved.hour, saved.day})
        file.put_int32(field);
    // The open flags close the file, one flag each, with no count before them.
    for (const bool open : saved.open_flags)
        file.put_flag(open);
    return file.bytes();
}

std::string save_running_game() {
    Saved_Game_Writer file;
    write_saved_game(file);
    return file.bytes();
}

} // namespace glent::fuzzing
