// Copying scenery into rooms and taking it away: one row per room it stands in.
#include "world/Scenery.h"

#include "WorldTest.h"
#include "gamedb/GameStatements.h"
#include "world/Moving.h"

namespace vesk {
namespace {

using SceneryTest = WorldTest;

// MoveItem on scenery (kind 2) adds a row for the room and keeps its other rows: hedge 3 in {5, 6,
// 8} moved to 3 gives {3, 5, 6, 8}. Room 1, room 0, a room it already stands in and a missing item
// change nothing. RefreshEnvironment is raised only in the case whose target is the current room.
TEST_F(SceneryTest, MovingScenery) {
    const struct {
        const char* what;
        int item, room;
        std::vector<int> rooms;
        std::vector<int> flags;
    } cases[] = {
        {"where it stands already", 2, 4, {4, 6}, {}},
        {"to room 1", 1, 1, {3}, {}},
        {"to room 0", 1, 0, {3}, {}},
        {"a missing item", 99, 3, {}, {}},
        {"into the current room", 3, 3, {3, 5, 6, 8}, {RefreshEnvironment}},
        {"into another room", 3, 4, {4, 5, 6, 8}, {}},
    };
    for (const auto& c : cases) {
        Transaction undone(dm.SkeletonDB); // rolled back after the case
        state.RefreshFlags = {};
        state.CurrentRoom = 3;
        MoveItem(ctx, {c.item, 2}, c.room);
        EXPECT_EQ(SceneryRooms(dm, c.item), c.rooms) << c.what;
        EXPECT_EQ(raisedFlags(), c.flags) << c.what;
    }
}

TEST_F(SceneryTest, ACopyTakesTheFirstRowsValuesWithTheAuthorsColumnsCleared) {
    // The copy of scenery 3's first row keeps that row's values except the room, now 4; other
    // columns are reset to 0 or false.
    AddSceneryToRoom(ctx, 3, 4);
    ASSERT_TRUE(dm.tblScen.findKey({3, 4}));
    EXPECT_EQ(dm.tblScen.row(),
              (std::vector<Value>{3, "hedge", 4, 42, 0, false, 0, false, 56, 12}));
}

// A row in the given room is deleted; where it is the only row, it is moved to limbo (2) instead.
// A lone row already in limbo stays. RefreshEnvironment is raised when the room removed from is
// the current room.
TEST_F(SceneryTest, RemovingScenery) {
    const struct {
        const char* what;
        int item, room, currentRoom;
        std::vector<int> rooms;
        std::vector<int> flags;
    } cases[] = {
        {"one of three rows is deleted", 3, 6, 3, {5, 8}, {}},
        {"from the current room", 3, 5, 5, {6, 8}, {RefreshEnvironment}},
        {"the only row goes to limbo", 1, 3, 3, {2}, {RefreshEnvironment}},
        {"the only row in limbo stays", 4, 2, 3, {2}, {}},
        {"where it does not stand", 2, 3, 3, {4, 6}, {}},
        {"a missing item", 99, 3, 3, {}, {}},
    };
    for (const auto& c : cases) {
        Transaction undone(dm.SkeletonDB); // rolled back after the case
        state.RefreshFlags = {};
        state.CurrentRoom = c.currentRoom;
        RemoveSceneryFromRoom(ctx, c.item, c.room);
        EXPECT_EQ(SceneryRooms(dm, c.item), c.rooms) << c.what;
        EXPECT_EQ(raisedFlags(), c.flags) << c.what;
    }
}

} // namespace
} // namespace vesk
