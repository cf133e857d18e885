#pragma once

#include <functional>

namespace vesk {

struct EngineContext;

// Runs a command that a window event started (a typed line, a click, a command of the testing
// views) so that a DatabaseError leaving it ends only that command: the error's text is shown
// in an error message dialog with an OK button, and the program goes on with what the command
// wrote before the error (the command's transaction keeps it). The error never unwinds
// through the window toolkit's event handling. A command stopped at its bound (CommandStopped)
// while a command runs, in a window that the command opened, shows nothing here: the command
// shows it as it is undone. Other exceptions pass on. Answers false when the command failed.
bool RunShowingDatabaseErrors(EngineContext& ctx, const std::function<void()>& command);

} // namespace vesk
