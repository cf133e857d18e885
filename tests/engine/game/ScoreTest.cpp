// The score panel of the status bar.
#include "game/Score.h"

#include "EngineTest.h"

namespace vesk {
namespace {

using ScoreTest = EngineTest;

// The cottage's maximum score (row -10) is 100.
TEST_F(ScoreTest, ShowsTheScoreAsTheModeAsks) {
    // Mode 1 writes the score out of the maximum from row -10, and mode 2 writes it with a percent
    // sign. Mode 0 and any unknown mode leave panel 2 empty.
    const struct {
        const char* what;
        int mode;
        int score;
        const char* line;
    } cases[] = {
        {"out of the maximum", 1, 40, "SetStatusText 2: Score: 40 out of 100"},
        {"percent", 2, 40, "SetStatusText 2: Score: 40%"},
        {"a negative score", 2, -5, "SetStatusText 2: Score: -5%"},
        {"no score: an empty panel", 0, 40, "SetStatusText 2: "},
        {"an unknown mode: an empty panel", 3, 40, "SetStatusText 2: "},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so the comparison sees only the single call ShowScore makes.
        windows.calls.clear();
        state.ScoreMode = static_cast<TScoreMode>(c.mode);
        state.Score = c.score;
        ShowScore(ctx);
        EXPECT_EQ(windows.calls, std::vector<std::string>{c.line}) << c.what;
    }
}

// Without row -10, the maximum reads as 0 and is still written.
TEST_F(ScoreTest, AMissingMaximumReadsZero) {
    dm.SkeletonDB.run("DELETE FROM gv WHERE GVNum = -10");
    state.ScoreMode = ScoreOutOf;
    state.Score = 7;
    ShowScore(ctx);
    EXPECT_EQ(windows.calls, std::vector<std::string>{"SetStatusText 2: Score: 7 out of 0"});
}

} // namespace
} // namespace vesk
