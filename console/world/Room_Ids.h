#pragma once

#include <cstdint>

namespace glent {

// The rooms that the game's rules name, by id (the world's table of rooms gives every id its
// room). Every rule that names a room uses these names.
namespace rooms {
inline constexpr std::int32_t entrance_hall = 1; // where the grandfather clock stands
inline constexpr std::int32_t front_entrance = 5;
inline constexpr std::int32_t drive = 6;
inline constexpr std::int32_t back_of_hallway = 7;
inline constexpr std::int32_t drawing_room = 10;
inline constexpr std::int32_t terrace = 14;
inline constexpr std::int32_t parterre = 15;
inline constexpr std::int32_t long_avenue = 16;
inline constexpr std::int32_t corner_of_path = 17;
inline constexpr std::int32_t grounds = 18;
inline constexpr std::int32_t cellar_steps = 19;
// The maze of cellars: every id from the first to the last.
inline constexpr std::int32_t first_cellar = 20;
inline constexpr std::int32_t last_cellar = 29; // the bricked-up wall to the vast cavern
inline constexpr std::int32_t crypt = 30;
inline constexpr std::int32_t vast_cavern = 31; // the dragon's
inline constexpr std::int32_t narthex = 32;     // the sphinx's
inline constexpr std::int32_t glent_hall = 33;  // the hall of the magic spring
inline constexpr std::int32_t chapel = 37;
inline constexpr std::int32_t small_studio = 38;
inline constexpr std::int32_t parlour = 39;
inline constexpr std::int32_t east_corridor = 41;
inline constexpr std::int32_t box_room = 44;
inline constexpr std::int32_t bathroom = 45;
inline constexpr std::int32_t balcony = 46;
inline constexpr std::int32_t first_attic = 47;   // up from the small studio
inline constexpr std::int32_t chimney_attic = 49; // behind the boarding, with the safe
inline constexpr std::int32_t kitchen_garden = 51;
inline constexpr std::int32_t maze_entrance = 52;
} // namespace rooms

// Where an entity is when it is in no room.
inline constexpr std::int32_t out_of_play = 0; // not revealed yet, or gone for good
inline constexpr std::int32_t parked = -1;     // carried, while a game is saved or restored

} // namespace glent
