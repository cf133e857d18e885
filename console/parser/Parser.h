#pragma once

#include "parser/Word_List.h"

#include <compare>
#include <map>
#include <string>
#include <vector>

namespace glent {

class Character;

// A verb handler: carries out one command for the acting character (always the player) and
// returns 0 when it acted, -1 when it refused or asked back, 1 or more to end the game (only
// quitting does). It may change the word list it is given.
using Verb_Handler = int (*)(Character& actor, Word_List& words);

// The key of the verb table: a verb and the particle registered with it (empty when the verb
// stands alone), both lower case.
struct Verb_Key {
    std::string verb;
    std::string particle;
    friend auto operator<=>(const Verb_Key&, const Verb_Key&) = default;
};

// Reads commands into words and dispatches them through the verb table.
class Parser {
public:
    // The one parser, made on first use; its table is filled by build_verb_table.
    static Parser& instance();
    static void destroy_instance();

    // Adds the key with its handler; false, keeping the first handler, when the key is there
    // already. A particle is remembered the first time it is registered.
    bool register_verb(std::string_view verb, std::string_view particle, Verb_Handler handler);
    // Registers the game's 71 entries; does nothing when the table is filled already.
    void build_verb_table();

    // The table entry a command reaches, or none. Prints "That doesn't make sense. " for a
    // particle with no object on one side. An entry whose handler is not in the game yet holds
    // no handler.
    const Verb_Handler* find_handler(const Word_List& words) const;
    // Lower-cases the words, removes every "a", "an" and "the" and runs the command's handler;
    // without one prints "I don't know how to do that.\n" and returns 0.
    int execute(Character& actor, Word_List& words) const;

    const std::map<Verb_Key, Verb_Handler>& verb_table() const { return verb_table_; }
    const std::vector<std::string>& particles() const { return particles_; }

private:
    std::map<Verb_Key, Verb_Handler> verb_table_;
    std::vector<std::string> particles_;
};

} // namespace glent
