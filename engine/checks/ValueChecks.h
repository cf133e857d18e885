#pragma once

#include "StateTypes.h"

namespace vesk {

struct EngineContext;

// Check 5, GV compare: GV P0 compared by operator P1 with the value chosen by P2: 1 P4, 2 GV
// P4, 3 the appearance or 4 the state of item (P4, P5) (False when its number is below 1),
// any other 0.
bool CheckGlobalValueCompare(EngineContext& ctx, const TEvalObj& step);

} // namespace vesk
