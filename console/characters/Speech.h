#pragma once

#include <string_view>

namespace glent {

// Says a character's line as a paragraph of its own: a line break, dark yellow, the text
// word-wrapped and its line ended.
void say_paragraph(std::string_view text);

// The guard every character's respond starts with: prints "That's hardly feasible.\n" and
// answers false when the character is not where the actor is.
class Character;
bool within_reach(const Character& character, const Character& actor);

} // namespace glent
