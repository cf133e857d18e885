#pragma once

#include "actions/ExecuteAction.h"

namespace vesk {

// The actions on weights, counts and containers. Each returns FlowDone; database errors
// propagate.

// Action 56, Set Weight: the item is the context subject (P0 1) or object (any other P0) when
// P1 is a context reference, else number P0 of kind P1; an object, scenery item (every row) or
// person gets the weight P4 (P2 1) or GV P4 (any other P2). Other kinds change nothing.
TActionResult SetWeight(EngineContext& ctx, const TEvalObj& step);

// Action 57, Store Weight in GV: GV P4 := the weight of the item of action 56 (a scenery
// item's first row), when the item has a row and its weight is not empty.
TActionResult StoreWeight(EngineContext& ctx, const TEvalObj& step);

// Action 33, Count items in a room: GV P3 := the number of items of the kinds P0 chooses (1
// objects, 2 scenery, 3 people, 4 all three) standing in the room that P1 and P2 name (see
// StoreRoomWeight). Any other P0 changes nothing.
TActionResult CountItemsInRoom(EngineContext& ctx, const TEvalObj& step);

// Action 58, Store weight in room: as action 33 with the summed weights. The room by P1: 1
// room P2; 2, 3, 4 the room of object, scenery item (first row) or person P2; 5 by P2 the room
// of the context subject (1) or object (2), the ActionRoom (3) or the PersonRoom (other); 6
// the room whose number GV P2 holds. An item without a room, and an unknown form, name room -1,
// where nothing stands, so the result is 0.
TActionResult StoreRoomWeight(EngineContext& ctx, const TEvalObj& step);

// Action 61, Make an item a container, or not: object, scenery item (every row) or person
// (P0, P1) gets P2 as the room that holds its contents (0: no container); when P2 is above 0,
// what the player can see is revealed (RevealVisibleItems). A missing item does nothing.
TActionResult MakeContainer(EngineContext& ctx, const TEvalObj& step);

} // namespace vesk
