#include "handlers/Verb_Handlers.h"
#include "parser/Parser.h"

namespace glent {

namespace {

struct Verb_Entry {
    const char* verb;
    const char* particle;
    Verb_Handler handler;
};

// Every command of the game, in registration order, which gives the particles their order.
// Entries without a handler belong to commands the game does not carry out yet: they are known
// to the parser, so that their particles shape the lookup, but answer as unknown commands.
constexpr Verb_Entry verb_entries[] = {
    {"look", "", nullptr}, // room description and movement
    {"l", "", nullptr},
    {"inventory", "", nullptr}, // taking, dropping, examining and inventory
    {"inv", "", nullptr},
    {"i", "", nullptr},
    {"take", "", nullptr},
    {"get", "", nullptr},
    {"take", "inventory", nullptr},
    {"show", "inventory", nullptr},
    {"examine", "", nullptr},
    {"go", "", nullptr}, // room description and movement
    {"north", "", nullptr},
    {"n", "", nullptr},
    {"northeast", "", nullptr},
    {"ne", "", nullptr},
    {"east", "", nullptr},
    {"e", "", nullptr},
    {"southeast", "", nullptr},
    {"se", "", nullptr},
    {"south", "", nullptr},
    {"s", "", nullptr},
    {"southwest", "", nullptr},
    {"sw", "", nullptr},
    {"west", "", nullptr},
    {"w", "", nullptr},
    {"northwest", "", nullptr},
    {"nw", "", nullptr},
    {"up", "", nullptr},
    {"u", "", nullptr},
    {"down", "", nullptr},
    {"d", "", nullptr},
    {"drop", "", nullptr}, // taking, dropping, examining and inventory
    {"dig", "", nullptr},  // digging, switching, picking and opening
    {"turn", "on", nullptr},
    {"turn", "off", nullptr},
    {"pick", "with", nullptr},
    {"open", "", nullptr},
    {"close", "", nullptr}, // closing, lubricating, retrieving and lighting
    {"smear", "on", nullptr},
    {"rub", "on", nullptr},
    {"get", "with", nullptr},
    {"take", "with", nullptr},
    {"light", "with", nullptr},
    {"put", "in", nullptr}, // putting, viewing and looking up
    {"view", "with", nullptr},
    {"put", "down", nullptr},
    {"view", "through", nullptr},
    {"look", "at", nullptr},
    {"look", "up", nullptr},
    {"unlock", "with",
     nullptr}, // unlocking, filling, emptying, forcing, wearing, smashing, turning
    {"fill", "from", nullptr},
    {"put", "on", nullptr}, // putting
    {"empty", "over", nullptr},
    {"open", "with", nullptr},
    {"wear", "", nullptr},
    {"smash", "with", nullptr},
    {"break", "with", nullptr},
    {"turn", "", nullptr},
    {"give", "to", cmd_give_to}, // giving, telling, waiting and quitting
    {"tell", "", cmd_tell},
    {"wait", "", cmd_wait},
    {"quit", "", cmd_quit},
    {"quit", "game", cmd_quit},
    {"save", "", nullptr}, // saving and restoring
    {"save", "game", nullptr},
    {"restore", "", nullptr},
    {"restore", "game", nullptr},
    {"load", "", nullptr},
    {"load", "game", nullptr},
    {"walkthrough", "", nullptr},
    {"walkthru", "", nullptr},
};

static_assert(std::size(verb_entries) == 71);

} // namespace

void Parser::build_verb_table() {
    if (!verb_table_.empty())
        return;
    for (const Verb_Entry& entry : verb_entries)
        register_verb(entry.verb, entry.particle, entry.handler);
}

} // namespace glent
