#include "conversation/ConversationRun.h"

#include "EngineContext.h"
#include "conversation/Conversation.h"

namespace vesk {

namespace {

// Marks the conversation window as showing for the length of a scope.
class ShowingScope {
public:
    explicit ShowingScope(TConversationState& conversation) : conversation_(conversation) {
        conversation_.Showing = true;
    }
    ~ShowingScope() { conversation_.Showing = false; }
    ShowingScope(const ShowingScope&) = delete;
    ShowingScope& operator=(const ShowingScope&) = delete;

private:
    TConversationState& conversation_;
};

// Shows the conversation window modally; true when it closed through the exit link.
bool showWindow(EngineContext& ctx) {
    ShowingScope showing(ctx.State.Conversation);
    return ctx.Windows.RunConversation();
}

} // namespace

void PlayConversation(EngineContext& ctx, int conversation, ItemRef partner, bool showAttitude) {
    StartConversation(ctx, conversation, partner, showAttitude);
    // An opening that ended the game leaves nothing to show; an ending later closes the window
    // through the exit link.
    if (ctx.State.GameState != GameRunning)
        return;
    while (!showWindow(ctx)) {
        if (ctx.Windows.MessageDlg(AbortConversationQuestion, DialogType::Confirmation,
                                   DialogButtons::YesNo) == DialogResult::Yes) {
            ctx.State.GameState = GameAborted;
            return;
        }
    }
}

void RunPendingConversation(EngineContext& ctx) {
    const TPendingConversation& pending = ctx.State.PendingConversation;
    PlayConversation(ctx, pending.ConvNumber, pending.Item, ctx.State.PendingShowAttitude);
}

} // namespace vesk
