#pragma once

#include "save/Saved_Game.h"

#include <cstdint>
#include <string>

// What the saved-game fuzzer and the program that writes its first inputs share: a new game of
// Glent with its output thrown away, and saved games written from their values.
namespace glent::fuzzing {

// Sets up the world of a new game at 19:00 on day 0 with random numbers from the seed; the
// world of any earlier game is deleted first. Nothing can be typed, and what the game prints is
// thrown away unless GLENT_FUZZ_SHOW is set in the environment (it then goes to standard error).
void start_new_game(std::uint32_t seed);

// The bytes of a saved-game file holding the values, field by field in file order (the
// player's load is written as 0, as a saved game always has it).
std::string saved_game_bytes(const Saved_Game& saved);

// The running game as a saved-game file.
std::string save_running_game();

} // namespace glent::fuzzing
