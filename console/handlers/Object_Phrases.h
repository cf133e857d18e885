#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// What the handlers of the puzzles share: finding the artefacts a phrase names where the
// command looks for them, settling on one of them, and printing a reply.
namespace glent {

class Artefact;
class Character;

// The artefacts the actor carries that answer to the phrase.
std::vector<Artefact*> carried_matches(const Character& actor, std::string_view phrase);
// The loose artefacts in the actor's room that answer to the phrase.
std::vector<Artefact*> room_matches(const Character& actor, std::string_view phrase);
// The carried ones; only when nothing carried answers, those in the room.
std::vector<Artefact*> carried_else_room_matches(const Character& actor, std::string_view phrase);

// The artefact meant: the first match. With no match the missing reply is said; with ask_from
// matches or more the player is asked which one. Both give none.
Artefact* single_match(const std::vector<Artefact*>& matches, std::string_view missing,
                       std::size_t ask_from = 2);

// A reply of the game: a text that brings its own line end is written as it stands, any other
// is printed word-wrapped and ends the line.
void say(std::string_view text);

} // namespace glent
