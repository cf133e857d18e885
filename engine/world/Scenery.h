#pragma once

namespace vesk {

struct EngineContext;

// A scenery item stands in a room by having a row (SNum, SRm) of its own there; these copy and
// remove such rows.

// Copies the scenery item into the room: when the item has a row, the room is above 1 (never
// carried, never room 0) and the item does not stand there yet, a row is added from its first
// row (its description, list message, container, article, default verb and weight; the
// authoring program's own columns 0 and false). Sets refresh flag 2 when the room is the
// current room. Database errors propagate.
void AddSceneryToRoom(EngineContext& ctx, int item, int room);

// Takes the scenery item out of the room where it stands: its row there is deleted while it
// stands elsewhere too, and its only row is moved to limbo (room 2); its only row in limbo
// stays. Sets refresh flag 2 when the room is the current room. Nothing happens when it does
// not stand in the room. Database errors propagate.
void RemoveSceneryFromRoom(EngineContext& ctx, int item, int room);

} // namespace vesk
