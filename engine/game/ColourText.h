#pragma once

#include "StateTypes.h"

#include <optional>
#include <string>
#include <string_view>

namespace vesk {

// Colours written as text, as the preferences file and the game's style rows hold them: a
// colour name ("clGreen", "clWindow"; any case), "$" and hexadecimal digits, "0x" and
// hexadecimal digits, or a decimal number (a system colour is negative as a signed number).

// The first system colour: system colour n is SystemColourBase + n.
inline constexpr TColor SystemColourBase = 0xFF000000;

// Reads a colour text; none when it is no colour name and no number that fits 32 bits.
std::optional<TColor> ColourFromText(std::string_view text);

// Writes a colour as its name where it has one, else as "$" and eight upper-case hexadecimal
// digits ("$00A00000").
std::string ColourToText(TColor colour);

// Reads a whole number written in decimal (with a sign), "$" hexadecimal or "0x" hexadecimal,
// with blanks around it; none when the text is no such number or it does not fit 32 bits
// (hexadecimal up to eight digits, read as the bits of a signed number).
std::optional<int> IntegerFromText(std::string_view text);

// The colour system colour `index` has on a classic desktop; used where the screen has no
// matching colour of its own. Black for an index the desktop does not know.
TColor ClassicSystemColour(int index);

// Whether a colour names a system colour (negative as a signed number); the system colour's
// index is its low byte.
inline bool IsSystemColour(TColor colour) {
    return (colour & 0x80000000) != 0;
}

} // namespace vesk
