// Light in a room, and the weights and counts of what stands in it.
#include "world/Location.h"

#include "WorldTest.h"
#include "gamedb/GameStatements.h"

namespace vesk {
namespace {

using LocationTest = WorldTest;

TEST_F(LocationTest, ALightSourceInTheRoomLightsIt) {
    const struct {
        const char* what;
        const char* change; // SQL run first; empty: none
        int currentRoom, room;
        bool lit;
    } cases[] = {
        {"the carried lamp lights the current room", "", 5, 5, true},
        {"but not another room", "", 3, 5, false},
        {"nothing gives light in the hall", "", 3, 4, false},
        {"the lamp in the chest lights the hall", "UPDATE o SET ORm = 20 WHERE ONum = 1", 3, 4,
         true},
        {"the lamp standing in the shed", "UPDATE o SET ORm = 5 WHERE ONum = 1", 3, 5, true},
        {"a light-giving person",
         "UPDATE v SET ProgNum = 2 WHERE INum = 2 AND IType = 3 AND "
         "VerbNum = 14",
         4, 3, true},
        {"light-giving scenery in its second room",
         "INSERT INTO v VALUES (2, 2, 14, 2, NULL, NULL)", 3, 6, true},
    };
    for (const auto& c : cases) {
        Transaction undone(dm.SkeletonDB); // rolled back after the case
        if (*c.change)
            dm.SkeletonDB.run(c.change);
        state.CurrentRoom = c.currentRoom;
        EXPECT_EQ(RoomHasLightSource(ctx, c.room), c.lit) << c.what;
    }
}

TEST_F(LocationTest, ThePlayersOwnLightCountsOnlyInTheCurrentRoom) {
    dm.SkeletonDB.run("UPDATE o SET ORm = 2 WHERE ONum = 1"); // the lamp to limbo
    dm.SkeletonDB.run("UPDATE v SET ProgNum = 2 WHERE INum = 1 AND IType = 3 AND VerbNum = 14");
    state.CurrentRoom = 3;
    EXPECT_TRUE(RoomHasLightSource(ctx, 3));
    EXPECT_FALSE(RoomHasLightSource(ctx, 4));
    // The player's row still stands in the garden, but the garden is no longer current.
    state.CurrentRoom = 4;
    EXPECT_FALSE(RoomHasLightSource(ctx, 3));
    EXPECT_TRUE(RoomHasLightSource(ctx, 4));
}

TEST_F(LocationTest, ContainersInsideEachOtherAreReadOnce) {
    SetItemContainer(dm, {2, 1}, 4); // the key in the chest holds the hall
    state.CurrentRoom = 3;
    EXPECT_FALSE(RoomHasLightSource(ctx, 4));
}

TEST_F(LocationTest, WeightsAndCountsOfWhatStandsInARoom) {
    // The garden: apple 1, coin 1, well 500, the player 70 and the gardener 60.
    EXPECT_EQ(RoomWeight(dm, 3, AllKinds), 632);
    EXPECT_EQ(RoomWeight(dm, 3, ObjectsOnly), 2) << "two objects of equal weight";
    EXPECT_EQ(RoomWeight(dm, 3, {.scenery = true, .people = true}), 630);
    EXPECT_EQ(RoomWeight(dm, 4, ObjectsOnly), 30) << "not the key inside the chest";
    EXPECT_EQ(RoomItemCount(dm, 3, AllKinds), 5);
    EXPECT_EQ(RoomItemCount(dm, 4, {.objects = true, .people = true}), 2)
        << "object 3 and person 3";
    EXPECT_EQ(RoomItemCount(dm, 4, {}), 0);
    EXPECT_EQ(CarriedWeight(dm), 10) << "lamp and rope, 5 each";
}

} // namespace
} // namespace vesk
