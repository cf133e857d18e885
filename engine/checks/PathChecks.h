#pragma once

#include "StateTypes.h"

namespace vesk {

struct EngineContext;

// The checks about a path: the exit row of room (P2, P3), resolved as a room and above 0, in
// direction P0 (1 to 10; 11 the context's Direction). Without such a row every path check is
// False; checks 6, 7, 21 and 22 are False too when the path leads nowhere (XDest 0 or below).
// P4 1 asks the affirmative question, any other value the negative one.

// Check 6, path has Status: XStatus equals P5 - 1 (1 unused, 2 looked along, 3 travelled).
bool CheckPathHasStatus(EngineContext& ctx, const TEvalObj& step);

// Check 7, path has Visibility: XVis equals P5 - 1 (1 compass and map, 2 compass only, 3 map
// only, 4 invisible).
bool CheckPathHasVisibility(EngineContext& ctx, const TEvalObj& step);

// Check 20, Path exists: the path leads somewhere (XDest above 0).
bool CheckPathLeadsSomewhere(EngineContext& ctx, const TEvalObj& step);

// Check 21, Path is Type: XType equals P5 (1 normal, 2 one-way, 3 secret, 4 interrupted).
bool CheckPathHasType(EngineContext& ctx, const TEvalObj& step);

// Check 22, Path leads to: XDest equals the room of form P1 with operand P4 (1 room P4; 2
// ActionRoom when P4 is 1, else PersonRoom; 3 GV P4); P4 is that operand, not a question.
bool CheckPathLeadsToRoom(EngineContext& ctx, const TEvalObj& step);

} // namespace vesk
