#pragma once

#include "gamedb/ItemKind.h"

namespace vesk {

struct EngineContext;

// The verbs of table ve that the player handles itself when the game has no procedure.
enum TBuiltinVerb : int {
    VerbExamine = 1,
    VerbTake = 2,
    VerbDrop = 3,
    VerbTalk = 4,
    VerbHandlerOnly = 6, // runs only the item's own verb-6 procedure
    VerbUse = 7,
    VerbLook = 8,
    VerbInventory = 9,
    VerbNorth = 20, // the ten directions: 20, 22, ... 38 for directions 1 to 10
    VerbDown = 38,
    VerbWait = 42,
    FirstGameVerb = 50, // the game's own verbs: 50 and above
};

// Whether a verb is one of the ten directions, and which direction it is.
constexpr bool IsDirectionVerb(int verb) {
    return verb >= VerbNorth && verb <= VerbDown && verb % 2 == 0;
}
constexpr int DirectionOfVerb(int verb) {
    return (verb - 18) / 2;
}

// Appends stock reply 1 (the verb is unknown) with VerbWord for "*", written as text: the word
// may be what the player typed, so it never becomes markup.
void AppendUnknownVerbReply(EngineContext& ctx);

// Runs a verb without an item. ProcDepth := -1 first. Look (8) redescribes the room (refresh
// flags 1 and 0, RefreshViews); Inventory (9) appends InventoryText; a direction (20 to 38,
// even) moves the player (MovePerson, obeying exit procedures) and Wait (42) appends stock
// reply 17, both ending the turn. Any other verb runs its DefaultVerb procedure top-level with
// no subject and ends the turn; with DefaultVerb 0, VerbWord (written as text) + " what?" is
// appended; without a ve row, AppendUnknownVerbReply. Procedures may run the engine again; database
// errors propagate.
void RunVerbWithoutObject(EngineContext& ctx, int verb);

// Runs a verb on one item (second NoItemRef) or two. An item out of reach is answered with stock
// reply 4 and its display name, and nothing runs. Otherwise the procedure is the exact pair's
// handler row, else the pair's through their classes (qryFindItemClassVerbs: the subject itself
// with the target's class, then the subject's class with the target itself, then both classes);
// without one a verb below 50 runs as a built-in command on the first item (RunBuiltinVerb), and a
// game verb takes the first item's own procedure (FindVerbProgram), else stock reply 2. A procedure
// found runs top-level with both items in the context and ends the turn. Procedures may run the
// engine again; database errors propagate.
void RunVerbOnItems(EngineContext& ctx, int verb, ItemRef first, ItemRef second);

// Runs a verb below 50 as a built-in command on an item: 1 and 8 Examine, 2 Take, 3 Drop,
// 4 Talk, 6 the handler-only verb, 7 Use; any other verb does nothing.
void RunBuiltinVerb(EngineContext& ctx, int verb, ItemRef item);

} // namespace vesk
