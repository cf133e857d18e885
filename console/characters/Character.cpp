/*
 * Gives every character its default moves: take and drop pass an artefact between world_artefacts
 * and the inventory, while act and respond do nothing and answer 0.
 */
#include "characters/Character.h"

#include "world/Room_Ids.h"
#include "world/World.h"

namespace glent {

Character::Character(std::string_view name) : Entity(name) {
    location = out_of_play;
}

Character::~Character() = default;

bool Character::take(Artefact& artefact) {
    if (artefact.location != location)
        return false;
    return world_artefacts().transfer(artefact, inventory);
}

bool Character::drop(Artefact& artefact) {
    if (!inventory.contains(artefact))
        return false;
    // Set before the transfer, so the artefact arrives already placed in the room.
    artefact.location = location;
    return inventory.transfer(artefact, world_artefacts());
}

int Character::act() {
    return 0;
}

int Character::respond(Character&, const Word_List&) {
    return 0;
}

} // namespace glent
