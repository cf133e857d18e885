#pragma once

#include "EngineContext.h"

#include <string>
#include <string_view>

namespace vesk {

// The kinds of stock reply; table re stores each wording with responsetype = kind + 1, and a
// kind may have several wordings.
enum TResponseType : int {
    ReplyNextMove = 0,          // the prompt for the next move
    ReplyUnknownVerb = 1,       // the verb is unknown
    ReplyNoSpecialResponse = 2, // no procedure handles the verb on the items
    ReplyObjectNotKnown = 3,    // the mentioned object is not known
    ReplyNotAvailable = 4,      // the mentioned object is out of reach
    ReplyCannotTake = 5,        // taking a person, scenery or a room
    ReplyMovementPrefix = 6,    // the player walks
    ReplyEmptyInventory = 7,    // nothing is carried
    ReplyNoMove = 8,            // a move is refused
    ReplyTooHeavy = 9,          // taking an object exceeds the strength
    ReplyDefaultTake = 10,      // built-in Take succeeds
    ReplyDefaultDrop = 11,      // built-in Drop succeeds
    ReplyAlreadyCarried = 12,   // taking an object already carried
    ReplyNotCarried = 13,       // dropping an item not carried
    ReplyNoExamine = 14,        // built-in Examine without a procedure
    ReplyNoTalk = 15,           // built-in Talk without a procedure
    ReplyAfterTalk = 16,        // after the procedure of a built-in Talk
    ReplyWait = 17,             // the reply to Wait
};

// One wording of a kind of stock reply, drawn at random from its wordings, with every "*"
// replaced by text and every "@" by the narrator: "I" in first-person narration, otherwise
// "You" when the reply begins with "@" and "you" when it does not. Empty when the kind has no
// wording.
std::string GetStockResponse(EngineContext& ctx, int kind, std::string_view text = {});

} // namespace vesk
