#pragma once

namespace glent {

// Fills the World with the game: the player in room 1, the 52 rooms and the 51 artefacts of a
// new game, every room unvisited and every artefact in its starting place.
void build_world();

// The two halves of build_world.
void build_rooms();
void build_artefacts();

} // namespace glent
