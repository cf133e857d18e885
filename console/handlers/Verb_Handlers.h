#pragma once

#include "parser/Parser.h"

// The verb handlers of the game (see Verb_Handler for their contract).
namespace glent {

// Looking and moving.
int cmd_look(Character& actor, Word_List& words);
int cmd_go(Character& actor, Word_List& words);

// Taking, dropping, examining and the inventory.
int cmd_take(Character& actor, Word_List& words);
int cmd_drop(Character& actor, Word_List& words);
int cmd_examine(Character& actor, Word_List& words);
int cmd_inventory(Character& actor, Word_List& words);

// Digging, switching, picking and opening.
int cmd_dig(Character& actor, Word_List& words);
int cmd_turn_on_off(Character& actor, Word_List& words);
int cmd_pick_with(Character& actor, Word_List& words);
int cmd_open(Character& actor, Word_List& words);

// Closing, greasing, retrieving and lighting.
int cmd_close(Character& actor, Word_List& words);
int cmd_smear_on(Character& actor, Word_List& words);
int cmd_take_with(Character& actor, Word_List& words);
int cmd_light_with(Character& actor, Word_List& words);

// Putting, viewing and looking up.
int cmd_put_in(Character& actor, Word_List& words);
int cmd_put_down(Character& actor, Word_List& words);
int cmd_put_on(Character& actor, Word_List& words);
int cmd_view_with(Character& actor, Word_List& words);
int cmd_view_through(Character& actor, Word_List& words);
int cmd_look_at(Character& actor, Word_List& words);
int cmd_look_up(Character& actor, Word_List& words);

// Unlocking, filling, emptying, forcing, wearing, smashing and turning.
int cmd_unlock_with(Character& actor, Word_List& words);
int cmd_fill_from(Character& actor, Word_List& words);
int cmd_empty_over(Character& actor, Word_List& words);
int cmd_open_with(Character& actor, Word_List& words);
int cmd_wear(Character& actor, Word_List& words);
int cmd_smash_with(Character& actor, Word_List& words);
int cmd_turn(Character& actor, Word_List& words);

// Giving, telling, waiting and quitting.
int cmd_give_to(Character& actor, Word_List& words);
int cmd_tell(Character& actor, Word_List& words);
int cmd_wait(Character& actor, Word_List& words);
int cmd_quit(Character& actor, Word_List& words);

// Saving and restoring games, and the walkthrough notice.
int cmd_save(Character& actor, Word_List& words);
int cmd_restore(Character& actor, Word_List& words);
int cmd_walkthrough(Character& actor, Word_List& words);

} // namespace glent
