#pragma once

#include "parser/Parser.h"

// The verb handlers of the game (see Verb_Handler for their contract).
namespace glent {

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
