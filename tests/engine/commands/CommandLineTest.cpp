#include "commands/CommandLine.h"

#include "CommandTest.h"
#include "StoreContext.h"
#include "dataset/DatabaseError.h"
#include "game/SetUp.h"
#include "positions/GamePositions.h"
#include "procedures/SystemValues.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace vesk {

namespace {

class CommandLineTest : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        add(960, "action 1: 900 0 1"); // poking the apple: trace a
    }

    int storedTurn() { return ReadSystemValue(dm, SystemTurn).value_or(-1); }

    // The windows' call that loads the narrative as it stands now.
    std::string narrativeLoaded() const {
        std::string shown = "LoadNarrative: ";
        for (const std::string& line : state.NarrativeList)
            shown += (&line == &state.NarrativeList.front() ? "" : " | ") + line;
        return shown;
    }
};

TEST_F(CommandLineTest, CommandsThatTakeTimeEndTheTurn) {
    const struct {
        const char* what;
        const char* line;
        bool endsTurn;
    } cases[] = {
        {"an item out of reach", "talk ghost", false},
        {"an unknown verb", "xyzzy", false},
        {"a verb without DefaultVerb and without item", "take", false},
        {"Look", "look", false},
        {"Inventory", "inventory", false},
        {"Wait", "wait", true},
        {"a verb's DefaultVerb procedure", "exit", true},
        {"a procedure found for the items", "throw apple", true},
        {"no procedure for a game verb: stock reply 2", "throw well", false},
        {"Examine without a procedure", "examine apple", false},
        {"Examine with a procedure", "examine lamp", true},
        {"Talk without a procedure", "talk well", false},
        {"Use without a procedure", "use apple", false},
        {"Use with a procedure", "use lamp", true},
        {"verb 6 without a procedure", "poke bread", false},
        {"verb 6 with a procedure", "poke apple", true},
        {"Take of a carried item", "take lamp", false},
        {"Take of scenery", "take well", false},
        {"Take of an object", "take apple", true},
        {"Drop of an item not carried", "drop bread", false},
        {"a verb below 50 without a built-in command: Inventory on an item", "inventory lamp",
         false},
        {"a direction on an item", "north lamp", false},
        {"blanks only", "   ", false},
        {"Drop built in", "drop lamp", true},
        {"a direction", "north", true},
    };
    for (const auto& c : cases) {
        const int turn = state.GameTurn;
        windows.calls.clear();
        type(c.line);
        const int expected = c.endsTurn ? turn + 1 : turn;
        EXPECT_EQ(state.GameTurn, expected) << c.what;
        EXPECT_EQ(storedTurn(), expected) << c.what;
        EXPECT_EQ(windows.callsTo("SetStatusText 3"),
                  c.endsTurn ? std::vector<std::string>{"SetStatusText 3: Turn " +
                                                        std::to_string(expected)}
                             : std::vector<std::string>{})
            << c.what;
        EXPECT_FALSE(dm.SkeletonDB.inTransaction()) << c.what;
    }
}

TEST_F(CommandLineTest, EachPartIsEchoedAndEndsItsOwnTurn) {
    type("wait,  ,xyzzy,west, inventory");
    EXPECT_EQ(narrativeText(), (std::vector<std::string>{
                                   echo("Wait "), "Time passes.<BR>", echo("xyzzy"),
                                   "You do not know how to xyzzy.<BR>", echo("West "),
                                   "You cannot go that way.<BR>", echo("Inventory "),
                                   "You are carrying the <a href=\"1:1:1\">brass lamp</a> and <a "
                                   "href=\"1:1:6\">rope</a>. <BR>"}));
    EXPECT_EQ(state.GameTurn, 7) << "wait and west";
    EXPECT_EQ(state.CurrentCommand, " inventory");
}

TEST_F(CommandLineTest, WalkingWhereNoExitLeadsPassesOneSilentTurn) {
    type("south");
    EXPECT_EQ(narrativeText(), std::vector<std::string>{echo("South ")});
    EXPECT_EQ(state.GameTurn, 6);
    EXPECT_EQ(state.CurrentRoom, 3);
}

TEST_F(CommandLineTest, EveryCommandStartsOutsideTheProcedures) {
    // End Procedure - Absolute leaves ProcDepth -2; a command that started from there would
    // skip the garden's leave procedure.
    state.ProcDepth = -2;
    type("north");
    EXPECT_EQ(state.CurrentRoom, 4);
    EXPECT_EQ(narrativeText(),
              (std::vector<std::string>{echo("North "), "\r\n\r\nYou walk north.<BR>",
                                        HallDescription, "You leave the roses behind.<BR>"}))
        << "the pending message after every line of the turn";
}

TEST_F(CommandLineTest, ALineStopsWhenItsGameIsLeft) {
    const struct {
        const char* what;
        TGameState ending;
        const char* leaving;
    } cases[] = {
        {"Restart: a new game", GameRestartAsked, "StartNewGame"},
        {"Exit: back to the start screen", GameLeaveAsked, "ShowStartScreen"},
    };
    for (const auto& c : cases) {
        // The game ends while the first command runs, as End Game would end it; the new game's
        // set-up puts the game state back to running.
        windows.onRecord = [&](const std::string& line) {
            if (line == "AddTranscriptLine: Wait ")
                state.GameState = c.ending;
        };
        windows.onStartNewGame = [&] { state.GameState = GameRunning; };
        windows.calls.clear();
        state.NarrativeList.clear();

        type("wait, north, look");

        EXPECT_EQ(narrativeText(), (std::vector<std::string>{echo("Wait "), "Time passes.<BR>"}))
            << c.what;
        std::vector<std::string> seen;
        for (const std::string& call : windows.calls)
            if (call == "StartNewGame" || call == "ShowStartScreen" ||
                call.starts_with("AddTranscriptLine"))
                seen.push_back(call);
        EXPECT_EQ(seen, (std::vector<std::string>{"AddTranscriptLine: Wait ", c.leaving}))
            << c.what;
        EXPECT_EQ(state.CurrentRoom, 3) << c.what;
        windows.onRecord = nullptr;
    }
    EXPECT_FALSE(dm.Connected());
    EXPECT_TRUE(std::filesystem::is_empty(game.dataFolder()));
}

// Poking the apple runs End Game; answered Exit, the game is left and north and look never run.
TEST_F(CommandLineTest, EndGameAnsweredExitStopsTheLine) {
    add(960, "action 32");
    windows.gameOverChoices = {GameOverChoice::Exit};

    type("poke apple, north, look");

    std::vector<std::string> seen;
    for (const std::string& call : windows.calls)
        if (call.starts_with("AddTranscriptLine"))
            seen.push_back("AddTranscriptLine");
        else if (call == "RunGameOver" || call == "ShowStartScreen" || call == "StartNewGame")
            seen.push_back(call);
    EXPECT_EQ(seen,
              (std::vector<std::string>{"AddTranscriptLine", "RunGameOver", "ShowStartScreen"}));
    EXPECT_EQ(state.CurrentRoom, 3);
    EXPECT_FALSE(dm.Connected());
    EXPECT_TRUE(std::filesystem::is_empty(game.dataFolder()));
}

TEST_F(CommandLineTest, AFailingCommandKeepsWhatTheLineDidBeforeIt) {
    windows.onRecord = [](const std::string& line) {
        if (line == "AddTranscriptLine: North ")
            throw DatabaseError("disk I/O error");
    };
    EXPECT_THROW(type("wait, north"), DatabaseError);
    windows.onRecord = nullptr;
    EXPECT_FALSE(dm.SkeletonDB.inTransaction());
    dm.Disconnect();
    dm.OpenDataSets();
    EXPECT_EQ(storedTurn(), 6) << "the first command's turn reached the file";
    type("wait");
    EXPECT_EQ(storedTurn(), 7);
}

TEST_F(CommandLineTest, SavingDuringALineAndLoadingAfterwardsWork) {
    namespace fs = std::filesystem;
    StoreContext store{dm, state, database, windows};
    GamePositions positions(store);
    windows.onSetUpGame = [this](StatusBar bar, int step) { SetUpGame(ctx, bar, step); };
    std::ofstream(game.folder() / "INITIAL.VOP") << "first position";
    const fs::path savedGames = game.folder() / "Saved Games";
    fs::create_directory(savedGames);
    const fs::path file = savedGames / "game.VSG";

    // A modal window inside the second command saves the position: the database closes and
    // opens again in the middle of the line.
    windows.onRecord = [&](const std::string& line) {
        if (line == "AddTranscriptLine: Look ") {
            EXPECT_TRUE(positions.SavePosition(file, false));
        }
    };
    type("wait, look, wait");
    windows.onRecord = nullptr;
    EXPECT_FALSE(dm.SkeletonDB.inTransaction());
    EXPECT_EQ(storedTurn(), 7);

    positions.LoadPosition(file, StatusBar::Main);
    ASSERT_TRUE(state.DatabaseOK);
    EXPECT_EQ(storedTurn(), 6) << "the save holds the turn the line had reached";
}

TEST_F(CommandLineTest, AClickedCommandRunsItsParentVerbAndShowsTheNarrative) {
    state.EchoText = "X the brass lamp";
    RunClickedCommand(ctx, 100, {1, KindObject}, NoItemRef); // X stands for Examine
    EXPECT_EQ(narrativeText(), (std::vector<std::string>{echo("X the brass lamp"),
                                                         "The lamp is polished brass.<BR>"}));
    const std::string shown = narrativeLoaded();
    EXPECT_EQ(windows.calls.back(), shown);
    EXPECT_EQ(state.GameTurn, 6);
    EXPECT_FALSE(dm.SkeletonDB.inTransaction());

    // Without item; without an echo (the player's own entry dropped) nothing is echoed.
    state.NarrativeList.clear();
    state.EchoText.clear();
    RunClickedCommand(ctx, 42, NoItemRef, NoItemRef);
    EXPECT_EQ(narrativeText(), std::vector<std::string>{"Time passes.<BR>"});
    EXPECT_EQ(state.GameTurn, 7);
}

// A typed line reaches the narrative pane as a click does: loaded once, after its last part.
TEST_F(CommandLineTest, ATypedLineShowsTheNarrativeOnceAfterItsLastPart) {
    windows.calls.clear();
    type("wait, look");
    ASSERT_FALSE(windows.calls.empty());
    EXPECT_EQ(windows.calls.back(), narrativeLoaded());
    EXPECT_EQ(windows.callsTo("LoadNarrative").size(), 1u);
}

// A word the player typed is shown as typed wherever a reply carries it: written with entities,
// never read as markup. The verb word outlives its command, so a clicked verb without a
// DefaultVerb or without a verb row answers with the word typed last.
TEST_F(CommandLineTest, TypedWordsReachTheRepliesAsText) {
    // A word longer than any verb word is no verb either, however long it is.
    const std::string longWord(60000, 'e');
    const struct {
        std::string typed;
        std::string shown;
    } words[] = {
        {"<!--", "&lt;!--"}, {"<b>x", "&lt;b&gt;x"}, {"&amp;", "&amp;amp;"}, {"\"", "&quot;"},
        {"'", "'"},          {longWord, longWord},
    };
    for (const auto& word : words) {
        state.NarrativeList.clear();
        type(word.typed);
        state.EchoText.clear();
        RunClickedCommand(ctx, 56, NoItemRef, NoItemRef); // Turn: no DefaultVerb
        RunClickedCommand(ctx, 99, NoItemRef, NoItemRef); // no verb row
        const std::string& shown = word.shown;
        EXPECT_EQ(narrativeText(),
                  (std::vector<std::string>{
                      echo(shown), "You do not know how to " + shown + ".<BR>",
                      shown + " what?<BR>", "You do not know how to " + shown + ".<BR>"}))
            << word.typed.substr(0, 10);
    }
}

} // namespace

} // namespace vesk
