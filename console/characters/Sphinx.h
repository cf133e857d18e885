#pragma once

#include "characters/Character.h"

namespace glent {

// Guards the narthex. Once the player carries the hornbeaker it asks its riddle (state 1); the
// answer "man" turns it to stone and out of play.
class Sphinx : public Character {
public:
    Sphinx();
    ~Sphinx() override;
    int act() override;
    int respond(Character& actor, const Word_List& words) override;
    // The sphinx's reaction to a tell aimed at it.
    int check_answer(const Word_List& words);
};

} // namespace glent
