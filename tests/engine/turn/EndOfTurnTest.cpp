/*
 * Tests the end of a turn. RunEndOfTurn runs each task in its item's context, then the
 * post-process and pre-process procedures, and releases the pending message as one narrative line.
 * If the game has ended, it instead starts a new game or goes to the start screen. AdvanceTurn
 * counts the turn, stores it in the system turn row and writes status panel 3. When GV -14 is 1,
 * that panel shows the game clock, moved by row -15's seconds, in place of the turn. The windows
 * hooks let a test end the game partway through the turn.
 */
#include "turn/EndOfTurn.h"

#include "CommandTest.h"
#include "procedures/SystemValues.h"

#include <filesystem>
#include <string>
#include <vector>

namespace vesk {

namespace {

// The end of turn on the tasks of tasks.sql: every task, the post-process and the pre-process
// procedure shows its word.
class EndOfTurnTest : public CommandTest {
protected:
    EndOfTurnTest() : CommandTest({"tasks.sql"}) {}

    // Procedures 940 to 948 each show one message, so the order of the words in the narrative is
    // the order the tasks and procedures ran.
    void SetUp() override {
        CommandTest::SetUp();
        const struct {
            int procedure, message;
        } words[] = {{940, 971}, {941, 972}, {942, 975}, {943, 973}, {944, 976},
                     {945, 974}, {946, 970}, {947, 977}, {948, 978}};
        for (const auto& w : words)
            add(w.procedure, "action 1: " + std::to_string(w.message) + " 0 1", 3);
    }
};

TEST_F(EndOfTurnTest, TasksRunInTheirOrderAndThePendingMessageComesLast) {
    AppendNarrative(state, "Time passes."); // a line of the command itself
    state.ProcCallCount = 990;
    dm.SkeletonDB.run("UPDATE pp SET PRm = 5 WHERE PNum = 2"); // the gardener walked off

    RunEndOfTurn(ctx);

    // The command's own line stays as it was. The words of every run come out together as one
    // narrative line when the pending message is released.
    EXPECT_EQ(narrativeText(),
              (std::vector<std::string>{
                  "Time passes.<BR>", "player ghost gardener apple lamp well shed post pre<BR>"}));
    EXPECT_EQ(state.ProcCallCount, 1)
        << "reset after the tasks (990 + 8 runs), then the pre-process";
    EXPECT_FALSE(state.MessagePending);
    EXPECT_EQ(state.DeferredMessage, "");
    EXPECT_TRUE(state.CurrentInfo.Modified);
    // The fixture's turn 5 becomes 6, both in state and in the system turn row.
    EXPECT_EQ(state.GameTurn, 6);
    EXPECT_EQ(ReadSystemValue(dm, SystemTurn), 6);
    // Each person's PPreRm takes their PRm at the end of turn, so person 2, moved to room 5 above,
    // now has 5.
    EXPECT_EQ(column(dm.tblPeople, {2}, "PPreRm"), 5);
    EXPECT_EQ(column(dm.tblPeople, {1}, "PPreRm"), 3);
    EXPECT_EQ(windows.calls,
              (std::vector<std::string>{"SetStatusText 3: Turn 6", "SetPrompt: What now?"}));
}

// The end of turn of commands.sql alone: no tasks, no pre- or post-process procedure.
class QuietEndOfTurnTest : public CommandTest {};

TEST_F(QuietEndOfTurnTest, EachTaskRunsInItsItemsContext) {
    add(960, "action 1: 900 0 1", 3);
    const struct {
        const char* what;
        int item, kind;
        TProcedureContext context;
    } cases[] = {
        {"the player", 1, 3, {1, 3, 0, 0, 3, 3, 0}},
        {"a person: the person's room", 3, 3, {3, 3, 0, 0, 4, 3, 0}},
        {"an object in the chest: the container room", 2, 1, {2, 1, 0, 0, 20, 3, 0}},
        {"scenery: the room of its first row", 2, 2, {2, 2, 0, 0, 4, 3, 0}},
        {"a room: the action room", 6, 4, {0, 0, 0, 0, 6, 3, 0}},
        {"a class: no room", 2, 5, {2, 5, 0, 0, 0, 3, 0}},
    };
    // Each case adds a single task under verb 11 running procedure 960 and deletes it afterwards.
    // So one task runs per end of turn, and the context left is that task's.
    for (const auto& c : cases) {
        dm.SkeletonDB.run("INSERT INTO v VALUES (?, ?, 11, 960, NULL, NULL)", {c.item, c.kind});
        state.ProcContext = {};
        state.DeferredMessage.clear();
        RunEndOfTurn(ctx);
        EXPECT_EQ(state.ProcContext, c.context) << c.what;
        dm.SkeletonDB.run("DELETE FROM v WHERE VerbNum = 11");
    }
}

TEST_F(QuietEndOfTurnTest, TheTurnCounterWrapsAfter32767) {
    const struct {
        int before, after;
    } cases[] = {{0, 1}, {5, 6}, {32766, 32767}, {32767, 1}, {40000, 1}};
    // 32767 and any larger turn go back to 1.
    for (const auto& c : cases) {
        windows.calls.clear();
        state.GameTurn = c.before;
        AdvanceTurn(ctx);
        EXPECT_EQ(state.GameTurn, c.after) << c.before;
        EXPECT_EQ(ReadSystemValue(dm, SystemTurn), c.after) << c.before;
        EXPECT_EQ(windows.calls,
                  std::vector<std::string>{"SetStatusText 3: Turn " + std::to_string(c.after)})
            << c.before;
    }
    // ReadSystemValue reads SystemTurn from row -1. Without that row the turn still counts, from
    // the 1 the last case left to 2.
    dm.SkeletonDB.run("DELETE FROM gv WHERE GVNum = -1");
    AdvanceTurn(ctx);
    EXPECT_EQ(state.GameTurn, 2) << "a game without a turn row counts all the same";
    EXPECT_EQ(ReadSystemValue(dm, SystemTurn), std::nullopt) << "no row is made";
}

TEST_F(QuietEndOfTurnTest, AGameWithAClockShowsItInPlaceOfTheTurn) {
    setGv(-14, 1);
    const struct {
        const char* what;
        const char* secondsPerTurn; // SQL for row -15
        int day, hours, minutes, seconds;
        const char* shown;
    } cases[] = {
        {"90 seconds past midnight", "UPDATE gv SET GVVal = 90 WHERE GVNum = -15", 0, 23, 59, 0,
         "Day 2   00:00:30"},
        {"without row -15: one second", "DELETE FROM gv WHERE GVNum = -15", 1, 9, 30, 0,
         "Day 2   09:30:01"},
        {"an empty row -15: one second", "INSERT INTO gv VALUES (-15, NULL, '')", 3, 9, 5, 59,
         "Day 4   09:06:00"},
        {"a negative time per turn goes back, never below 0",
         "UPDATE gv SET GVVal = -30 WHERE GVNum = -15", 0, 0, 0, 10, "Day 1   23:59:40"},
    };
    // Row -15 gives the seconds per turn, and the day shown is the stored day plus one. Day 0
    // 23:59:00 plus 90 seconds is stored as day 1 and shown as Day 2. Back 30 seconds from day 0
    // 00:00:10 stays on day 0, shown as Day 1.
    for (const auto& c : cases) {
        dm.SkeletonDB.run(c.secondsPerTurn);
        setGv(-19, c.day);
        setGv(-16, c.hours);
        setGv(-17, c.minutes);
        setGv(-18, c.seconds);
        windows.calls.clear();
        AdvanceTurn(ctx);
        EXPECT_EQ(windows.calls,
                  std::vector<std::string>{std::string("SetStatusText 3: ") + c.shown})
            << c.what;
    }
}

TEST_F(QuietEndOfTurnTest, AnEndedGameIsLeftBeforeTheTasks) {
    add(960, "action 1: 900 0 1", 3);
    dm.SkeletonDB.run("INSERT INTO v VALUES (1, 3, 11, 960, NULL, NULL)");
    const std::uint64_t serial = state.GameSerial;

    // A restart that was asked for starts a new game at once: no task runs and the turn stays 5.
    state.GameState = GameRestartAsked;
    RunEndOfTurn(ctx);
    EXPECT_EQ(windows.calls, std::vector<std::string>{"StartNewGame"});
    EXPECT_EQ(state.GameSerial, serial + 1);
    EXPECT_EQ(state.DeferredMessage, "") << "the player's task did not run";
    EXPECT_EQ(state.GameTurn, 5);

    // Leaving or an aborted game goes to the start screen, closes the database and empties the
    // game's data folder. Every ending, the restart included, adds one to GameSerial.
    for (const TGameState leave : {GameLeaveAsked, GameAborted}) {
        windows.calls.clear();
        state.GameState = leave;
        RunEndOfTurn(ctx);
        EXPECT_EQ(windows.calls, std::vector<std::string>{"ShowStartScreen"}) << leave;
        EXPECT_FALSE(dm.Connected()) << leave;
        EXPECT_TRUE(std::filesystem::is_empty(game.dataFolder())) << leave;
    }
    EXPECT_EQ(state.GameSerial, serial + 3);
    EXPECT_EQ(state.DeferredMessage, "");
}

TEST_F(QuietEndOfTurnTest, AGameEndedDuringTheTurnIsLeftAfterThePreProcess) {
    add(960, "action 1: 900 0 1", 3); // the player's task
    add(961, "action 1: 901 0 1", 3); // the pre-process procedure
    dm.SkeletonDB.run("INSERT INTO v VALUES (1, 3, 11, 960, NULL, NULL)");
    // GV -4 names the pre-process procedure.
    setGv(-4, 961);
    // The turn panel is written before the pre-process runs: the game ends there, as End Game
    // in a task would end it.
    windows.onRecord = [&](const std::string& line) {
        if (line.starts_with("SetStatusText 3"))
            state.GameState = GameRestartAsked;
    };
    // The new game's set-up puts the game state back to running.
    windows.onStartNewGame = [&] { state.GameState = GameRunning; };

    // The task leaves a and the pre-process b. With the game ended, the pending message is not
    // released into the narrative, and no prompt follows the new game.
    RunEndOfTurn(ctx);

    EXPECT_EQ(windows.calls, (std::vector<std::string>{"SetStatusText 3: Turn 6", "StartNewGame"}))
        << "no prompt and no refresh for the game that is gone";
    EXPECT_EQ(state.DeferredMessage, "a b") << "the pending message stays unreleased";
    EXPECT_TRUE(state.MessagePending);
    EXPECT_EQ(narrativeText(), std::vector<std::string>{});
}

} // namespace

} // namespace vesk
