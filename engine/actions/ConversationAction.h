#pragma once

#include "actions/ExecuteAction.h"

namespace vesk {

// Action 23, Open Conversation: conversation P0 with the context subject as partner (a subject
// below 1: the action room, as a room), its attitude shown when P2 is 1. While a conversation
// window shows it does nothing (FlowDone). While the step debugger shows, the conversation is
// left pending for the runner to open once the debugger closes; otherwise it is played to its
// end (PlayConversation). Both end every running procedure (ProcDepth -1, FlowLevelsLeft).
TActionResult OpenConversation(EngineContext& ctx, const TEvalObj& step);

} // namespace vesk
