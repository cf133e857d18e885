// The item reads the step flow uses: appearance and state, where items stand, containment, and
// the map level a change to a room invalidates.
#include "ProcedureTest.h"
#include "gamedb/GameStatements.h"
#include "world/ItemData.h"
#include "world/Location.h"
#include "world/Map.h"

namespace vesk {
namespace {

using WorldReadsTest = ProcedureTest;

// A missing row, a kind without the value, or a stored value out of range all read as 0. The
// coin's appearance is stored as 40000 (see ReadItemData below) yet GetAppearance gives 0.
// Negative values such as the key's -7 pass.
TEST_F(WorldReadsTest, AppearanceAndStateReadZeroWithoutARowOrOutOfRange) {
    const struct {
        const char* what;
        int item, kind;
        int appearance, state;
    } cases[] = {
        {"the rope", 6, 1, 6, 0},
        {"the key", 2, 1, 2, -7},
        {"the coin: 40000 is out of range", 5, 1, 0, 0},
        {"the gardener", 2, 3, 2, 0},
        {"no such item", 99, 1, 0, 0},
        {"the rope as scenery", 6, 2, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetAppearance(dm, {c.item, c.kind}), c.appearance) << c.what;
        EXPECT_EQ(GetState(dm, {c.item, c.kind}), c.state) << c.what;
    }
    EXPECT_EQ(ReadItemData(dm, {5, 1}, VerbAppearance), 40000);
    // The coin has no state row, so the raw read is empty and GetState gives 0.
    EXPECT_EQ(ReadItemData(dm, {5, 1}, VerbState), std::nullopt);
}

// An object in a container reports the container's room (20), not the room the container stands
// in. Scenery reports its lowest room, and missing items and rooms report 0.
TEST_F(WorldReadsTest, WhereItemsStand) {
    const struct {
        const char* what;
        int item, kind;
        int room;
    } cases[] = {
        {"an object", 3, 1, 4},
        {"an object in a container", 2, 1, 20},
        {"scenery: its first row, the lowest room", 2, 2, 4},
        {"a person", 3, 3, 4},
        {"a missing object", 99, 1, 0},
        {"a room", 3, 4, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ItemRoom(dm, {c.item, c.kind}), c.room) << c.what;
}

// IsItemDirectlyInRoom compares the stored room. IsItemInRoom also finds what lies in a container
// standing in the room, and counts room 1 (carried) as the current room (3).
TEST_F(WorldReadsTest, ItemsInRooms) {
    state.CurrentRoom = 3;
    const struct {
        const char* what;
        int item, kind, room;
        bool directly, inRoom;
    } cases[] = {
        {"an object where it stands", 3, 1, 4, true, true},
        {"the key in the chest's room", 2, 1, 20, true, true},
        {"the key in the hall, inside the chest", 2, 1, 4, false, true},
        {"scenery in its second room", 2, 2, 6, true, true},
        {"scenery where it does not stand", 2, 2, 3, false, false},
        {"a person", 2, 3, 3, true, true},
        {"a carried object in room 1", 1, 1, 1, true, true},
        {"a carried object in the current room", 1, 1, 3, false, true},
        {"a carried object in another room", 1, 1, 4, false, false},
        {"a missing object in room 0", 99, 1, 0, false, false},
        {"a room", 3, 4, 3, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsItemDirectlyInRoom(dm, {c.item, c.kind}, c.room), c.directly) << c.what;
        EXPECT_EQ(IsItemInRoom(ctx, {c.item, c.kind}, c.room), c.inRoom) << c.what;
    }
}

// The search stops on a loop instead of following it forever. It still finds the ghost through the
// key, yet returns false for the coin, which stands elsewhere.
TEST_F(WorldReadsTest, ContainersInsideEachOtherEndTheSearch) {
    // The key (in the chest's room 20) becomes a container whose contents lie in the hall, where
    // the chest stands: room 4 holds room 20, which holds room 4 again.
    SetItemContainer(dm, {2, 1}, 4);
    state.CurrentRoom = 3;
    EXPECT_FALSE(IsItemInRoom(ctx, {5, 1}, 4)); // the coin is in the garden
    EXPECT_TRUE(IsItemInRoom(ctx, {3, 3}, 20)); // the ghost stands in the hall, inside the key
}

TEST_F(WorldReadsTest, DrawnRoomsInvalidateTheirMapLevel) {
    // Room 30 is drawn but off the ten levels, room 31 drawn on level 2.
    dm.SkeletonDB.run("INSERT INTO r VALUES (30, 0, 0, 0, 0, 2, 11, 1, 1, 'Far', 0, 0, '', '', "
                      "'', 0, 0)");
    dm.SkeletonDB.run("INSERT INTO r VALUES (31, 0, 0, 0, 0, 1, 2, 3, 1, 'Loft', 0, 0, '', '', "
                      "'', 0, 0)");
    const struct {
        const char* what;
        int room;
        bool mapUpdateMode;
        int dirtyLevel;   // 0: none
        int redrawnLevel; // 0: none
    } cases[] = {
        {"drawn, level 1", 3, false, 1, 0}, {"drawn, level 2, map update mode", 31, true, 0, 2},
        {"not drawn", 5, true, 0, 0},       {"drawn off the levels", 30, true, 0, 0},
        {"missing", 99, true, 0, 0},
    };
    for (const auto& c : cases) {
        // MapViews is indexed by level number, so only entries 1 to 10 are checked below.
        state.MapViews = {};
        // With MapUpdateMode on, a drawn room's level is redrawn at once instead of marked Dirty.
        state.MapUpdateMode = c.mapUpdateMode;
        windows.calls.clear();
        InvalidateRoomLevel(ctx, c.room);
        for (int level = 1; level <= 10; ++level)
            EXPECT_EQ(state.MapViews[static_cast<std::size_t>(level)].Dirty, level == c.dirtyLevel)
                << c.what << " level " << level;
        EXPECT_EQ(windows.calls,
                  c.redrawnLevel
                      ? std::vector<std::string>{"RedrawMapLevel " + std::to_string(c.redrawnLevel)}
                      : std::vector<std::string>{})
            << c.what;
        // Set to 250 in every case, including those that invalidate nothing.
        EXPECT_EQ(state.ProgressPause, 250) << c.what;
    }
}

} // namespace
} // namespace vesk
