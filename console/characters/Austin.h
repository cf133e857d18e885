#pragma once

#include "characters/Character.h"

namespace glent {

// The house cat: wanders the rooms of the house and ignores the player.
class Austin : public Character {
public:
    Austin();
    ~Austin() override;
    int act() override;
    int respond(Character& actor, const Word_List& words) override;
};

} // namespace glent
