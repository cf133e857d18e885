#pragma once

#include "characters/Character.h"

namespace glent {

// The one playing, with a limit on what can be carried.
class Player : public Character {
public:
    Player();
    ~Player() override;

    // Refuses when the artefact would take the load above the capacity; no location check (the
    // caller has found the artefact in the room).
    bool take(Artefact& artefact) override;
    bool drop(Artefact& artefact) override;

    std::int32_t capacity = 30;
    // The sum of the weights of the carried artefacts.
    std::int32_t load = 0;
};

} // namespace glent
