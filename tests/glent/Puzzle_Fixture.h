#pragma once

#include "Glent_Fixture.h"

#include <functional>
#include <string>
#include <vector>

namespace glent {
class Artefact;
class Room;
} // namespace glent

namespace glent::testing {

// A new game in which a test sets the scene directly, types one command and checks the reply
// and the world.
class Puzzle_Test : public Glent_Test {
protected:
    void SetUp() override;

    // Runs one typed line through the parser, as the turn loop does.
    int run(const std::string& command);
    // The artefact of that name, loose or carried.
    Artefact& artefact(const std::string& name);
    Room& room(int id);
    // The player picks the artefact up (the load counts its weight), wherever it lies.
    void carry(const std::string& name);
    // The artefact lies loose in the room (out of the player's hands if carried).
    void put(const std::string& name, int location);
    bool carried(const std::string& name);
    // Minutes since midnight before the game's first day.
    int minutes();
    // Everything a handler may change but the clock: every artefact (list, location, state,
    // description, weight, worn), every exit, the player's room and load.
    std::string world_state();

    // A command refused in a scene: the reply, the result -1, and nothing changed, not even the
    // clock.
    struct Refusal {
        std::string command;
        std::function<void()> scene;
        std::string reply;
    };
    // Plays each case in a new game; wrapped replies are compared unwrapped.
    void expect_refusals(const std::vector<Refusal>& cases);
    // Starts a new game in place of the present one.
    void restart();
};

} // namespace glent::testing
