#pragma once

#include "gamedb/ItemKind.h"

#include <string>

namespace vesk {

struct EngineContext;

// Runs a typed line: the line, cleaned (CleanTypedLine), becomes TypedCommand, and each
// comma-separated part in turn becomes CurrentCommand and runs as a command of its own
// (RunTypedCommand), with its own end of turn and its own transaction of the game database
// (RunBoundedCommand). The line stops after a part that was undone at its bound, and after a
// part whose end of turn left the game (a restart or the way back to the start screen moved the
// game serial on). Then the narrative is loaded into its pane, as after a clicked command.
// Procedures may open modal windows and run the engine again. Database errors propagate
// before the narrative is loaded; what the line did before the error stays done.
void RunCommandLine(EngineContext& ctx, const std::string& line);

// Parses CurrentCommand (ParseCommand) and runs it from the top level of the interpreter
// (ProcDepth -1): a part of blanks only does nothing; an unknown verb is echoed as typed and
// answered with stock reply 1 and the typed word (no turn passes); a verb without item is
// echoed and run by RunVerbWithoutObject; a verb on items is echoed (EchoText) and run by
// RunVerbOnItems. Database errors propagate.
void RunTypedCommand(EngineContext& ctx);

// Runs a command that the main window built from clicks after building its echo in EchoText
// with the echo routines: the verb's parent verb when its ve row names one (above 0), else the
// verb itself, runs from the top level of the interpreter (ProcDepth -1) without an item
// (first NoItemRef: RunVerbWithoutObject) or on the items (RunVerbOnItems with second NoItemRef
// for one item), after EchoText has been echoed (nothing is echoed while it is empty). Then the
// narrative is loaded into its pane. The command runs bounded and undoable, in one transaction
// of the game database (RunBoundedCommand). Procedures may open modal windows and run the
// engine again. Database errors propagate before the narrative is loaded.
void RunClickedCommand(EngineContext& ctx, int verb, ItemRef first, ItemRef second);

} // namespace vesk
