#pragma once

#include <functional>
#include <string_view>

namespace vesk {

struct EngineContext;

// Runs a command of the testing views as a turn of the game, as a typed command runs: the
// turn starts as commands from the windows start, `command` does its work, the end of turn
// follows, and, while the game goes on, the narrative is loaded into its pane. Database errors
// propagate from wherever they arise; what was done before stays done.
void RunTestingTurn(EngineContext& ctx, const std::function<void()>& command);

// Adds a line of the testing views to the pending message of the turn, as plain text.
void AppendTestingLine(EngineContext& ctx, std::string_view line);

} // namespace vesk
