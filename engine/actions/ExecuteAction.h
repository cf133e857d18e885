#pragma once

#include "StateTypes.h"

namespace vesk {

struct EngineContext;

// What an action tells the step flow.
enum TActionResult : int {
    FlowDone = 0,          // the step is done
    FlowLevelsLeft = 1,    // done, but the procedure levels may have been left (a Call, End
                           // Procedure - Absolute, a conversation, End Game)
    FlowBreakLoop = 2,     // leave the innermost enclosing [Loop]
    FlowStopProcedure = 3, // this procedure stops (End Procedure - Relative, Jump)
    FlowCallRecorded = 4,  // a Call while the step debugger shows: the caller's frame is kept
};

// The function that performs one action code on a loaded step's parameters.
using ActionFunction = TActionResult (*)(EngineContext& ctx, const TEvalObj& step);

// Performs the action of a loaded step by its code and returns what the flow does next; codes
// without an action do nothing and return FlowDone. Actions may run procedures and modal
// windows, so the step is passed as a copy that stays valid while step lists change. Database
// errors propagate.
TActionResult ExecuteAction(EngineContext& ctx, const TEvalObj& step);

} // namespace vesk
