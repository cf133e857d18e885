/*
 * Holds the game's fixed texts as inline constexpr string views: its title, its author line, an
 * introduction, and the closing passages for a win and for a loss.
 */
#pragma once

#include <string_view>

namespace glent {

inline constexpr std::string_view game_title = "The Hall of the Glent of Vardel";
inline constexpr std::string_view game_author = "The VESK Project";

// Each text is made of adjacent literals that the compiler joins into one string with no line
// breaks. The space at the end of each piece is what keeps the words apart.
inline constexpr std::string_view introduction_text =
    "They say that you should always be careful how you treat people, and it is doubly true that "
    "you should never, ever annoy an evil wizard. Malveth, the Black Warlock, is about as bad as "
    "they come, if not worse, and the Vardel family have just found out what it costs to cross "
    "him.";

inline constexpr std::string_view winning_text =
    "Minutes later you hear the crunch of tyres on the gravel as the family's car draws up "
    "outside. Pierre's family rush in and gather him up amid tears and laughter, and Mr Vardel "
    "takes your hand and shakes it, thanking you from the bottom of his heart for all that you "
    "have done. As you step out into the dawn you seem to hear, carried on the morning wind, the "
    "distant sound of Malveth screaming in frustrated rage.";

// Like the other passages, this one is a single paragraph with no newline, so whatever prints it
// decides the wrapping.
inline constexpr std::string_view losing_text =
    "As the grandfather clock in the hall finishes its chime, a wail of despair sounds through "
    "the house. Up in his bedroom Pierre Vardel turns to cold stone, never to wake again, and "
    "Malveth's triumphant laughter echoes on the coming storm.";

} // namespace glent
