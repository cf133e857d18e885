#pragma once

#include "actions/ExecuteAction.h"

namespace vesk {

// Action 32, End Game: the turn's pending message goes to the narrative at once, every running
// procedure ends (ProcDepth -1) and the game-over dialog asks whether to restart; Restart sets
// GameState to GameRestartAsked, any other answer GameLeaveAsked. The end of the turn then
// starts the new game or leaves to the start screen. Returns FlowLevelsLeft.
TActionResult EndGame(EngineContext& ctx, const TEvalObj& step);

} // namespace vesk
