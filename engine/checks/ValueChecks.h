#pragma once

#include "StateTypes.h"

namespace vesk {

struct EngineContext;

// The checks that compare a value of the game with a value from the parameters by a
// TCompareOp (any other operator is False), and the mode check. A right-hand value "of form F,
// operand N" is N itself for form 1, the value of GV N for form 2, and 0 for any other form.

// Check 5, GV compare: GV P0 compared by operator P1 with the value chosen by P2: 1 P4, 2 GV
// P4, 3 the appearance or 4 the state of item (P4, P5) (False when its number is below 1),
// any other 0.
bool CheckGlobalValueCompare(EngineContext& ctx, const TEvalObj& step);

// Check 8, has Active Task: the procedure number of the active task of item (P0, P1), compared
// by operator P2 with the value of form P4, operand P5. False when the item has no task row.
bool CheckHasActiveTask(EngineContext& ctx, const TEvalObj& step);

// Check 15, Score is: Score compared by operator P0 with the value of form P1, operand P2.
bool CheckScoreIs(EngineContext& ctx, const TEvalObj& step);

// Check 16, Game Turn is / Game Days are / Game Time is. P4 0: GameTurn, P4 2: the time of
// day, any other P4: the clock's days. The turn and the days are compared by operator P0 with
// the value of form P1, operand P2. The time of day is compared by operator P0, as seconds of
// the day, with P2 hours, P3 div 100 minutes and P3 mod 100 seconds; an hour outside 0..23 or
// minutes or seconds outside 0..59 make the check False.
bool CheckGameTimeIs(EngineContext& ctx, const TEvalObj& step);

// Check 24, Pre-Process / Post-Process Procedure is: the pre-process procedure (P0 1) or the
// post-process procedure (any other P0), compared by operator P2 with the value of form P4,
// operand P5. False when the game's setting is missing or empty.
bool CheckProcessProcedureIs(EngineContext& ctx, const TEvalObj& step);

// Check 25, mode is Enabled / Disabled: the flag chosen by P0 (1 TestingMode, 2
// FlagNewChoices, 3 MapUpdateMode, any other off). True when the flag is on and P1 equals P2,
// or off and P1 differs from P2 (P1 1 "is", 2 "isn't"; P2 1 Enabled, 2 Disabled).
bool CheckModeIs(EngineContext& ctx, const TEvalObj& step);

// Check 54, Strength is: Strength compared by operator P0 with the value of form P1, operand
// P2, where form 3 is the weight the player carries.
bool CheckStrengthIs(EngineContext& ctx, const TEvalObj& step);

} // namespace vesk
