#pragma once

#include "StateTypes.h"

namespace vesk {

struct EngineContext;

// The most procedures started between two resets of ProcCallCount, and the most runs active
// at once on the native stack (a Jump runs its procedure inside the jumping step).
inline constexpr int ProcedureRunLimit = 1000;

// The warning shown in testing mode when a procedure start is refused by the limits above.
inline constexpr const char* RecursionWarning =
    "Danger of recursion error : \rgreater than 1000 Procedures executed.";

// Loads procedure `procedure` and runs it: top-level (level 0, the callers' frames cleared) or
// nested one level below the current one. Counts the start in ProcCallCount; the 1001st start
// since the last reset, or one beyond 1000 active runs, is refused (ProcDepth -1, the warning
// in testing mode). A nested run that would pass level 4, or start while ProcDepth is below
// -1, is skipped silently. In testing mode with View Procedures checked the loaded procedure
// is handed to the step debugger instead (automatic procedures only with Debug Auto Procs;
// while the debugger already shows, only when StepDebugger.HandOverAllowed was set, which the
// run takes and clears on entry; StepDebugger.HandOvers counts each hand-over): the debugger
// then executes the steps and lowers ProcDepth itself. Otherwise the steps run to
// their end; a malformed procedure shows "Invalid Procedure : " and its number in status panel
// 0, and the turn goes on. ProcDepth is one lower afterwards (back to its value before a nested
// run). Each step run counts toward the running command's bound (CommandWork.h): past it, and
// for every start of a command stopped there, CommandStopped is thrown. Database errors
// propagate; ProcDepth is then restored to its value before the call.
void RunProcedure(EngineContext& ctx, bool topLevel, int procedure);

// Sets the procedure context, then runs the procedure top-level, as the engine starts the
// procedures of commands, active tasks and turns. Throws as RunProcedure does.
void RunProcedureInContext(EngineContext& ctx, int procedure, const TProcedureContext& context);

} // namespace vesk
