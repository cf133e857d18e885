#include "world/Build_World.h"

#include "characters/Character_Manager.h"

namespace glent {

void build_world() {
    Character_Manager::instance().player().location = 1;
    build_rooms();
    build_artefacts();
}

} // namespace glent
