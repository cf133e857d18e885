#pragma once

#include "actions/ExecuteAction.h"

namespace vesk {

// The actions on paths (the exits of table x, a row per room and direction) and the action
// that stores a room. A path is named by room (P2, P3), 1 or more, and a direction (11: the
// context's), 1 to 10; its return path leads from its destination in the opposite direction.
// Every row is found again by key right before it is written, since the map redraws between
// writes. Each returns FlowDone; a missing row changes nothing; database errors propagate.

// Action 16, Create a path: from the room in direction P1 to room P4, of type P0 (1 normal, 2
// one-way, 3 secret, 4 interrupted; any other type does nothing), with a return path unless it
// is one-way. Refused when the path, or the return path, already leads somewhere. Each existing
// row gets its destination and type (and, for a secret path, visibility 3 invisible) and its
// room's map level redrawn; the compass is redone when the current room is either end.
TActionResult CreatePath(EngineContext& ctx, const TEvalObj& step);

// Action 17, Destroy path: the path in direction P0, and its return row unless it was one-way,
// get destination, procedures, visibility, type, status and class 0; a row that showed on the
// map (visibility 0 or 2) has its room's level redrawn; the compass is redone when the current
// room is either end.
TActionResult DestroyPath(EngineContext& ctx, const TEvalObj& step);

// Action 18, Set path Status: the path in direction P0, and its return row unless it is
// one-way, get status P4 - 1 (P4 1 unused, 2 looked along, 3 travelled; any other P4 does
// nothing); a row shown on the map has its room's level redrawn.
TActionResult SetPathStatus(EngineContext& ctx, const TEvalObj& step);

// Action 19, Set path Visibility: as action 18 with visibility P4 - 1 (P4 1 compass and map, 2
// compass only, 3 map only, 4 invisible); the levels are redrawn only for P4 1 and 3, and the
// compass is redone whenever the path's row exists.
TActionResult SetVisibility(EngineContext& ctx, const TEvalObj& step);

// Action 20, For path, set a procedure: the path in direction P0 gets procedure P5 to run on
// moving (P4 1), looking (P4 2) or throwing (P4 3) along it; any other P4 does nothing.
TActionResult SetPathProcedure(EngineContext& ctx, const TEvalObj& step);

// Action 43, Store a room in GV: with P1 4, GV P2 := P4 when P0 is 1, else the destination of
// the path of room (P4, P5), 1 or more, in direction P3 (11: the context's) when its row
// exists. With any other P1, GV P2 := the room of item (P0, P1), number above 0: a room
// itself, the room of an object, scenery item (first row) or person when it names one.
TActionResult StoreRoom(EngineContext& ctx, const TEvalObj& step);

} // namespace vesk
