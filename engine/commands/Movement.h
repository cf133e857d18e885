#pragma once

namespace vesk {

struct EngineContext;

// The warning shown in testing mode when a person to be moved has no row; the number follows.
inline constexpr const char* MissingPersonWarning = "Unable to locate person ";

// Moves a person (1 the player) through the exit of its room in direction 1 to 10 (any other
// direction has no exit):
// - the room left is CurrentRoom for the player, the person's PRm for anyone else; a person
//   without a row is skipped (in testing mode with a warning box);
// - without an exit row nothing happens; an exit leading nowhere (XDest 0 or less) adds stock
//   reply 8 to the pending message when the player walks, else nothing;
// - with obeyProcedures and an exit move procedure, the procedure decides (MoveVerdict, set to
//   MovePreventSilent before it runs, with MovingDirection and MovingPerson set around it):
//   it runs nested inside a running procedure, top-level otherwise, with the person as subject,
//   the destination as action room and the room left as person room; the pending message is
//   released after it. Without a procedure the move is allowed and reported;
// - an allowed move marks the player's exit travelled (XStatus 2, the row found again), moves
//   the person (MoveItem) and records the direction in PLastDir; the player, on a reported
//   move, gets the line "\r\n\r\n" + stock reply 6 + " " + the direction word + ".", then the
//   room is described again (refresh flag 0 and RefreshViews);
// - a move prevented and reported appends stock reply 8, whoever moves.
// The turn is not ended here. Procedures may run the engine again. Database errors propagate.
void MovePerson(EngineContext& ctx, int person, int direction, bool obeyProcedures);

} // namespace vesk
