#pragma once

#include "actions/ExecuteAction.h"

namespace vesk {

// Action 1, Show Msg: adds message P0 to the turn's pending message, its chain followed by the
// switch value chosen by P2 (1 P4, 2 GV P4, 3 the appearance or 4 the state of item (P4, P5),
// any other 0).
TActionResult ShowMessage(EngineContext& ctx, const TEvalObj& step);

} // namespace vesk
