#pragma once

#include "StateTypes.h"

namespace vesk {

struct EngineContext;

// The checks about a person: item (P0, P1), resolved through the context, must be a person
// (kind 3) with the row that the check reads, else the check is False. P2 1 asks the
// affirmative question, any other value the negative one, unless a check says otherwise.

// Check 11, has Knowledge: the person has knowledge bit P4 set (a person without a knowledge
// row has none).
bool CheckHasKnowledge(EngineContext& ctx, const TEvalObj& step);

// Check 12, has Attitude: the person's attitude equals P4 - 2 (P4 1 hostile, 2 neutral, 3
// friendly). False without an attitude row.
bool CheckHasAttitude(EngineContext& ctx, const TEvalObj& step);

// Checks 17 and 18, Pre-room / Previous room of person was: the person's room before this turn
// (PPreRm) or before its last move (PPrevRm) equals the room of form P3 with operand P4 (1 room
// P4; 2 ActionRoom when P4 is 1, else PersonRoom; 3 GV P4). False when that column is empty.
bool CheckPersonPreRoomWas(EngineContext& ctx, const TEvalObj& step);
bool CheckPersonPreviousRoomWas(EngineContext& ctx, const TEvalObj& step);

// Check 19, person last moved: by P2, 1 the person's last direction (PLastDir) is direction P4
// (11: the context's), 2 it is not, 3 the person has never moved (PLastDir 0); another P2, or
// for 1 and 2 a direction outside 1..10, is False. False when PLastDir is empty.
bool CheckPersonLastMoved(EngineContext& ctx, const TEvalObj& step);

} // namespace vesk
