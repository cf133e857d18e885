#pragma once

#include "actions/ExecuteAction.h"

namespace vesk {

// Action 6, Allow Move / Prevent Move, Reported / Silent: the verdict an exit's move procedure
// leaves for the mover, MoveVerdict := P0 x 2 + P1 (P0 0 allow, 1 prevent; P1 1 reported,
// 2 silent). A sum outside 1..4 leaves 0, which neither moves nor reports. Returns FlowDone.
TActionResult SetMoveVerdict(EngineContext& ctx, const TEvalObj& step);

} // namespace vesk
