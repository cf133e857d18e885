// Move To and Take/Drop of the item list, each a turn of the game.
#include "itemlist/ItemActions.h"

#include "ItemListTest.h"
#include "world/Location.h"

namespace vesk {
namespace {

using ItemActionsTest = ItemListTest;

// Each case starts from the fixture's world with the player in the garden.
class ItemCase {
public:
    ItemCase(SharedState& state, TSKELDM& dm) : undone_(dm.SkeletonDB) {
        state.CurrentRoom = 3;
        state.NarrativeList.clear();
    }

private:
    Transaction undone_; // rolled back after the case
};

TEST_F(ItemActionsTest, MoveToTakesThePlayerToTheRoomOfTheNode) {
    const std::string moved =
        "You leave the roses behind.  &lt;&lt; Testing Mode Move &gt;&gt;<BR>";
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
        ItemCase start(state, dm);
        int centred = 0;
        windows.mapPageActive = true;
        TestingMoveTo(ctx, c.node, [&] { ++centred; });
        EXPECT_EQ(state.CurrentRoom, c.room) << c.what;
        EXPECT_EQ(ItemRoom(dm, 1, 3), c.room) << c.what;
        // The garden's leave procedure runs also for a move into the garden itself.
        EXPECT_EQ(testingLine(), moved) << c.what;
        EXPECT_EQ(centred, 1) << c.what;
        EXPECT_EQ(windows.calls.back().substr(0, 14), "LoadNarrative:") << c.what;
    }
}

TEST_F(ItemActionsTest, MoveToRefusesRoomsThePlayerCannotStandIn) {
    const std::string unresolved =
        "&lt;&lt; Failed Testing Mode Move (unable to resolve destination room) &gt;&gt;<BR>";
    const std::string inventory =
        "&lt;&lt; Failed Testing Mode Move (unable to move to Inventory) &gt;&gt;<BR>";
    const std::string limbo =
        "&lt;&lt; Failed Testing Mode Move (unable to move to Limbo) &gt;&gt;<BR>";
    const std::string offMap =
        "&lt;&lt; Failed Testing Mode Move (room is not on the map) &gt;&gt;<BR>";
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
        windows.calls.clear();
        TestingMoveTo(ctx, c.node, [&] { ++centred; });
        EXPECT_EQ(state.CurrentRoom, 3) << c.what;
        EXPECT_EQ(ItemRoom(dm, 1, 3), 3) << c.what;
        EXPECT_EQ(testingLine(), c.line) << c.what;
        EXPECT_EQ(centred, 0) << c.what;
        EXPECT_EQ(windows.calls.back().substr(0, 14), "LoadNarrative:") << c.what;
    }
}

TEST_F(ItemActionsTest, TheMapIsCentredOnlyWhileItsPageIsShown) {
    int centred = 0;
    windows.mapPageActive = false;
    TestingMoveTo(ctx, {1, 4, 4}, [&] { ++centred; });
    EXPECT_EQ(state.CurrentRoom, 4);
    EXPECT_EQ(centred, 0);
}

TEST_F(ItemActionsTest, GroupAndLevelNodesDoNothing) {
    for (TTreeData2 node : {TTreeData2{0, 0, 4}, TTreeData2{1, 0, 5}, TTreeData2{0, 0, 1}}) {
        TestingMoveTo(ctx, node, {});
        TestingTakeDrop(ctx, node);
    }
    TestingTakeDrop(ctx, {0, 1, 3}); // the player cannot be carried
    EXPECT_EQ(ItemRoom(dm, 1, 3), 3);
    EXPECT_TRUE(state.NarrativeList.empty());
    EXPECT_TRUE(windows.calls.empty());
}

TEST_F(ItemActionsTest, TakeDropCarriesAnItemAndPutsItDownInTheCurrentRoom) {
    const std::string take = "&lt;&lt; Testing Mode Take &gt;&gt;<BR>";
    const std::string drop = "&lt;&lt; Testing Mode Drop &gt;&gt;<BR>";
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
        EXPECT_EQ(ItemRoom(dm, c.node.Number, c.node.Kind), 1) << c.what;
        EXPECT_EQ(testingLine(), take) << c.what;
        EXPECT_TRUE(state.RefreshFlags[RefreshInventory]) << c.what;

        state.NarrativeList.clear();
        TestingTakeDrop(ctx, c.node);
        EXPECT_EQ(ItemRoom(dm, c.node.Number, c.node.Kind), 3) << c.what;
        EXPECT_EQ(testingLine(), drop) << c.what;
        EXPECT_EQ(windows.calls.back().substr(0, 14), "LoadNarrative:") << c.what;
    }
}

} // namespace
} // namespace vesk
