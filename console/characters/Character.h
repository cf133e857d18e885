#pragma once

#include "parser/Word_List.h"
#include "world/Artefact_Manager.h"

namespace glent {

// A person or creature of the game: the player or one of the other characters.
class Character : public Entity {
public:
    explicit Character(std::string_view name);
    ~Character() override;

    // Takes an artefact lying at the character's location out of world_artefacts into the
    // inventory; its location is not changed. False, and nothing changes, otherwise.
    virtual bool take(Artefact& artefact);
    // Puts a carried artefact at the character's location, at the end of world_artefacts.
    virtual bool drop(Artefact& artefact);
    // What the character does each turn.
    virtual int act();
    // The reaction when the actor (always the player) gives the character something or tells
    // it something; words is the whole command.
    virtual int respond(Character& actor, const Word_List& words);

    // What the character carries; deleted with it.
    Inventory inventory;
};

} // namespace glent
