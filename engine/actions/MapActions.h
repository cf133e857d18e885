#pragma once

#include "actions/ExecuteAction.h"

namespace vesk {

// Action 14, Move room to co-ordinates: room (P0, P1), 1 or more, with a row, is placed in
// column P2, row P3 of map level P4 (0 to 10; below 0 the room's own level, 1 when empty).
// Nothing changes when the level lies outside 0..10, when the room is the current room and the
// level is 0, when the column or row is even, below 1 or not below the level's Cols or Rows,
// or when another room holds the cell. The selection frame follows the room from its old cell;
// a drawn room has its old and new levels (1 to 10) redrawn in map update mode, otherwise
// marked dirty; a room moved to another level rebuilds the testing views' room names and item
// tree while those are filled. Returns FlowDone; database errors propagate.
TActionResult MoveRoomOnMap(EngineContext& ctx, const TEvalObj& step);

} // namespace vesk
