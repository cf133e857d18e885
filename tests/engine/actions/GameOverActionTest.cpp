// The End Game action: the turn's message first, then the game-over dialog, which sets the
// game state, and every running procedure ends.
#include "StateActionTest.h"
#include "narrative/Narrative.h"
#include "turn/EndOfTurn.h"

#include <filesystem>
#include <string>
#include <vector>

namespace vesk {
namespace {

using GameOverActionTest = StateActionTest;

TEST_F(GameOverActionTest, TheTurnsMessageShowsBeforeTheDialogAndEveryProcedureEnds) {
    // Procedure 601 calls 600, which shows "a", ends the game and would show "b"; the caller
    // would show "c" after the call.
    add(600, "action 1: 900 0 1\naction 32\naction 1: 901 0 1\n");
    add(601, "action 11: 600\naction 1: 902 0 1\n");
    const struct {
        const char* what;
        int procedure;
        GameOverChoice choice;
        TGameState gameState;
    } cases[] = {
        {"Restart", 600, GameOverChoice::Restart, GameRestartAsked},
        {"Exit", 600, GameOverChoice::Exit, GameLeaveAsked},
        {"Exit in a called procedure", 601, GameOverChoice::Exit, GameLeaveAsked},
    };
    const NarrativeLines page{"<BODY>", "a<BR>", NarrativeAnchorLine, NarrativeEndLine};
    for (const auto& c : cases) {
        state.GameState = GameRunning;
        state.MessagePending = false;
        ClearNarrative(state);
        windows.calls.clear();
        windows.gameOverChoices = {c.choice};
        NarrativeLines pageAtDialog;
        int depthAtDialog = 0;
        windows.onRecord = [&](const std::string& call) {
            if (call == "RunGameOver") {
                pageAtDialog = state.NarrativeList;
                depthAtDialog = state.ProcDepth;
            }
        };
        EXPECT_EQ(run(c.procedure), "") << c.what;
        EXPECT_EQ(pageAtDialog, page) << c.what;
        EXPECT_EQ(state.NarrativeList, page) << c.what;
        EXPECT_EQ(state.GameState, c.gameState) << c.what;
        EXPECT_EQ(depthAtDialog, -1) << c.what;
        EXPECT_EQ(windows.calls, std::vector<std::string>{"RunGameOver"}) << c.what;
    }
}

// Exit empties the data folder, so the Restart case comes first.
TEST_F(GameOverActionTest, TheEndOfTheTurnRestartsOrLeavesTheGame) {
    const struct {
        const char* what;
        GameOverChoice choice;
        const char* next;
        bool dataLeft;
    } cases[] = {
        {"Restart", GameOverChoice::Restart, "StartNewGame", true},
        {"Exit", GameOverChoice::Exit, "ShowStartScreen", false},
    };
    for (const auto& c : cases) {
        state.GameState = GameRunning;
        windows.calls.clear();
        windows.gameOverChoices = {c.choice};
        act(32);
        RunEndOfTurn(ctx);
        EXPECT_EQ(windows.calls, (std::vector<std::string>{"RunGameOver", c.next})) << c.what;
        EXPECT_EQ(std::filesystem::is_empty(game.dataFolder()), !c.dataLeft) << c.what;
    }
}

} // namespace
} // namespace vesk
