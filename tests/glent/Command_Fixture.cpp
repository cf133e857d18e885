/*
 * Helpers for command tests. SetUp starts a new game and discards its opening text. run splits a
 * typed line into words and hands them to the parser. The other helpers find, move and weigh
 * artefacts and look up rooms and characters; each lookup throws when no name or id matches, so a
 * typo in a test fails loudly instead of acting on nothing.
 */
#include "Command_Fixture.h"

#include "game/Game_Clock.h"
#include "parser/Parser.h"

namespace glent::testing {

void Command_Test::SetUp() {
    Glent_Test::SetUp();
    start_game();
    // Discards the opening text, so that the first reply() in a test holds only the command's own
    // output.
    output();
}

int Command_Test::run(const std::string& command) {
    Word_List words;
    // Splits at every blank and skips empty pieces, so "close  torch" or a leading blank still
    // gives two words. When no blank is left, find returns npos, and min turns that into the
    // string's length.
    for (std::size_t start = 0; start < command.size();) {
        const std::size_t end = std::min(command.find(' ', start), command.size());
        if (end > start)
            words.push_back(command.substr(start, end - start));
        start = end + 1;
    }
    return Parser::instance().execute(player(), words);
}

std::string Command_Test::reply() {
    return unwrapped(output());
}

int Command_Test::minutes() const {
    const Game_Clock& clock = Game_Clock::instance();
    // Counts minutes from 19:00 on day 0. For example, day 1 at 20:05 gives (24 + 20 - 19) * 60 +
    // 5 = 1505.
    return (clock.day * 24 + clock.hour - 19) * 60 + clock.minute;
}

Artefact& Command_Test::thing(const std::string& name) {
    Artefact* found = player().inventory.find_by_name(name);
    if (!found)
        found = world_artefacts().find_by_name(name);
    if (!found)
        throw std::runtime_error("no artefact named " + name);
    return *found;
}

void Command_Test::carry(const std::string& name) {
    Artefact& artefact = thing(name);
    // The load changes only when transfer reports that the artefact moved, so carrying something
    // that is already carried leaves the load alone.
    if (world_artefacts().transfer(artefact, player().inventory))
        player().load += artefact.weight;
}

void Command_Test::place(const std::string& name, int location) {
    Artefact& artefact = thing(name);
    if (player().inventory.transfer(artefact, world_artefacts()))
        player().load -= artefact.weight;
    // The location is set even if the artefact was already loose, which moves it from room to
    // room.
    artefact.location = location;
}

bool Command_Test::carries(const std::string& name) {
    return player().inventory.find_by_name(name) != nullptr;
}

int Command_Test::carried_weight() {
    int total = 0;
    for (const Artefact* artefact : player().inventory.items())
        total += artefact->weight;
    return total;
}

Room& Command_Test::room(int id) {
    Room* found = World::instance().room(id);
    if (!found)
        throw std::runtime_error("no room " + std::to_string(id));
    return *found;
}

Character& Command_Test::character(const std::string& name) {
    Character* found = Character_Manager::instance().find_by_name(name);
    if (!found)
        throw std::runtime_error("no character named " + name);
    return *found;
}

} // namespace glent::testing
