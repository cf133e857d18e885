/*
 * A fixed table of 71 verb, particle and handler triples that build_verb_table feeds to
 * Parser::register_verb in order. Several spellings share one handler ("n" and "north" both reach
 * cmd_go). One verb can reach different handlers by particle ("take" alone, "take inventory",
 * "take with"). An empty particle marks a verb used alone, and the first appearance of each
 * non-empty particle fixes its place in the parser's particle list.
 */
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
constexpr Verb_Entry verb_entries[] = {
    {"look", "", cmd_look},
    {"l", "", cmd_look},
    {"inventory", "", cmd_inventory},
    {"inv", "", cmd_inventory},
    {"i", "", cmd_inventory},
    {"take", "", cmd_take},
    {"get", "", cmd_take},
    {"take", "inventory", cmd_inventory},
    {"show", "inventory", cmd_inventory},
    {"examine", "", cmd_examine},
    {"go", "", cmd_go},
    {"north", "", cmd_go},
    {"n", "", cmd_go},
    {"northeast", "", cmd_go},
    {"ne", "", cmd_go},
    {"east", "", cmd_go},
    {"e", "", cmd_go},
    {"southeast", "", cmd_go},
    {"se", "", cmd_go},
    {"south", "", cmd_go},
    {"s", "", cmd_go},
    {"southwest", "", cmd_go},
    {"sw", "", cmd_go},
    {"west", "", cmd_go},
    {"w", "", cmd_go},
    {"northwest", "", cmd_go},
    {"nw", "", cmd_go},
    {"up", "", cmd_go},
    {"u", "", cmd_go},
    {"down", "", cmd_go},
    {"d", "", cmd_go},
    {"drop", "", cmd_drop},
    {"dig", "", cmd_dig},
    {"turn", "on", cmd_turn_on_off},
    {"turn", "off", cmd_turn_on_off},
    {"pick", "with", cmd_pick_with},
    {"open", "", cmd_open},
    {"close", "", cmd_close},
    {"smear", "on", cmd_smear_on},
    {"rub", "on", cmd_smear_on},
    {"get", "with", cmd_take_with},
    {"take", "with", cmd_take_with},
    {"light", "with", cmd_light_with},
    {"put", "in", cmd_put_in},
    {"view", "with", cmd_view_with},
    {"put", "down", cmd_put_down},
    {"view", "through", cmd_view_through},
    {"look", "at", cmd_look_at},
    {"look", "up", cmd_look_up},
    {"unlock", "with", cmd_unlock_with},
    {"fill", "from", cmd_fill_from},
    {"put", "on", cmd_put_on},
    {"empty", "over", cmd_empty_over},
    {"open", "with", cmd_open_with},
    {"wear", "", cmd_wear},
    {"smash", "with", cmd_smash_with},
    {"break", "with", cmd_smash_with},
    {"turn", "", cmd_turn},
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

// Adding or removing a command without changing this count stops the build.
static_assert(std::size(verb_entries) == 71);

} // namespace

void Parser::build_verb_table() {
    // A filled table is left alone, so a second call registers nothing. Because register_verb
    // keeps the first handler for a repeated key, a duplicated key in the array would be dropped
    // without notice.
    if (!verb_table_.empty())
        return;
    for (const Verb_Entry& entry : verb_entries)
        register_verb(entry.verb, entry.particle, entry.handler);
}

} // namespace glent
