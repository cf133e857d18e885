#pragma once

#include <functional>

namespace vesk {

struct EngineContext;

// What the player is told of a command undone at its bound.
inline constexpr const char* CommandUndoneText =
    "A procedure of the game ran too long and was stopped.\rThe command was undone.";

// Runs one command of the player (a part of a typed line, a clicked command, a turn of the
// testing views) in one transaction of the game database (CommandTransaction), with its work
// bounded (CommandWorkScope). When its work passes the bound (CommandStopped) or it runs out of
// memory (std::bad_alloc), the command is undone: its transaction is rolled back and the shared
// state put back as the command found it (StateBeforeCommand; the pending message is dropped,
// the page keeps what the command showed), the windows show the game as it stands again (the
// narrative style and testing mode when the command changed them, the map's level tabs and
// shown levels, the turn, the score and the views), and an error message dialog with an OK
// button says CommandUndoneText; then the answer is false. A stop that cannot be undone,
// because the command left its game or found a transaction that is not its own, propagates, and
// so do database errors: what the command wrote before them stays, as CommandTransaction keeps
// it, unless the database rolled the transaction back itself; then the state and the windows
// are put back as for a stop before the error propagates. A command that starts inside another
// (a window that the running command opened runs the engine again) only runs: its work counts
// toward the outer one, which commits or undoes it.
bool RunBoundedCommand(EngineContext& ctx, const std::function<void()>& command);

} // namespace vesk
