#include "itemlist/TestingTurn.h"

#include "EngineContext.h"
#include "narrative/Html.h"
#include "narrative/Messages.h"

namespace vesk {

namespace {

// The end of a turn until the engine's own end of turn is in place: the pending message of the
// turn goes to the narrative.
void endTurn(EngineContext& ctx) {
    ctx.State.MessagePending = false;
    FlushPendingMessage(ctx.State);
}

} // namespace

void RunTestingTurn(EngineContext& ctx, const std::function<void()>& command) {
    // A command from the windows runs at the top level of the procedure interpreter.
    ctx.State.ProcDepth = -1;
    command();
    endTurn(ctx);
    if (ctx.State.GameState == GameRunning)
        ctx.Windows.LoadNarrative(ctx.State.NarrativeList);
}

void AppendTestingLine(EngineContext& ctx, std::string_view line) {
    // The narrative is HTML: the line's angle brackets are written as entities, so that it
    // shows as it is written.
    AppendMessage(ctx, 0, 0, HtmlEscape(line));
}

} // namespace vesk
