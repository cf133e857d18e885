#include "itemlist/TestingTurn.h"

#include "EngineContext.h"
#include "commands/BoundedCommand.h"
#include "narrative/Html.h"
#include "narrative/Messages.h"
#include "turn/EndOfTurn.h"

#include <cstdint>

namespace vesk {

void RunTestingTurn(EngineContext& ctx, const std::function<void()>& command) {
    SharedState& state = ctx.State;
    const std::uint64_t game = state.GameSerial;
    RunBoundedCommand(ctx, [&] {
        // A command from the windows runs at the top level of the procedure interpreter.
        state.ProcDepth = -1;
        command();
        RunEndOfTurn(ctx);
    });
    // The end of turn may have started a new game or left this one.
    if (state.GameSerial == game && state.GameState == GameRunning)
        ctx.Windows.LoadNarrative(state.NarrativeList);
}

void AppendTestingLine(EngineContext& ctx, std::string_view line) {
    // The narrative is HTML: the line's angle brackets are written as entities, so that it
    // shows as it is written.
    AppendMessage(ctx, 0, 0, HtmlEscape(line));
}

} // namespace vesk
