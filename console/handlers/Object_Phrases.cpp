/*
 * Settles a phrase on one artefact: carried matches are tried before those in the room,
 * single_match reports none or asks which when there are too many, and say chooses between raw and
 * word-wrapped output.
 */
#include "handlers/Object_Phrases.h"

#include "parser/Word_Tools.h"
#include "screen/Console.h"
#include "screen/Wrapped_Output.h"

namespace glent {

std::vector<Artefact*> carried_matches_else_here(const Character& actor, std::string_view phrase) {
    std::vector<Artefact*> matches = carried_matches(actor, phrase);
    if (matches.empty())
        matches = matches_here(actor, phrase);
    return matches;
}

Artefact* single_match(const std::vector<Artefact*>& matches, std::string_view missing,
                       std::size_t ask_from) {
    if (matches.empty()) {
        say(missing);
        return nullptr;
    }
    // With the default ask_from of 2, two matches already ask which one.
    if (matches.size() >= ask_from) {
        ask_which_one(matches);
        return nullptr;
    }
    return matches.front();
}

void say(std::string_view text) {
    if (text.ends_with('\n'))
        out() << text;
    else
        print_wrapped(text);
}

} // namespace glent
