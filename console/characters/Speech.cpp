/*
 * Helpers every character shares for speaking its lines and for checking that the actor is in the
 * same room before it responds.
 */
#include "characters/Speech.h"

#include "characters/Character.h"
#include "screen/Colours.h"
#include "screen/Console.h"
#include "screen/Wrapped_Output.h"

namespace glent {

void say_paragraph(std::string_view text) {
    out() << "\n" << fg_dark_yellow;
    print_wrapped(text);
}

bool within_reach(const Character& character, const Character& actor) {
    if (character.location == actor.location)
        return true;
    out() << "That's hardly feasible.\n";
    return false;
}

} // namespace glent
