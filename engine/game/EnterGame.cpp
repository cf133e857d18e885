#include "game/EnterGame.h"

#include "CommandWork.h"
#include "EngineContext.h"
#include "gamedb/ItemKind.h"
#include "narrative/Narrative.h"
#include "narrative/StockReplies.h"
#include "procedures/Context.h"
#include "procedures/GlobalValues.h"
#include "procedures/Runner.h"
#include "procedures/SystemValues.h"
#include "turn/EndOfTurn.h"
#include "view/Refresh.h"
#include "world/ItemData.h"
#include "world/Reveal.h"

#include <cstdint>

namespace vesk {

namespace {

// Starts a game that has not begun; false when its first turn replaced or left it.
bool beginGame(EngineContext& ctx) {
    SharedState& state = ctx.State;
    TProcedureContext context;
    context.PersonRoom = state.CurrentRoom;
    SetContext(state, context);
    SetProperty(ctx, {state.CurrentRoom, KindRoom}, BitVisited, true);
    ctx.Windows.ApplyNarrativeStyle(0);
    if (state.StartupProcedure > 0)
        RunProcedure(ctx, true, state.StartupProcedure);
    const std::uint64_t game = state.GameSerial;
    AdvanceTurn(ctx);
    if (state.GameSerial != game || state.GameState != GameRunning)
        return false;
    RevealVisibleItems(ctx);
    return true;
}

} // namespace

void EnterGame(EngineContext& ctx) {
    SharedState& state = ctx.State;
    // The start-up procedure and the first turn are bounded as a command is.
    const CommandWorkScope work(state, &ctx.Data.SkeletonDB);
    state.ProcDepth = -1;
    state.DeferredMessage.clear();
    state.MessagePending = false;
    ClearNarrative(state);

    if (state.GameTurn != 0) {
        ctx.Windows.ApplyNarrativeStyle(GetGlobalValue(ctx.Data, SystemNarrativeStyle));
        // The status bar still shows the turn of the game played before, or none.
        ShowTurn(ctx);
    } else if (!beginGame(ctx)) {
        return;
    }

    for (int flag = RefreshDescription; flag <= RefreshCompass; ++flag)
        state.RefreshFlags[static_cast<std::size_t>(flag)] = true;
    RefreshViews(ctx);
    ctx.Windows.SetPrompt(GetStockResponse(ctx, ReplyNextMove));
}

} // namespace vesk
