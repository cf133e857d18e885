// Move To and Take/Drop of the item list, each a turn of the game.
#include "itemlist/ItemActions.h"

#include "ItemListTest.h"
#include "world/Location.h"

#include <functional>
#include <string>

namespace vesk {
namespace {

using ItemActionsTest = ItemListTest;

// What the cottage's active tasks add to the turn's message after the testing views' line.
const std::string tasksLine =
    " Zoë hums as she weeds.  The lamp flickers.  The shed door creaks.<BR>";

// Each case starts from the fixture's world with the player in the garden on turn 5.
class ItemCase {
public:
    // The database writes of a case are undone through undone_, but the room, the turn and the
    // narrative are plain state, so they are reset here. Building one ItemCase per loop round
    // gives every round the same start. Clearing the narrative also matters because testingLine
    // returns the first matching line.
    ItemCase(SharedState& state, TSKELDM& dm) : undone_(dm.SkeletonDB) {
        state.CurrentRoom = 3;
        state.GameTurn = 5;
        state.NarrativeList.clear();
    }

private:
    Transaction undone_; // rolled back after the case
};

// Whether the last inventory list shown holds the node's item.
bool inventoryShows(const fixture::RecordingGameWindows& windows, const TTreeData2& node) {
    // Items appear in the list as "[kind:number]". For example, node {0, 3, 1} gives "[1:3]".
    const std::string entry =
        "[" + std::to_string(node.Kind) + ":" + std::to_string(node.Number) + "]";
    // The calls are walked from newest to oldest, so only the latest inventory list counts. An
    // earlier list that held the item cannot make a drop look unfinished. If no list was shown at
    // all, the answer is false.
    for (auto call = windows.calls.rbegin(); call != windows.calls.rend(); ++call)
        if (call->starts_with("SetItemList Inventory:"))
            return call->find(entry) != std::string::npos;
    return false;
}

// A node's fields are its map level, its number and its kind (1 object, 2 scenery, 3 person, 4
// room). For scenery, the cobweb stands in Limbo, the Porch and room 40, so the move goes to 7,
// the Porch.
TEST_F(ItemActionsTest, MoveToTakesThePlayerToTheRoomOfTheNode) {
    const std::string moved =
        "You leave the roses behind.  &lt;&lt; Testing Mode Move &gt;&gt;" + tasksLine;
    const struct {
        const char* what;
        TTreeData2 node;
        int room;
    } cases[] = {
        {"a room", {1, 4, 4}, 4},
        {"a room on a level without a header", {4, 30, 4}, 30},
        {"an object: its room", {0, 3, 1}, 4},
        {"a person: the person's room", {0, 3, 3}, 4},
        {"a scenery item: its first room above limbo", {0, 4, 2}, 7},
        {"a scenery item in the room the player is in", {0, 1, 2}, 3},
    };
    for (const auto& c : cases) {
        // Every case starts from the garden on turn 5, so each expected turn is 6.
        ItemCase start(state, dm);
        int centred = 0;
        windows.mapPageActive = true;
        TestingMoveTo(ctx, c.node, [&] { ++centred; });
        EXPECT_EQ(state.CurrentRoom, c.room) << c.what;
        // The player is person 1. The move must change the player's row as well as CurrentRoom.
        EXPECT_EQ(ItemRoom(dm, {1, 3}), c.room) << c.what;
        // The garden's leave procedure runs also for a move into the garden itself.
        EXPECT_EQ(testingLine(), moved) << c.what;
        // The map page is active, so the centring callback runs exactly once for each accepted
        // move.
        EXPECT_EQ(centred, 1) << c.what;
        EXPECT_EQ(state.GameTurn, 6) << c.what;
        // The turn ends by loading the narrative, which makes the line just built visible.
        EXPECT_EQ(windows.calls.back().substr(0, 14), "LoadNarrative:") << c.what;
    }
}

// The refused targets cover three groups: items with no row, items held as carried or in Limbo,
// and rooms such as Carried (1), Limbo (2), Inside the chest (20) or an unknown number.
TEST_F(ItemActionsTest, MoveToRefusesRoomsThePlayerCannotStandIn) {
    const std::string unresolved =
        "&lt;&lt; Failed Testing Mode Move (unable to resolve destination room) &gt;&gt;" +
        tasksLine;
    const std::string inventory =
        "&lt;&lt; Failed Testing Mode Move (unable to move to Inventory) &gt;&gt;" + tasksLine;
    const std::string limbo =
        "&lt;&lt; Failed Testing Mode Move (unable to move to Limbo) &gt;&gt;" + tasksLine;
    const std::string offMap =
        "&lt;&lt; Failed Testing Mode Move (room is not on the map) &gt;&gt;" + tasksLine;
    const struct {
        const char* what;
        TTreeData2 node;
        std::string line;
    } cases[] = {
        {"a missing object", {0, 99, 1}, unresolved},
        {"a missing scenery item", {0, 99, 2}, unresolved},
        {"a missing person", {0, 99, 3}, unresolved},
        {"a carried object", {0, 1, 1}, inventory},
        {"an object in limbo", {0, 11, 1}, limbo},
        {"scenery only in limbo", {0, 5, 2}, limbo},
        {"an object inside a container", {0, 2, 1}, offMap},
        {"the room of what is carried", {0, 1, 4}, offMap},
        {"limbo itself", {0, 2, 4}, offMap},
        {"a room without a row", {0, 99, 4}, offMap},
    };
    for (const auto& c : cases) {
        ItemCase start(state, dm);
        int centred = 0;
        windows.mapPageActive = true;
        // Calls are cleared so that the final LoadNarrative check can only see this case's turn.
        windows.calls.clear();
        TestingMoveTo(ctx, c.node, [&] { ++centred; });
        // After a refusal, the player stays in the garden, both in state and in the database row.
        EXPECT_EQ(state.CurrentRoom, 3) << c.what;
        EXPECT_EQ(ItemRoom(dm, {1, 3}), 3) << c.what;
        EXPECT_EQ(testingLine(), c.line) << c.what;
        EXPECT_EQ(centred, 0) << c.what;
        EXPECT_EQ(state.GameTurn, 6) << "the turn ends after a refusal too: " << c.what;
        EXPECT_EQ(windows.calls.back().substr(0, 14), "LoadNarrative:") << c.what;
    }
}

// With the map page hidden the move still happens; only the centring is left out.
TEST_F(ItemActionsTest, TheMapIsCentredOnlyWhileItsPageIsShown) {
    int centred = 0;
    windows.mapPageActive = false;
    TestingMoveTo(ctx, {1, 4, 4}, [&] { ++centred; });
    EXPECT_EQ(state.CurrentRoom, 4);
    EXPECT_EQ(centred, 0);
}

TEST_F(ItemActionsTest, ATurnThatEndsTheGameLeavesItsNarrativeUnshown) {
    // The turn panel is written before the pre-process procedure: the game ends there, as End
    // Game in a procedure would end it, and the new game's set-up puts it back to running.
    windows.onRecord = [&](const std::string& line) {
        // The status text is recorded before the pre-process procedure runs, so the game is marked
        // as ending at that point in the turn.
        if (line.starts_with("SetStatusText 3"))
            state.GameState = GameRestartAsked;
    };
    windows.onStartNewGame = [&] { state.GameState = GameRunning; };
    const struct {
        const char* what;
        std::function<void()> command;
    } cases[] = {
        {"Move To",
         [&] {
             // An empty centring callback is passed, because the map page is not being tested
             // here.
             TestingMoveTo(ctx, {1, 4, 4}, {});
         }},
        {"Take/Drop",
         [&] {
             TestingTakeDrop(ctx, {0, 3, 1});
         }},
    };
    for (const auto& c : cases) {
        ItemCase start(state, dm);
        windows.calls.clear();
        c.command();
        // The new game is the last thing the command causes. The later loop checks that the ended
        // turn never loaded its narrative.
        EXPECT_EQ(windows.calls.back(), "StartNewGame") << c.what;
        for (const std::string& call : windows.calls)
            EXPECT_FALSE(call.starts_with("LoadNarrative")) << c.what;
    }
}

// A number of 0 marks a group or a level node, so none of these nodes names an item to move to or
// carry.
TEST_F(ItemActionsTest, GroupAndLevelNodesDoNothing) {
    for (TTreeData2 node : {TTreeData2{0, 0, 4}, TTreeData2{1, 0, 5}, TTreeData2{0, 0, 1}}) {
        TestingMoveTo(ctx, node, {});
        TestingTakeDrop(ctx, node);
    }
    // The player is person 1. Take/Drop on the player is turned down without starting a turn.
    TestingTakeDrop(ctx, {0, 1, 3}); // the player cannot be carried
    EXPECT_EQ(ItemRoom(dm, {1, 3}), 3);
    EXPECT_TRUE(state.NarrativeList.empty());
    // No window call was recorded, so no turn ran, not even the end-of-turn refresh.
    EXPECT_TRUE(windows.calls.empty());
}

// A take puts the item in room 1 (Carried) and a drop puts it in the player's room 3. Each command
// is one turn, so the turn goes 5, then 6, then 7 within one ItemCase.
TEST_F(ItemActionsTest, TakeDropCarriesAnItemAndPutsItDownInTheCurrentRoom) {
    const std::string take = "&lt;&lt; Testing Mode Take &gt;&gt;" + tasksLine;
    const std::string drop = "&lt;&lt; Testing Mode Drop &gt;&gt;" + tasksLine;
    const struct {
        const char* what;
        TTreeData2 node;
    } cases[] = {
        {"an object in another room", {0, 3, 1}},
        {"a person in another room", {0, 3, 3}},
    };
    for (const auto& c : cases) {
        ItemCase start(state, dm);
        TestingTakeDrop(ctx, c.node);
        EXPECT_EQ(ItemRoom(dm, {c.node.Number, c.node.Kind}), 1) << c.what;
        EXPECT_EQ(testingLine(), take) << c.what;
        EXPECT_EQ(state.GameTurn, 6) << c.what;
        EXPECT_TRUE(inventoryShows(windows, c.node))
            << "the end of turn refreshed the views: " << c.what;

        // testingLine returns the first matching line, so the take line must be cleared before the
        // drop line can be checked.
        state.NarrativeList.clear();
        TestingTakeDrop(ctx, c.node);
        EXPECT_EQ(ItemRoom(dm, {c.node.Number, c.node.Kind}), 3) << c.what;
        EXPECT_EQ(testingLine(), drop) << c.what;
        EXPECT_EQ(state.GameTurn, 7) << c.what;
        EXPECT_FALSE(inventoryShows(windows, c.node)) << c.what;
        // The drop's turn also ends by loading its narrative.
        EXPECT_EQ(windows.calls.back().substr(0, 14), "LoadNarrative:") << c.what;
    }
}

} // namespace
} // namespace vesk
