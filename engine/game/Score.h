#pragma once

#include "StateTypes.h"

namespace vesk {

struct EngineContext;

// The status-bar panel that shows the score.
inline constexpr int ScorePanel = 2;

// Shows Score in the score panel of the main window's status bar as ScoreMode asks:
// "Score: " + score + " out of " + the maximum score (its system row; 0 when missing or empty),
// "Score: " + score + "%", or an empty text for no score and for a mode the game should not
// have. Call it after set-up has read the settings and after every change of the score.
// Database errors propagate.
void ShowScore(EngineContext& ctx);

} // namespace vesk
