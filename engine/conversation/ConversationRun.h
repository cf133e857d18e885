#pragma once

#include "gamedb/ItemKind.h"

namespace vesk {

struct EngineContext;

// The question asked when the conversation window is closed without the exit link.
inline constexpr const char* AbortConversationQuestion =
    "Cancelling the Conversation will abort the game.\rDo you wish to abort?";

// Runs a whole conversation: StartConversation, then the conversation window modally
// (Conversation.Showing set meanwhile) until it closes through the exit link. Closed any other
// way, it asks AbortConversationQuestion (Yes and No): No shows the window again as it stood,
// Yes sets GameState to GameAborted. A conversation whose opening ended the game is not shown.
// Database errors propagate, with Showing cleared.
void PlayConversation(EngineContext& ctx, int conversation, ItemRef partner, bool showAttitude);

// Plays the conversation that a procedure asked for while the step debugger showed
// (PendingConversation, PendingShowAttitude); the procedure runner calls it once the debugger
// has closed with ConversationPending ConversationWaits.
void RunPendingConversation(EngineContext& ctx);

} // namespace vesk
