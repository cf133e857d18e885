/*
 * Builds the score panel's text from Score and ScoreMode: "Score: 12 out of 50", with the maximum
 * read from the system values (0 when absent), or "Score: 12%", or an empty text for any other
 * mode.
 */
#include "game/Score.h"

#include "EngineContext.h"
#include "procedures/SystemValues.h"

#include <string>

namespace vesk {

void ShowScore(EngineContext& ctx) {
    const std::string score = "Score: " + std::to_string(ctx.State.Score);
    std::string text;
    switch (ctx.State.ScoreMode) {
    case ScoreOutOf:
        text = score + " out of " +
               std::to_string(ReadSystemValue(ctx.Data, SystemMaximumScore).value_or(0));
        break;
    case ScorePercentage:
        text = score + "%";
        break;
    default:
        break;
    }
    ctx.Windows.SetStatusText(ScorePanel, text);
}

} // namespace vesk
