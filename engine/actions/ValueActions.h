#pragma once

#include "actions/ExecuteAction.h"

namespace vesk {

// Action 7, GV arithmetic: GV P0 := GV P0 op V(P2, P4, item (P4, P5)) by P1 (0 set, 1 add,
// 2 subtract, 3 multiply, 4 divide truncated toward zero), worked out in 64 bits; a result
// outside -32767..32767, a divisor of 0, an unknown operation, and an appearance or state of
// an item of kind below 1 leave the variable as it is.
TActionResult GlobalArithmetic(EngineContext& ctx, const TEvalObj& step);

} // namespace vesk
