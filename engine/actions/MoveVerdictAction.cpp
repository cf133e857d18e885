/*
 * Folds the two parameters of Allow or Prevent Move into one verdict in the shared state.
 */
#include "actions/MoveVerdictAction.h"

#include "EngineContext.h"

#include <cstdint>

namespace vesk {

TActionResult SetMoveVerdict(EngineContext& ctx, const TEvalObj& step) {
    // Computed in 64 bits so that large parameters cannot overflow; for example, P0 1 and P1 2
    // give 4.
    const std::int64_t verdict = std::int64_t{step.GParam[0]} * 2 + step.GParam[1];
    ctx.State.MoveVerdict = verdict >= MoveAllowReported && verdict <= MovePreventSilent
                                ? static_cast<TMoveResult>(verdict)
                                : TMoveResult{};
    return FlowDone;
}

} // namespace vesk
