#pragma once

#include "handlers/Artefact_Lookup.h"

#include <cstddef>
#include <string_view>
#include <vector>

// What the handlers of the puzzles share beside the lookups: settling on the one artefact a
// phrase names, and printing a reply.
namespace glent {

// The artefacts the actor carries that the phrase names; only when it names nothing carried,
// the loose ones in the actor's room.
std::vector<Artefact*> carried_matches_else_here(const Character& actor, std::string_view phrase);

// The artefact meant: the first match. With no match the missing reply is said; with ask_from
// matches or more the player is asked which one. Both give none.
Artefact* single_match(const std::vector<Artefact*>& matches, std::string_view missing,
                       std::size_t ask_from = 2);

// A reply of the game: a text that brings its own line end is written as it stands, any other
// is printed word-wrapped and ends the line.
void say(std::string_view text);

} // namespace glent
