/*
 * Wraps the character's take and drop with a running load that take keeps at or below capacity.
 * With capacity 30 and load 25, an artefact of weight 6 is refused.
 */
#include "characters/Player.h"

#include "world/World.h"

namespace glent {

Player::Player() : Character("the_player") {}

Player::~Player() = default;

bool Player::take(Artefact& artefact) {
    if (load + artefact.weight > capacity)
        return false;
    if (!world_artefacts().transfer(artefact, inventory))
        return false;
    load += artefact.weight;
    return true;
}

bool Player::drop(Artefact& artefact) {
    if (!Character::drop(artefact))
        return false;
    load -= artefact.weight;
    return true;
}

} // namespace glent
