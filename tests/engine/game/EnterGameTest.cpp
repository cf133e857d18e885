// Entering a set-up game: a new game begins with its start-up procedure and first turn, a
// resumed one keeps its turn and style.
#include "game/EnterGame.h"

#include "EngineTest.h"
#include "game/SetUp.h"
#include "narrative/Narrative.h"
#include "world/ItemData.h"

#include <algorithm>
#include <string>
#include <vector>

namespace vesk {
namespace {

using Lines = std::vector<std::string>;

class EnterGameTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(SetUpGame(ctx, StatusBar::Main, 10));
        windows.calls.clear();
    }
    // How many narrative lines contain this text.
    long linesWith(const std::string& text) const {
        return std::count_if(
            state.NarrativeList.begin(), state.NarrativeList.end(),
            [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
};

// The cottage begins at turn 0 with start-up procedure 16 ("Welcome to the cottage.").
TEST_F(EnterGameTest, ANewGameRunsItsStartUpOnceAndBeginsTurnOne) {
    dm.SkeletonDB.run("UPDATE v SET ProgNum = 0 WHERE INum = 3 AND IType = 4 AND VerbNum = 14");
    dm.SkeletonDB.run("UPDATE v SET ProgNum = 0 WHERE INum = 4 AND IType = 1 AND VerbNum = 14");
    state.ProcDepth = 2; // left by a game that ended inside a procedure
    EnterGame(ctx);

    EXPECT_EQ(linesWith("Welcome to the cottage."), 1);
    EXPECT_EQ(state.GameTurn, 1);
    EXPECT_EQ(windows.callsTo("SetStatusText"), Lines{"SetStatusText 3: Turn 1"});
    EXPECT_EQ(windows.callsTo("ApplyNarrativeStyle"), Lines{"ApplyNarrativeStyle 0"});
    EXPECT_TRUE(HasProperty(dm, {3, 4}, 0)) << "the garden is visited";
    EXPECT_TRUE(HasProperty(dm, {4, 1}, 2)) << "the apple in the garden is seen";
    EXPECT_EQ(state.ProcContext.PersonRoom, 3);
    EXPECT_EQ(state.ProcDepth, -1);
    EXPECT_EQ(linesWith("You stand in a small walled garden."), 1);
    EXPECT_FALSE(windows.callsTo("SetItemList Environment").empty());
    ASSERT_FALSE(windows.calls.empty());
    EXPECT_EQ(windows.calls.back(), "SetPrompt: What now?");
}

TEST_F(EnterGameTest, AResumedGameKeepsItsTurnAndTakesItsStyle) {
    state.GameTurn = 5;
    dm.SkeletonDB.run("UPDATE gv SET GVVal = 1 WHERE GVNum = 31");
    AppendNarrative(state, "From before.");
    EnterGame(ctx);

    EXPECT_EQ(state.GameTurn, 5);
    EXPECT_EQ(windows.callsTo("ApplyNarrativeStyle"), Lines{"ApplyNarrativeStyle 1"});
    // The status bar showed the turn of the game played before.
    EXPECT_EQ(windows.callsTo("SetStatusText"), Lines{"SetStatusText 3: Turn 5"});
    EXPECT_EQ(linesWith("Welcome to the cottage."), 0);
    EXPECT_EQ(linesWith("From before."), 0);
    EXPECT_EQ(linesWith("You stand in a small walled garden."), 1);
    ASSERT_FALSE(windows.calls.empty());
    EXPECT_EQ(windows.calls.back(), "SetPrompt: What now?");
}

TEST_F(EnterGameTest, AResumedGameWithAClockShowsItWithoutMovingIt) {
    state.GameTurn = 5;
    for (const auto& [row, value] :
         {std::pair{-14, 1}, {-15, 90}, {-19, 2}, {-16, 9}, {-17, 5}, {-18, 7}})
        dm.SkeletonDB.run("UPDATE gv SET GVVal = ? WHERE GVNum = ?", {value, row});
    EnterGame(ctx);
    EXPECT_EQ(windows.callsTo("SetStatusText"), Lines{"SetStatusText 3: Day 3   09:05:07"});
}

TEST_F(EnterGameTest, APendingMessageLeftByAnEndedGameNeverShows) {
    state.DeferredMessage = "Left over from the last game.";
    state.MessagePending = true;
    EnterGame(ctx);
    EXPECT_EQ(linesWith("Left over"), 0);
    EXPECT_FALSE(state.MessagePending);
}

} // namespace
} // namespace vesk
