#pragma once

#include "characters/Character.h"

namespace glent {

// Haunts the cellars and scares the player off into another cellar, unless the player comes
// with bell, book and lit candle.
class Ghost : public Character {
public:
    Ghost();
    ~Ghost() override;
    int act() override;
    int respond(Character& actor, const Word_List& words) override;
};

// A cellar, 20 to 29, drawn at random.
int random_cellar();

} // namespace glent
