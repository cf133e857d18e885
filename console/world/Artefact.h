#pragma once

#include "world/Entity.h"

namespace glent {

// An object lying about the house. Openable artefacts carry their condition at the start of
// their description ("open ..." or "closed ...").
class Artefact : public Entity {
public:
    explicit Artefact(std::string_view name) : Entity(name) {}
    ~Artefact() override;

    // True when the description begins with "open".
    bool is_open() const;

    // Counted against the player's capacity.
    std::int32_t weight = 0;
    // Scenery: never listed in a room and never taken.
    bool not_listed = false;
    // Listed in its room but cannot be taken.
    bool fixed = false;
    // The player is wearing it.
    bool worn = false;
};

} // namespace glent
