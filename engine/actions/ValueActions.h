#pragma once

#include "actions/ExecuteAction.h"

namespace vesk {

// The actions on global values, the score and strength, the turn and the game clock, the
// context, the process procedures, active tasks and the game's modes. Each returns FlowDone;
// database errors propagate. Values worked out in arithmetic go through ApplyArithmetic (64
// bits): a divisor of 0 and an unknown operation leave the value as it is.

// Action 7, GV arithmetic: GV P0 := GV P0 op V(P2, P4, item (P4, P5)) by P1 (0 set, 1 add,
// 2 subtract, 3 multiply, 4 divide truncated toward zero), worked out in 64 bits; a result
// outside -32767..32767, a divisor of 0, an unknown operation, and an appearance or state of
// an item of kind below 1 leave the variable as it is.
TActionResult GlobalArithmetic(EngineContext& ctx, const TEvalObj& step);

// Action 36, Score arithmetic: Score op V(P2, P4) by P0 (selectors 1 constant, 2 random,
// 3 GV; others read 0). A result within -32767..32767 becomes Score and the score row of gv;
// the score panel is shown again in every case.
TActionResult ChangeScore(EngineContext& ctx, const TEvalObj& step);

// Action 55, Strength arithmetic: as Score arithmetic, on Strength and the strength row.
TActionResult ChangeStrength(EngineContext& ctx, const TEvalObj& step);

// Action 27, Game Turn, Days and Time, the quantity chosen by P1:
// - 2, the time: P0 0 sets hours P4, minutes P5 div 100 and seconds P5 mod 100, each only when
//   it lies in its range (0..23, 0..59, 0..59); P0 1 moves the clock forward, any other P0
//   back, by GV P4 seconds when P2 is 2, else by P4 hours, P5 div 100 minutes and P5 mod 100
//   seconds, carrying between the parts;
// - 0 the turn, 1 the clock's days: current op V(P2, P4) by P0 (selectors 1 to 3), taken when
//   it lies within 1..32767 (turn: GameTurn and its row) or 0..32767 (days: its row).
// Other quantities change nothing; missing rows are not created.
TActionResult ClockArithmetic(EngineContext& ctx, const TEvalObj& step);

// Action 38, Store in GV: GV P2 := Strength (P0 3), Score (P0 2), or by P1 the turn (0), the
// clock's days (1), hours (2), minutes (3) or seconds (4); another P1 stores nothing.
TActionResult StoreInGlobal(EngineContext& ctx, const TEvalObj& step);

// Action 42, Set Context, by P1: 1 the subject, 2 the object := item (P4, P5); 3 the action
// room, 4 the person room := the room (P4, P5) when P3 is 1, else the value of GV P4;
// 5 the direction := P4. Other values change nothing.
TActionResult SetContextSlot(EngineContext& ctx, const TEvalObj& step);

// Action 44, Set Pre-Process / Post-Process Procedure: the pre-process row (P0 1) or the
// post-process row (any other P0) of gv := P3 (P2 1) or GV P3 (P2 2); any other P2 writes
// nothing. A missing row stays missing.
TActionResult SetTurnProcedure(EngineContext& ctx, const TEvalObj& step);

// Action 21, Set Active Task: the procedure P3 (P2 other than 2) or GV P3 (P2 2), when it lies
// within 0..32767, becomes the active task of item (P0, P1): 0 deletes the item's task row,
// another number is written into it, or into a new row (item, kind, 11, procedure, -1) when
// the item has none. An item number below 1 or a kind outside 1..4 (a context reference that
// names nothing) changes nothing.
TActionResult SetActiveTask(EngineContext& ctx, const TEvalObj& step);

// Action 15, Enable / Disable a mode (P0 1 enables): P1 1 testing mode, 2 flagging new
// choices, 3 map update mode; other P1 nothing. The mode's row of gv takes 1 or 0 when it
// exists, the shared flag always. Testing mode shows or hides the Tools menu; switched on while
// the people name list is empty it fills name lists 1 to 10 and 15 and builds the item tree,
// switched off it hides the item list. Map update mode switched on redraws every dirty map
// level.
TActionResult SetMode(EngineContext& ctx, const TEvalObj& step);

} // namespace vesk
