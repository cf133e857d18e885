#pragma once

#include <array>
#include <string>
#include <string_view>

namespace glent {

inline constexpr int direction_count = 10;

// The exit order used everywhere: index 0 north to 7 north-west, 8 up, 9 down.
inline constexpr std::array<std::string_view, direction_count> direction_names{
    "north",      "north-east", "east",       "south-east", "south",
    "south-west", "west",       "north-west", "up",         "down"};

// Indices into a room's exits, by direction.
namespace way {
inline constexpr int north = 0;
inline constexpr int north_east = 1;
inline constexpr int east = 2;
inline constexpr int south_east = 3;
inline constexpr int south = 4;
inline constexpr int south_west = 5;
inline constexpr int west = 6;
inline constexpr int north_west = 7;
inline constexpr int up = 8;
inline constexpr int down = 9;
} // namespace way

// The direction's name for 0 to 9; empty for any other index.
std::string direction_name(int index);

} // namespace glent
