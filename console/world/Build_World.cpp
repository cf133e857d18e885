/*
 * Starts a new game's world: the player goes to the entrance hall, then the rooms, then the
 * artefacts are built.
 */
#include "world/Build_World.h"

#include "characters/Character_Manager.h"
#include "world/Room_Ids.h"

namespace glent {

void build_world() {
    Character_Manager::instance().player().location = rooms::entrance_hall;
    build_rooms();
    build_artefacts();
}

} // namespace glent
