#pragma once

#include "actions/ExecuteAction.h"

namespace vesk {

// Action 10, Break Loop: leaves the innermost enclosing [Loop].
TActionResult BreakLoop(EngineContext& ctx, const TEvalObj& step);

// Action 11, Call Procedure: when procedure P0 has steps, runs it one level below the current
// one (in the context unchanged) and returns FlowCallRecorded when the showing step debugger
// took the called procedure over, else FlowLevelsLeft; without steps nothing happens
// (FlowDone).
TActionResult CallProcedure(EngineContext& ctx, const TEvalObj& step);

// Action 12, Jump to Procedure: when procedure P0 has steps, runs it top-level in place of the
// running procedures and stops this one (FlowStopProcedure); otherwise FlowDone.
TActionResult JumpToProcedure(EngineContext& ctx, const TEvalObj& step);

// Action 22, End Procedure: P0 2 (Absolute) ends every running procedure (ProcDepth -1,
// FlowLevelsLeft); any other P0 (Relative) stops this one (FlowStopProcedure).
TActionResult EndProcedure(EngineContext& ctx, const TEvalObj& step);

} // namespace vesk
