/*
 * Implements the puzzle fixture: each test gets a fresh game with the opening text discarded, then
 * sets the scene through helpers that move artefacts between the loose list and the inventory
 * while keeping the player's load in step. Commands go through the parser singleton as a list of
 * words. expect_refusals restarts the game for every case, snapshots world_state and the clock
 * after the scene, runs the command and requires both to be unchanged.
 */
#include "Puzzle_Fixture.h"

#include "characters/Character_Manager.h"
#include "game/Game_Clock.h"
#include "parser/Parser.h"
#include "world/World.h"

#include <sstream>

namespace glent::testing {

// Reading the output here throws away the opening text, so a test's first output() holds only its
// own command's reply.
void Puzzle_Test::SetUp() {
    Glent_Test::SetUp();
    start_game();
    output();
}

// Words are split on whitespace, so repeated spaces collapse and an empty command gives an empty
// list.
int Puzzle_Test::run(const std::string& command) {
    Word_List words;
    std::istringstream typed_words(command);
    for (std::string word; typed_words >> word;)
        words.push_back(word);
    return Parser::instance().execute(player(), words);
}

Artefact& Puzzle_Test::artefact(const std::string& name) {
    // The loose list is searched before the inventory.
    Artefact* found = world_artefacts().find_by_name(name);
    if (!found)
        found = player().inventory.find_by_name(name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
}

Room& Puzzle_Test::room(int id) {
    return *World::instance().room(id);
}

void Puzzle_Test::carry(const std::string& name) {
    Artefact& thing = artefact(name);
    // The load grows only when transfer actually moved the artefact, so carrying something already
    // carried leaves the load unchanged.
    if (world_artefacts().transfer(thing, player().inventory))
        player().load += thing.weight;
}

void Puzzle_Test::put(const std::string& name, int location) {
    Artefact& thing = artefact(name);
    if (player().inventory.transfer(thing, world_artefacts()))
        player().load -= thing.weight;
    // The location is set whether or not the artefact was carried.
    thing.location = location;
}

bool Puzzle_Test::carried(const std::string& name) {
    return player().inventory.find_by_name(name) != nullptr;
}

int Puzzle_Test::minutes() {
    const Game_Clock& clock = Game_Clock::instance();
    // For day 0 at 19:00 this gives 19 × 60 = 1140.
    return (clock.day * 24 + clock.hour) * 60 + clock.minute;
}

std::string Puzzle_Test::world_state() {
    std::ostringstream state;
    const auto list = [&state](const char* where, const Artefact_Manager& artefacts) {
        for (const Artefact* thing : artefacts.items())
            state << where << ' ' << thing->get_name() << " @" << thing->location << " s"
                  << int{thing->state} << " w" << thing->weight << (thing->worn ? " worn" : "")
                  << " '" << thing->get_description() << "'\n";
    };
    list("loose", world_artefacts());
    list("carried", player().inventory);
    for (const auto& [id, place] : World::instance().rooms()) {
        state << "room " << id << ':';
        for (const std::int32_t exit : place->exits)
            state << ' ' << exit;
        state << '\n';
    }
    state << "player @" << player().location << " load " << player().load << '\n';
    return state.str();
}

void Puzzle_Test::restart() {
    TearDown();
    SetUp();
}

void Puzzle_Test::expect_refusals(const std::vector<Refusal>& cases) {
    for (const Refusal& refusal : cases) {
        SCOPED_TRACE(refusal.command);
        restart();
        // The scene is built before the snapshot, so only changes made by the command itself are
        // compared.
        refusal.scene();
        const std::string before = world_state();
        const int time = minutes();
        EXPECT_EQ(run(refusal.command), -1);
        EXPECT_EQ(unwrapped(output()), refusal.reply);
        EXPECT_EQ(world_state(), before);
        EXPECT_EQ(minutes(), time);
    }
}

} // namespace glent::testing
