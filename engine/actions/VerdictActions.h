#pragma once

#include "actions/ExecuteAction.h"

namespace vesk {

// The verdicts that path and conversation procedures leave for the code that ran them. Each
// returns FlowDone; database errors propagate.

// Actions 28, Allow / Prevent Look (Dir), and 37, Allow / Prevent Throw (Dir): accepted and
// done. The player keeps no state for looking or throwing along a path, so nothing changes.
TActionResult PathVerdict(EngineContext& ctx, const TEvalObj& step);

// Action 29, Set Choice to Valid / Invalid: ChoiceValid := (P0 is 1).
TActionResult SetChoiceValid(EngineContext& ctx, const TEvalObj& step);

// Action 35, Set Response: ConversationResponse := P3 when P2 is 1, else the value of GV P3.
TActionResult SetResponse(EngineContext& ctx, const TEvalObj& step);

// Action 41, Set Choice Active / Inactive: the VCActive of choice (VNum P0, VLayer P2,
// VChoice P4) := (P5 is 1) when the choice exists; otherwise nothing.
TActionResult SetChoiceActive(EngineContext& ctx, const TEvalObj& step);

} // namespace vesk
