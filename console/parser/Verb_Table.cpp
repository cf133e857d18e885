#include "handlers/Verb_Handlers.h"
#include "parser/Parser.h"

#include <iterator>

namespace glent {

namespace {

struct Verb_Entry {
    const char* verb;
    const char* particle;
    Verb_Handler handler;
};

// Every command of the game, in registration order, which gives the particles their order.
// An entry without a handler belongs to a command the game does not carry out yet (the handler
// it will call is named beside it): the parser knows it, so that its particle shapes the lookup,
// but it answers as an unknown command.
constexpr Verb_Entry verb_entries[] = {
    {"look", "", nullptr},          // cmd_look
    {"l", "", nullptr},             // cmd_look
    {"inventory", "", nullptr},     // cmd_inventory
    {"inv", "", nullptr},           // cmd_inventory
    {"i", "", nullptr},             // cmd_inventory
    {"take", "", nullptr},          // cmd_take
    {"get", "", nullptr},           // cmd_take
    {"take", "inventory", nullptr}, // cmd_inventory
    {"show", "inventory", nullptr}, // cmd_inventory
    {"examine", "", nullptr},       // cmd_examine
    {"go", "", nullptr},            // cmd_go
    {"north", "", nullptr},         // cmd_go
    {"n", "", nullptr},             // cmd_go
    {"northeast", "", nullptr},     // cmd_go
    {"ne", "", nullptr},            // cmd_go
    {"east", "", nullptr},          // cmd_go
    {"e", "", nullptr},             // cmd_go
    {"southeast", "", nullptr},     // cmd_go
    {"se", "", nullptr},            // cmd_go
    {"south", "", nullptr},         // cmd_go
    {"s", "", nullptr},             // cmd_go
    {"southwest", "", nullptr},     // cmd_go
    {"sw", "", nullptr},            // cmd_go
    {"west", "", nullptr},          // cmd_go
    {"w", "", nullptr},             // cmd_go
    {"northwest", "", nullptr},     // cmd_go
    {"nw", "", nullptr},            // cmd_go
    {"up", "", nullptr},            // cmd_go
    {"u", "", nullptr},             // cmd_go
    {"down", "", nullptr},          // cmd_go
    {"d", "", nullptr},             // cmd_go
    {"drop", "", nullptr},          // cmd_drop
    {"dig", "", nullptr},           // cmd_dig
    {"turn", "on", nullptr},        // cmd_turn_on_off
    {"turn", "off", nullptr},       // cmd_turn_on_off
    {"pick", "with", nullptr},      // cmd_pick_with
    {"open", "", nullptr},          // cmd_open
    {"close", "", nullptr},         // cmd_close
    {"smear", "on", nullptr},       // cmd_smear_on
    {"rub", "on", nullptr},         // cmd_smear_on
    {"get", "with", nullptr},       // cmd_take_with
    {"take", "with", nullptr},      // cmd_take_with
    {"light", "with", nullptr},     // cmd_light_with
    {"put", "in", nullptr},         // cmd_put_in
    {"view", "with", nullptr},      // cmd_view_with
    {"put", "down", nullptr},       // cmd_put_down
    {"view", "through", nullptr},   // cmd_view_through
    {"look", "at", nullptr},        // cmd_look_at
    {"look", "up", nullptr},        // cmd_look_up
    {"unlock", "with", nullptr},    // cmd_unlock_with
    {"fill", "from", nullptr},      // cmd_fill_from
    {"put", "on", nullptr},         // cmd_put_on
    {"empty", "over", nullptr},     // cmd_empty_over
    {"open", "with", nullptr},      // cmd_open_with
    {"wear", "", nullptr},          // cmd_wear
    {"smash", "with", nullptr},     // cmd_smash_with
    {"break", "with", nullptr},     // cmd_smash_with
    {"turn", "", nullptr},          // cmd_turn
    {"give", "to", cmd_give_to},
    {"tell", "", cmd_tell},
    {"wait", "", cmd_wait},
    {"quit", "", cmd_quit},
    {"quit", "game", cmd_quit},
    {"save", "", cmd_save},
    {"save", "game", cmd_save},
    {"restore", "", cmd_restore},
    {"restore", "game", cmd_restore},
    {"load", "", cmd_restore},
    {"load", "game", cmd_restore},
    {"walkthrough", "", cmd_walkthrough},
    {"walkthru", "", cmd_walkthrough},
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
