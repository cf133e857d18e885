#pragma once

#include "actions/ExecuteAction.h"

namespace vesk {

// The actions on an item's data: its appearance, state, property and knowledge bits, a
// person's attitude and an item's active message. Each returns FlowDone; a missing item or
// data row changes nothing, and database errors propagate.

// Action 2, Set Appearance: item (P0, P1), number 1 or more, takes the appearance GV P4 when
// P1 is a context reference, else P4 (P2 1) or GV P4 (any other P2), through SetAppearance
// (which needs the value's naming row).
TActionResult ChangeAppearance(EngineContext& ctx, const TEvalObj& step);

// Action 3, Set State: as action 2, through SetState.
TActionResult ChangeState(EngineContext& ctx, const TEvalObj& step);

// Action 4, Set Property / Unset Property: item (P4, P5), number above 0; the bit is P2, or GV
// P2 when P5 is a context reference; P0 1 sets it, any other P0 clears it (SetProperty).
TActionResult ChangeProperty(EngineContext& ctx, const TEvalObj& step);

// Action 30, Set Knowledge / Unset Knowledge: person (P4, P5) (kind 3 only) gets knowledge bit
// P2 set when P0 is 1, cleared otherwise (SetKnowledge).
TActionResult ChangeKnowledge(EngineContext& ctx, const TEvalObj& step);

// Action 31, Set / Improve / Worsen Attitude: person (P2, P3) with an attitude row gets by P0
// 1 the attitude P4 - 2 (P4 1 hostile, 2 neutral, 3 friendly), 2 one step better, 3 one step
// worse, kept within -1..1; any other P0 changes nothing. A changed attitude is shown while
// the conversation window shows this person as its partner with the speaker panel visible.
TActionResult ChangeAttitude(EngineContext& ctx, const TEvalObj& step);

// Action 34, Set Active Message: an object or person (P0, P1) with an active-message row gets
// message P3 (P2 other than 2) or GV P3 (P2 2) when it lies within 0..32767; no row is added.
// When the item is in the current room the room description is redone.
TActionResult SetActiveMessage(EngineContext& ctx, const TEvalObj& step);

} // namespace vesk
