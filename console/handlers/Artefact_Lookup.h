#pragma once

#include "characters/Character.h"
#include "world/World.h"

#include <string_view>
#include <vector>

// The lookups the verb handlers make for the phrases a command names.
namespace glent {

// The artefacts the actor carries that the phrase names, wherever they were picked up.
inline std::vector<Artefact*> carried_matches(const Character& actor, std::string_view phrase) {
    return actor.inventory.resolve(phrase, -1);
}

// The loose artefacts the phrase names in the actor's room.
inline std::vector<Artefact*> matches_here(const Character& actor, std::string_view phrase) {
    return world_artefacts().resolve(phrase, actor.location);
}

// The loose artefacts the phrase names, wherever they lie.
inline std::vector<Artefact*> matches_anywhere(std::string_view phrase) {
    return world_artefacts().resolve(phrase, -1);
}

// Whether the artefact is the one with that name (names never change).
inline bool is_named(const Artefact* artefact, std::string_view name) {
    return artefact && artefact->get_name() == name;
}

// The artefact of that name the actor carries, or none.
inline Artefact* carried(const Character& actor, std::string_view name) {
    return actor.inventory.find_by_name(name);
}

// The loose artefact of that name, or none while a character carries it.
inline Artefact* loose(std::string_view name) {
    return world_artefacts().find_by_name(name);
}

} // namespace glent
