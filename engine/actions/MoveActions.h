#pragma once

#include "actions/ExecuteAction.h"

namespace vesk {

// The actions that move items and people and copy scenery. Each returns FlowDone; what they
// move may run the rooms' enter and leave procedures (MoveItem). Database errors propagate.

// Action 5, Move item to room: MoveItem of number P0, kind P1 to room P2, taken as they stand
// (no context reference is resolved).
TActionResult MoveItemToRoom(EngineContext& ctx, const TEvalObj& step);

// Action 26, Move to a room: item (P0, P1), number 1 or more, is moved (MoveItem) to the room
// that P2 names: 1 room P4; for item (P4, P5) the room of 2 that object, 3 that scenery item
// (its first row), 4 that person, 5 that item by its kind (a room itself when above 0); 6 the
// room whose number GV P4 holds. An item without a room, and an unknown form, move nothing.
TActionResult MoveToFoundRoom(EngineContext& ctx, const TEvalObj& step);

// Action 8, Copy scenery to room: scenery item (P0, P1) is copied (AddSceneryToRoom) into the
// room that P2 names: 1 room P4; 2 the context's ActionRoom when P4 is 1, else its PersonRoom;
// 3 the room whose number GV P4 holds. Another kind or form does nothing.
TActionResult CopyScenery(EngineContext& ctx, const TEvalObj& step);

// Action 9, Delete scenery from room: as action 8, with RemoveSceneryFromRoom.
TActionResult DeleteScenery(EngineContext& ctx, const TEvalObj& step);

// Action 39, Move person in direction: person (P0, P1) (kind 3 only) goes along the path of its
// room in direction P2 (11: the context's; 1 to 10, any other does nothing) through
// MovePerson, which runs the path's move procedure only when P4 is 2 ("obeying path
// Procedures"; any other P4 ignores them).
TActionResult MovePersonAlong(EngineContext& ctx, const TEvalObj& step);

} // namespace vesk
