#pragma once

#include "characters/Character.h"

namespace glent {

// Lies across the path in the vast cavern, barring the way east, until the gold coins give it
// a pillow and it goes to sleep out of play (location 0).
class Dragon : public Character {
public:
    Dragon();
    ~Dragon() override;
    int act() override;
    int respond(Character& actor, const Word_List& words) override;
    // The dragon's reaction to a give aimed at it.
    int accept_gift(Character& actor, const Word_List& words);
};

} // namespace glent
