#pragma once

#include <ostream>

// Colour manipulators, written into the output stream like values: out() << fg_cyan << "...".
// Each flushes the stream and then changes one half of the console's current attribute; the
// colour stays in force for everything printed afterwards.
namespace glent {

// Numbers of the console's standard 16-colour palette.
namespace palette {
inline constexpr int black = 0;
inline constexpr int blue = 1;
inline constexpr int green = 2;
inline constexpr int cyan = 3;
inline constexpr int red = 4;
inline constexpr int magenta = 5;
inline constexpr int dark_yellow = 6;
inline constexpr int grey = 7;
inline constexpr int dark_grey = 8;
inline constexpr int light_blue = 9;
inline constexpr int light_green = 10;
inline constexpr int light_cyan = 11;
inline constexpr int light_red = 12;
inline constexpr int light_magenta = 13;
inline constexpr int yellow = 14;
inline constexpr int white = 15;
} // namespace palette

std::ostream& fg_black(std::ostream& stream);
std::ostream& fg_blue(std::ostream& stream);
std::ostream& fg_green(std::ostream& stream);
std::ostream& fg_cyan(std::ostream& stream);
std::ostream& fg_red(std::ostream& stream);
std::ostream& fg_magenta(std::ostream& stream);
std::ostream& fg_dark_yellow(std::ostream& stream);
std::ostream& fg_grey(std::ostream& stream);
std::ostream& fg_light_blue(std::ostream& stream);
std::ostream& fg_light_cyan(std::ostream& stream);
std::ostream& fg_light_red(std::ostream& stream);
std::ostream& fg_white(std::ostream& stream);
std::ostream& bg_blue(std::ostream& stream);
std::ostream& bg_green(std::ostream& stream);
std::ostream& bg_white(std::ostream& stream);

// Flush, then clear the screen (clear_screen) or the rest of the cursor's row
// (clear_to_end_of_line).
std::ostream& cls(std::ostream& stream);
std::ostream& clear_line(std::ostream& stream);

} // namespace glent
