#pragma once

#include "gamedb/ItemKind.h"

namespace vesk {

struct EngineContext;

// The commands the player knows itself, for a verb below 50 on an item for which the game has
// no procedure of the exact items or their classes (RunBuiltinVerb dispatches to them). Each
// looks for the item's own procedure first; a procedure found runs top-level in the item's
// context (subject the item; the action room as noted, a room being its own action room where
// noted; person room the current room) and ends the turn. Replies take the item's ItemName
// ("*" in the stock reply); "appended" goes straight to the narrative, "pending" to the turn's
// pending message. Procedures may run the engine again; database errors propagate.

// Examine (verbs 1 and 8): the item's Examine procedure (verb 1) in the item's room; without
// one, stock reply 14 is appended and no turn passes. Either way the item's property bit 0
// (examined) is set, where the game names that bit.
void DoExamine(EngineContext& ctx, ItemRef item);

// Take (verb 2): a carried item (in room 1, containers included) gets reply 12 and the default
// cursor, no turn. Otherwise the item's Take procedure, else the current room's (its v row of
// verb 2), runs in the item's room. Otherwise an object (any kind but scenery, person and room)
// is taken when its weight and the carried weight together stay within Strength (reply 10
// pending, moved to room 1), else reply 9 pending; the turn ends either way. Scenery and rooms
// get reply 5 with "The " + name, a person with the bare name, and the default cursor; no turn.
void DoTake(EngineContext& ctx, ItemRef item);

// Drop (verb 3): an item not carried gets reply 13 and the default cursor, no turn. Otherwise
// the item's Drop procedure (in its room), else the current room's (with the current room as
// action room), else reply 11 pending and the item moved to the current room; the turn ends.
void DoDrop(EngineContext& ctx, ItemRef item);

// Talk (verb 4): the item's Talk procedure (in its room), then stock reply 16 with the item's
// display name (ItemDisplayName with article) appended, and the turn ends. Without one, reply
// 15 with the display name is appended, property bit 0 set, and no turn passes.
void DoTalk(EngineContext& ctx, ItemRef item);

// Use (verb 7): the item's own one-item Use row (not through its classes) runs with no action
// room and ends the turn; without one, status panel 0 shows "Use " + the environment list's
// hint + the inventory list's hint + " with...", and no turn passes.
void DoUse(EngineContext& ctx, ItemRef item);

// The handler-only verb 6: the item's first verb-6 row runs its procedure (no action room; a
// room is its own) and ends the turn; without one the default cursor comes back.
void DoHandlerOnlyVerb(EngineContext& ctx, ItemRef item);

// Sets the screen's mouse cursor back to the default, after a verb cursor of a click command.
void RestoreDefaultCursor(EngineContext& ctx);

} // namespace vesk
