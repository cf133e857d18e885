/*
 * Carries out the Open Conversation action step: it either plays the conversation at once or parks
 * it in the shared state for the runner to open once the step debugger closes.
 */
#include "actions/ConversationAction.h"

#include "EngineContext.h"
#include "conversation/ConversationRun.h"
#include "gamedb/ItemKind.h"

namespace vesk {

namespace {

// P2's value that shows the partner's attitude.
constexpr int AttitudeShown = 1;

} // namespace

TActionResult OpenConversation(EngineContext& ctx, const TEvalObj& step) {
    SharedState& state = ctx.State;
    // While a conversation window is open, no second one opens and the step simply finishes.
    if (state.Conversation.Showing)
        return FlowDone;
    const TProcedureContext& context = state.ProcContext;
    TPendingConversation opening{step.GParam[0], context.SubjectItem()};
    // With no subject (Subject 0, say), the action room is the partner, as a room.
    if (context.Subject < 1)
        opening.Item = {context.ActionRoom, KindRoom};
    const bool showAttitude = step.GParam[2] == AttitudeShown;
    if (state.StepDebugger.Showing) {
        state.PendingShowAttitude = showAttitude;
        state.PendingConversation = opening;
        state.ConversationPending = ConversationWaits;
    } else {
        PlayConversation(ctx, opening.ConvNumber, opening.Item, showAttitude);
    }
    state.ProcDepth = -1;
    return FlowLevelsLeft;
}

} // namespace vesk
