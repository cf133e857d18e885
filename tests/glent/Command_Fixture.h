#pragma once

#include "Glent_Fixture.h"
#include "characters/Character_Manager.h"
#include "world/World.h"

#include <string>

namespace glent::testing {

// A new game in which each test sets the world up directly, types one command through the
// parser and checks the reply and the world.
class Command_Test : public Glent_Test {
protected:
    void SetUp() override;

    // Runs the command as typed (words split at blanks) and returns the handler's result.
    int run(const std::string& command);
    // The reply so far without the line ends that wrapping put in, which is then forgotten.
    std::string reply();
    // Minutes since 19:00 on day 0.
    int minutes() const;

    // The artefact of that name, carried or loose.
    Artefact& thing(const std::string& name);
    // Puts the artefact into the player's hands; the load rises by its weight.
    void carry(const std::string& name);
    // Puts the artefact loose at a location (0 out of play); the load falls if it was carried.
    void place(const std::string& name, int location);
    bool carries(const std::string& name);
    // The sum of the weights of what the player carries, which the load must always equal.
    int carried_weight();
    Room& room(int id);
    Character& character(const std::string& name);
};

} // namespace glent::testing
