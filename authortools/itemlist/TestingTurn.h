#pragma once

#include <functional>
#include <string_view>

namespace vesk {

struct EngineContext;

// Runs a command of the testing views as a turn of the game, as a command of the player runs:
// bounded and undoable, in one transaction of the game database (RunBoundedCommand), from the
// top level of the procedure interpreter, `command` does its work, then the end of turn runs;
// when the same game goes on, the narrative is loaded into its pane. Database errors propagate
// from wherever they arise; what was written before them is kept.
void RunTestingTurn(EngineContext& ctx, const std::function<void()>& command);

// Adds a line of the testing views to the pending message of the turn, as plain text.
void AppendTestingLine(EngineContext& ctx, std::string_view line);

} // namespace vesk
