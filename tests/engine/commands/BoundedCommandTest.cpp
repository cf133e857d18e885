// A command's work is bounded as a whole: a command whose procedures run past the bound is
// stopped and undone, and the game goes on as it stood before the command.
#include "commands/BoundedCommand.h"

#include "CommandTest.h"
#include "CommandWork.h"
#include "RowTexts.h"
#include "commands/CommandErrors.h"
#include "commands/CommandLine.h"
#include "game/EnterGame.h"
#include "procedures/SystemValues.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <new>
#include <string>
#include <vector>

namespace vesk {
namespace {

const std::string undoneDialog = std::string("MessageDlg Error Ok: ") + CommandUndoneText;

// Spin (verb 85) runs procedure 45 of endless-loops.sql: message 990, the player to the hall,
// the score up by 5, then three [Loop]s in each other that add 1 to GV 1 on every pass.
class BoundedCommandTest : public CommandTest {
protected:
    BoundedCommandTest() : CommandTest({"conversations.sql", "endless-loops.sql"}) {}

    void SetUp() override {
        CommandTest::SetUp();
        state.ScoreMode = ScoreOutOf;
    }

    // Every row of every table of the game database, table by table.
    std::vector<std::string> wholeDatabase() {
        Database& db = dm.SkeletonDB;
        std::vector<std::string> tables;
        Statement& names =
            db.statement("SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name");
        while (names.step())
            tables.push_back(names.column(0).asString());
        return fixture::RowTexts(db, tables);
    }

    // Where the game stands, in the shared state and in the game database.
    struct Standing {
        int Room = 0;
        int Turn = 0;
        int Score = 0;
        std::string Pending;
        bool MessagePending = false;
        int ProcDepth = 0;
        std::vector<std::string> Database;
        bool operator==(const Standing&) const = default;
    };
    Standing standing() {
        return {state.CurrentRoom,    state.GameTurn,  state.Score,    state.DeferredMessage,
                state.MessagePending, state.ProcDepth, wholeDatabase()};
    }

    // Checks that the command undone last left the game as `before`, and no command running.
    void expectUndone(const Standing& before) {
        EXPECT_EQ(standing(), before);
        EXPECT_FALSE(dm.SkeletonDB.inTransaction());
        EXPECT_FALSE(state.CommandWork.Running);
        EXPECT_EQ(windows.callsTo("MessageDlg"), std::vector<std::string>{undoneDialog});
    }

    // Checks that the next command plays from where the game stands.
    void expectTheNextCommandPlays() {
        const int turn = state.GameTurn;
        state.NarrativeList.clear();
        type("wait");
        EXPECT_EQ(narrativeText(), (std::vector<std::string>{echo("Wait "), "Time passes.<BR>"}));
        EXPECT_EQ(state.GameTurn, turn + 1);
        EXPECT_EQ(ReadSystemValue(dm, SystemTurn), turn + 1);
    }

    // The narrative lines that Look shows of the room the player is in.
    std::vector<std::string> lookedAt() {
        const NarrativeLines page = state.NarrativeList;
        state.NarrativeList.clear();
        type("look");
        std::vector<std::string> shown = narrativeText();
        state.NarrativeList = page;
        shown.erase(shown.begin()); // the echo
        return shown;
    }
};

TEST_F(BoundedCommandTest, ACommandPastTheBoundIsUndoneAndTheGameGoesOn) {
    const struct {
        const char* what;
        std::function<void()> command;
        std::string echoed;
    } cases[] = {
        {"a typed line, whose part after the stopped one does not run", [&] { type("spin, wait"); },
         echo("Spin ")},
        {"a clicked command",
         [&] {
             state.EchoText = "Spin";
             RunClickedCommand(ctx, 85, NoItemRef, NoItemRef);
         },
         echo("Spin")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        type("wait"); // a turn that stays done
        const Standing before = standing();
        state.NarrativeList.clear();
        const std::uint64_t linesAdded = state.NarrativeLinesAdded;
        windows.calls.clear();

        c.command();
        const std::vector<std::string> calls = windows.calls;
        const std::uint64_t linesAddedAfter = state.NarrativeLinesAdded;

        expectUndone(before);
        const auto told = std::find(calls.begin(), calls.end(), undoneDialog);
        EXPECT_TRUE(std::none_of(told, calls.end(), [](const std::string& call) {
            return call.starts_with("Set");
        })) << "told once the views show the game again";
        // The message of the stopped command is gone; the views show the game as it stands
        // again, the player's room as Look shows it.
        std::vector<std::string> shown = {c.echoed};
        for (const std::string& line : lookedAt())
            shown.push_back(line);
        EXPECT_EQ(narrativeText(), shown);
        // The page's marks and count stay those of the lines it shows.
        EXPECT_EQ(linesAddedAfter, linesAdded + shown.size());
        ASSERT_EQ(state.NarrativeEchoes.size(), state.NarrativeList.size());
        EXPECT_TRUE(state.NarrativeEchoes[1]) << "the echo";
        EXPECT_FALSE(state.NarrativeEchoes[2]);
        EXPECT_EQ(windows.callsTo("SetStatusText 3"),
                  std::vector<std::string>{"SetStatusText 3: Turn " + std::to_string(before.Turn)});
        EXPECT_EQ(windows.callsTo("SetStatusText 2").back(),
                  "SetStatusText 2: Score: 0 out of 100");
        EXPECT_EQ(windows.callsTo("SetItemList Inventory").back(),
                  "SetItemList Inventory: brass lamp [1:1] | rope [1:6]");
        expectTheNextCommandPlays();
    }
}

TEST_F(BoundedCommandTest, TheCommandsOfALineBeforeTheStoppedOneStayDone) {
    const Standing before = standing();
    type("wait, spin, wait");
    EXPECT_EQ(state.GameTurn, before.Turn + 1);
    EXPECT_EQ(ReadSystemValue(dm, SystemTurn), before.Turn + 1);
    EXPECT_EQ(state.CurrentRoom, before.Room);
    EXPECT_EQ(state.Score, before.Score);
    EXPECT_EQ(windows.callsTo("AddTranscriptLine"),
              (std::vector<std::string>{"AddTranscriptLine: Wait ", "AddTranscriptLine: Spin "}));
}

// A command that changed the narrative style and switched testing mode on before it was stopped
// leaves both as they were, and the windows show them so again.
TEST_F(BoundedCommandTest, TheStyleAndModeOfAStoppedCommandAreShownAsTheyWere) {
    add(46, "action 51: 2\naction 15: 1 1\naction 11: 45\n");
    dm.SkeletonDB.run("UPDATE ve SET DefaultVerb = 46 WHERE verbID = 85");
    // The windows keep the style they apply, as the player's do.
    windows.onRecord = [&](const std::string& call) {
        if (call.starts_with("ApplyNarrativeStyle "))
            state.StyleRecord = std::stoi(call.substr(call.find(' ') + 1));
    };
    const Standing before = standing();
    windows.calls.clear();

    type("spin");

    expectUndone(before);
    EXPECT_EQ(state.StyleRecord, 0);
    EXPECT_FALSE(state.TestingMode);
    std::vector<std::string> seen;
    for (const std::string& call : windows.calls)
        if (call.starts_with("ApplyNarrativeStyle") || call.starts_with("SetToolsMenuVisible") ||
            call == "HideItemList")
            seen.push_back(call);
    EXPECT_EQ(seen, (std::vector<std::string>{"ApplyNarrativeStyle 2", "SetToolsMenuVisible true",
                                              "ApplyNarrativeStyle 0", "SetToolsMenuVisible false",
                                              "HideItemList"}));
    windows.onRecord = nullptr;
}

// What loops show counts toward the bound by its bytes: the pending message at each addition
// (which copies and reads all of it), a line added to the narrative by its own. Inside 50 or 20
// passes of an outer [Loop], an inner one of 1000 passes shows "a" (the pending message grows by
// two bytes at each of 50,000 additions) or gives a stock reply of 100,000 bytes (two thousand
// million bytes of narrative in all): a few hundred thousand steps at most, but the command is
// stopped long before the last, and the narrative it added stays within its bytes' worth of steps.
TEST_F(BoundedCommandTest, WhatLoopsShowCountsTowardTheBoundByItsBytes) {
    dm.SkeletonDB.execScript("DELETE FROM re WHERE responsetype = 4; "
                             "INSERT INTO re VALUES (4, printf('%.*c', 100000, 'x'))");
    const struct {
        const char* what;
        const char* shown;
        int outerPasses;
    } cases[] = {
        {"the growing pending message", "action 1: 900", 50},
        {"stock replies of 100,000 bytes", "action 25: 4", 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        replace(45, std::string("[Loop]\n  REPEAT\n    action 7: 11 1 1 0 1\n    [Loop]\n"
                                "      REPEAT\n        ") +
                        c.shown +
                        "\n      UNTIL\n        check 5 and: 9 0 1 0 12345\n  UNTIL\n"
                        "    check 5 and: 11 0 1 0 " +
                        std::to_string(c.outerPasses) + "\n");
        const Standing before = standing();
        const std::uint64_t linesAdded = state.NarrativeLinesAdded;
        windows.calls.clear();
        type("spin");
        expectUndone(before);
        EXPECT_EQ(gv(11), 0);
        EXPECT_LT(state.NarrativeLinesAdded - linesAdded,
                  CommandStepLimit * PendingMessageBytesPerStep / 100000 + 10);
        expectTheNextCommandPlays();
    }
}

// A command that runs out of memory is undone as a stopped one, never kept half done: here the
// sound that Spin plays after its message, its move, its score and its count stands in for an
// allocation that fails.
TEST_F(BoundedCommandTest, ACommandThatRunsOutOfMemoryIsUndone) {
    replace(45, "action 1: 990\naction 5: 1 3 4\naction 36: 1 0 1 0 5\naction 7: 11 1 1 0 1\n"
                "action 59: 1\n");
    windows.onRecord = [](const std::string& call) {
        if (call.starts_with("PlayWave"))
            throw std::bad_alloc();
    };
    const Standing before = standing();
    windows.calls.clear();
    type("spin");
    windows.onRecord = nullptr;
    expectUndone(before);
    EXPECT_EQ(gv(11), 0);
    expectTheNextCommandPlays();
}

// The statements a command runs count toward the bound too: a 1000-pass [Loop] that counts the
// 100,000 objects of a room runs some 5000 steps, but some 500 million instructions of the
// database, and the command is stopped before its end.
TEST_F(BoundedCommandTest, TheStatementsOfACommandCountTowardTheBound) {
    dm.SkeletonDB.execScript(
        "WITH RECURSIVE k(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM k WHERE n < 100000) "
        "INSERT INTO o (ONum, ORm) SELECT 1000 + n, 50 FROM k");
    replace(45, R"(
action 1: 990
action 5: 1 3 4
[Loop]
  REPEAT
    action 33: 4 1 50 11
    action 7: 12 1 1 0 1
  UNTIL
    check 5 and: 9 0 1 0 12345
)");
    const Standing before = standing();
    windows.calls.clear();
    type("spin");
    expectUndone(before);
    expectTheNextCommandPlays();
}

// A command stopped after it had shown a map level (the player taken to the attic, on level 2)
// hides its tab again: the level is undiscovered once more.
TEST_F(BoundedCommandTest, AStoppedCommandHidesTheMapLevelItShowed) {
    dm.SkeletonDB.run("UPDATE p SET GParam2 = 6 WHERE GNum = 45 AND GSeq = 1");
    ASSERT_FALSE(windows.IsMapLevelTabVisible(2));
    const Standing before = standing();
    windows.calls.clear();
    type("spin");
    expectUndone(before);
    EXPECT_EQ(windows.callsTo("SetMapLevelTabVisible 2"),
              (std::vector<std::string>{"SetMapLevelTabVisible 2 true",
                                        "SetMapLevelTabVisible 2 false"}));
    EXPECT_FALSE(windows.IsMapLevelTabVisible(2));
}

// A command stopped while a table holds an edit or an appended row that it has not posted leaves
// neither behind: what posts that table next finds nothing to write.
TEST_F(BoundedCommandTest, AStopLeavesNoUnpostedRow) {
    const struct {
        const char* what;
        std::function<void()> unposted;
    } cases[] = {
        {"a row appended",
         [&] {
             dm.tblComment.append();
             dm.tblComment.setField("CNum", 3);
             dm.tblComment.setField("CType", 4);
             dm.tblComment.setField("CText", "half written");
         }},
        {"a row edited",
         [&] {
             ASSERT_TRUE(dm.tblGV.findKey({11}));
             dm.tblGV.edit();
             dm.tblGV.setField("GVVal", 77);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Standing before = standing();
        windows.calls.clear();
        EXPECT_FALSE(RunBoundedCommand(ctx, [&] {
            c.unposted();
            throw CommandStopped();
        }));
        dm.tblComment.post();
        dm.tblGV.post();
        expectUndone(before);
    }
}

// A database that rolls the whole transaction back with a failed statement (as it does with a
// statement stopped at its own bound, or here with a trigger that raises ROLLBACK on GV 11)
// takes the command's writes back; the shared state goes back with them, so that the message,
// the move and the score of Spin are gone from both, and the error goes on to its handler.
TEST_F(BoundedCommandTest, ACommandWhoseWritesTheDatabaseRolledBackLeavesTheStateAsItFoundIt) {
    replace(45, "action 1: 990\naction 5: 1 3 4\naction 36: 1 0 1 0 5\naction 7: 11 1 1 0 1\n");
    dm.SkeletonDB.run("CREATE TRIGGER refuse AFTER UPDATE ON gv WHEN NEW.GVNum = 11 "
                      "BEGIN SELECT RAISE(ROLLBACK, 'refused'); END");
    type("wait");
    const Standing before = standing();
    windows.calls.clear();

    EXPECT_FALSE(RunShowingDatabaseErrors(ctx, [&] { type("spin"); }));

    EXPECT_EQ(standing(), before);
    EXPECT_FALSE(dm.SkeletonDB.inTransaction());
    EXPECT_FALSE(state.CommandWork.Running);
    const std::vector<std::string> told = windows.callsTo("MessageDlg");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told[0].starts_with("MessageDlg Error Ok: refused")) << told[0];
    EXPECT_EQ(windows.callsTo("SetStatusText 2").back(), "SetStatusText 2: Score: 0 out of 100");
    dm.SkeletonDB.run("DROP TRIGGER refuse");
    expectTheNextCommandPlays();
}

// A database error that the database did not roll back (a trigger that aborts only its own
// statement) leaves the command's writes before it in the game database, and the shared state
// as the command left it, so that the two agree: the player in the hall, the score up by 5.
TEST_F(BoundedCommandTest, ACommandWhoseWritesTheDatabaseKeptKeepsItsState) {
    replace(45, "action 1: 990\naction 5: 1 3 4\naction 36: 1 0 1 0 5\naction 7: 11 1 1 0 1\n");
    dm.SkeletonDB.run("CREATE TRIGGER refuse AFTER UPDATE ON gv WHEN NEW.GVNum = 11 "
                      "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    type("wait");
    windows.calls.clear();

    EXPECT_FALSE(RunShowingDatabaseErrors(ctx, [&] { type("spin"); }));

    EXPECT_FALSE(dm.SkeletonDB.inTransaction());
    EXPECT_FALSE(state.CommandWork.Running);
    EXPECT_EQ(state.CurrentRoom, 4);
    EXPECT_EQ(column(dm.tblPeople, {1}, "PRm"), 4);
    EXPECT_EQ(state.Score, 5);
    EXPECT_EQ(ReadSystemValue(dm, SystemScore), 5);
    EXPECT_EQ(gv(11), 0);
    EXPECT_TRUE(state.DeferredMessage.starts_with("The wheel begins to spin.")) << "kept pending";
    const std::vector<std::string> told = windows.callsTo("MessageDlg");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told[0].starts_with("MessageDlg Error Ok: refused")) << told[0];
    // The count that failed is no edit left for a later search of gv to post.
    dm.SkeletonDB.run("DROP TRIGGER refuse");
    const int turn = state.GameTurn;
    type("wait");
    EXPECT_EQ(ReadSystemValue(dm, SystemTurn), turn + 1);
    EXPECT_EQ(gv(11), 0);
}

// Talking to the gardener opens her conversation; the answer to "Hello" runs procedure 45. The
// conversation closes, and the command that opened it is undone.
TEST_F(BoundedCommandTest, AStopInAConversationClosesItAndUndoesTheCommandThatOpenedIt) {
    replace(4, "action 23: 1 0 1\n");
    dm.SkeletonDB.run("UPDATE t SET TPgm = 45 WHERE TNum = 1");
    windows.engine = &ctx;
    windows.queueConversationClicks({"2:1"});
    const Standing before = standing();
    windows.calls.clear();

    type("talk zo\u00EB");

    expectUndone(before);
    std::vector<std::string> seen;
    for (const std::string& call : windows.calls)
        if (call.starts_with("ClickChoiceLink") || call == "CloseConversation" ||
            call.starts_with("MessageDlg"))
            seen.push_back(call);
    EXPECT_EQ(seen, (std::vector<std::string>{"ClickChoiceLink: 2:1", "CloseConversation",
                                              undoneDialog}));
    EXPECT_FALSE(state.Conversation.Showing);
    expectTheNextCommandPlays();
}

// The click of a window that a command opened (a conversation's link, a step of the debugger)
// runs through the windows' error handling inside the command: a stop there is shown by the
// command as it is undone, not by the click. Without a command around it, the click shows it.
TEST_F(BoundedCommandTest, AStopInAWindowOfTheCommandIsShownOnceByTheCommand) {
    const auto stop = [] { throw CommandStopped(); };
    {
        const CommandWorkScope command(state);
        EXPECT_FALSE(RunShowingDatabaseErrors(ctx, stop));
        EXPECT_TRUE(windows.callsTo("MessageDlg").empty());
    }
    EXPECT_FALSE(RunShowingDatabaseErrors(ctx, stop));
    EXPECT_EQ(windows.callsTo("MessageDlg"),
              std::vector<std::string>{std::string("MessageDlg Error Ok: ") + CommandStoppedText});
}

// Entering a game that has not begun runs its start-up procedure and first turn under the bound
// too. They are not undone: the stop reaches the caller as a database error would. The bound is
// lifted again, and the next command has a bound of its own.
TEST_F(BoundedCommandTest, AStartUpProcedurePastTheBoundIsStopped) {
    state.GameTurn = 0;
    state.StartupProcedure = 45;
    EXPECT_THROW(EnterGame(ctx), CommandStopped);
    EXPECT_FALSE(state.CommandWork.Running);
    EXPECT_EQ(state.ProcDepth, -1);
    type("wait");
    EXPECT_EQ(state.GameTurn, 1);
    EXPECT_TRUE(windows.callsTo("MessageDlg").empty());
}

} // namespace
} // namespace vesk
