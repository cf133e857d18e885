#pragma once

#include "save/Saved_Game_Bytes.h"
#include "world/Directions.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A saved game: the changeable values of the running game, written to and read from a file of
// six sections without gaps (rooms, artefacts, the player, the other characters, the clock, the
// open flags). Restoring loads over the world of the running game; what the file does not hold
// keeps its current value.
namespace glent {

class Player;

// The artefacts whose open condition the file keeps, in file order.
inline constexpr std::array<std::string_view, 6> saved_open_artefacts{
    "sliding door", "medicine cabinet", "small door", "safe", "sarcophagus", "torch"};

// A saved game read from a file, every value checked against the running game.
struct Saved_Game {
    struct Room_Record {
        std::array<std::int32_t, direction_count> exits{};
        bool visited = false;
    };
    struct Artefact_Record {
        std::string name;
        std::int32_t location = 0; // -1 for an artefact the player carried
        std::uint8_t state = 0;
        bool worn = false;
    };
    struct Character_Record {
        std::string name;
        std::int32_t location = 0;
        std::uint8_t state = 0;
    };

    // One record for every room, in id order.
    std::vector<Room_Record> rooms;
    std::vector<Artefact_Record> artefacts;
    std::int32_t player_location = 0;
    std::uint8_t player_state = 0;
    std::vector<Character_Record> characters;
    std::int32_t minutes_per_hour = 0;
    std::int32_t hours_per_day = 0;
    std::int32_t minute = 0;
    std::int32_t hour = 0;
    std::int32_t day = 0;
    std::array<bool, saved_open_artefacts.size()> open_flags{};
};

// Writes the running game in the file's format. The player's carried artefacts are parked for
// the writing, so that they are written with the other artefacts with location -1.
void write_saved_game(Saved_Game_Writer& file);

// The size of the file that write_saved_game gives for the running game.
std::size_t saved_game_size();

// Reads a file's bytes into a saved game, checking every value against the running game: the
// exact size, the counts, names of 1 to 32 bytes that name each artefact and character of the
// game once, exits and locations inside the world, flags 0 or 1, and a clock of 60 minutes and
// 24 hours with its time in range. Nothing when any check fails.
std::optional<Saved_Game> parse_saved_game(std::string_view file);

// Restores the game from a file's bytes. Changes nothing and returns false unless every value
// has passed its checks; otherwise loads the values, rebuilds the descriptions that follow from
// them and the weights, and returns true.
bool read_saved_game(std::string_view file);

// Moves every carried artefact, in inventory order, to the end of world_artefacts with location
// -1; the player then carries nothing and the load is 0.
void park_carried_items(Player& player);
// Hands every artefact of world_artefacts at location -1, in list order, back to the player
// without the capacity check (their location stays -1), and sets the load to the sum of the
// carried weights.
void unpark_carried_items(Player& player);

} // namespace glent
