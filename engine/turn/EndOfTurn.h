#pragma once

namespace vesk {

struct EngineContext;

// The turn counter's highest value; the turn after it is 1.
inline constexpr int LastGameTurn = 32767;

// Ends the turn of a command (a command stopped at its bound throws CommandStopped instead):
// - a game whose end was asked for (GameState 1 restart, 2 or more leave) is left at once, as
//   AdvanceTurn leaves it, and nothing else happens;
// - the active tasks run, each top-level in its item's context: the player's, then the other
//   people's by procedure number, then those of objects, scenery, rooms and classes by kind and
//   procedure number (the task rows are read once, before the first runs); then the
//   post-process procedure;
// - ProcCallCount := 0, the position is marked modified, and AdvanceTurn;
// - when the game goes on (the same game, GameState 0): the prompt shows stock reply 0 and the
//   views are refreshed.
// Procedures may open modal windows and run the engine again. Database errors propagate.
void RunEndOfTurn(EngineContext& ctx);

// The turn's bookkeeping: every person's room becomes its room before the turn; GameTurn moves
// on (1 after 32767) into its system row; status panel 3 shows "Turn " + the turn, or, when the
// game shows its clock (row -14 is 1), the clock moves on by the seconds per turn (1 without
// row -15) and the panel shows "Day " + (day + 1) + "   " + hh:mm:ss; the pre-process
// procedure runs top-level. Then by GameState: running, the pending flag is cleared and the
// pending message released; 1, the game serial moves on and a new game starts (StartNewGame);
// 2 or more, the game serial moves on, the data folder is emptied (its database closed, the
// command's work committed first) and the start screen shown. Database errors propagate.
void AdvanceTurn(EngineContext& ctx);

// Shows the turn on status panel 3 as AdvanceTurn does, without moving the clock: "Turn " + the
// turn, or the game's clock when it shows one. Database errors propagate.
void ShowTurn(EngineContext& ctx);

} // namespace vesk
