#pragma once

#include "GameWindows.h"

#include <array>
#include <string_view>

namespace vesk {

struct EngineContext;
class TSKELDM;

// The font and size a font group has when the game's settings give none.
inline constexpr const char* DefaultGameFontName = "MS Sans Serif";
inline constexpr int DefaultGameFontSize = 8;

// The three font groups of a game, in the order the windows take them: the conversation
// window, the map notes with the conversation's choices, the main page controls.
using GameFonts = std::array<GameFontGroup, 3>;

// The styles that style letters add: "B" bold, "I" italic, "U" underline, "S" strike-out, each
// in upper case wherever it occurs in the text; every other character is ignored.
FontStyleSet StylesFromLetters(std::string_view letters);

// Reads the three font groups from the game's system rows: charset and size from GVVal,
// text colour, font name, style letters and panel colour from GVDesc. A missing row or an
// empty value gives the default (charset 0, size 8, "MS Sans Serif", the system window-text
// colour, no styles, the system window colour for the first two panels and the button-face
// colour for the third); so does a colour text that is no whole number (a negative number is a
// system colour). Database errors propagate.
GameFonts ReadGameFonts(TSKELDM& dm);

// Reads the font groups and hands them to the windows. Database errors propagate.
void ApplyGameFonts(EngineContext& ctx);

} // namespace vesk
