#include "actions/GameOverAction.h"

#include "EngineContext.h"
#include "narrative/Messages.h"

namespace vesk {

TActionResult EndGame(EngineContext& ctx, const TEvalObj&) {
    // The message of the turn so far stands on the page before the dialog covers it.
    FlushPendingMessage(ctx.State);
    ctx.State.ProcDepth = -1;
    const GameOverChoice choice = ctx.Windows.RunGameOver();
    ctx.State.GameState = choice == GameOverChoice::Restart ? GameRestartAsked : GameLeaveAsked;
    return FlowLevelsLeft;
}

} // namespace vesk
