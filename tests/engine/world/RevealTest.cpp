// Revealing items: the seen bit of what the player can see, down into containers.
#include "world/Reveal.h"

#include "WorldTest.h"
#include "gamedb/GameStatements.h"

namespace vesk {
namespace {

using RevealTest = WorldTest;

// RevealVisibleItems gives the seen value (4) to what is carried and what stands in the current
// room, then reads the rooms that containers hold: the chest in the hall holds room 20 with the
// key. The lamp's existing 6 stays 6. The ghost has no row and none is made, and the player, in
// the garden, stays 0.
TEST_F(RevealTest, WhatIsCarriedAndInTheRoomIsSeenDownIntoContainers) {
    // A game without naming rows reveals all the same.
    dm.SkeletonDB.run("DELETE FROM a");
    state.CurrentRoom = 4;
    // 500 is reset to 0 and then counts one per room read: carried room 1, hall 4, the chest's 20.
    state.ProcCallCount = 500;
    RevealVisibleItems(ctx);
    EXPECT_EQ(itemData(3, 1, VerbProperties), 4) << "the chest";
    EXPECT_EQ(itemData(2, 1, VerbProperties), 4) << "the key inside it";
    EXPECT_EQ(itemData(1, 1, VerbProperties), 6) << "the carried lamp was seen already";
    EXPECT_EQ(itemData(3, 3, VerbProperties), std::nullopt) << "no row is added for the ghost";
    EXPECT_EQ(itemData(1, 3, VerbProperties), 0) << "the player is in the garden";
    EXPECT_EQ(state.ProcCallCount, 3) << "rooms 1, 4 and 20 read";
}

TEST_F(RevealTest, ContainersInsideEachOtherAreReadOnce) {
    // The key now holds the hall, so room 4 would be read again; a count of 3 shows each room is
    // read once.
    SetItemContainer(dm, {2, 1}, 4); // the key in the chest holds the hall
    state.CurrentRoom = 4;
    RevealVisibleItems(ctx);
    EXPECT_EQ(itemData(2, 1, VerbProperties), 4);
    EXPECT_EQ(state.ProcCallCount, 3);
}

TEST_F(RevealTest, RevealingAContainerRevealsItsContents) {
    state.ProcCallCount = 500;
    RevealItem(ctx, {3, 1});
    EXPECT_EQ(itemData(3, 1, VerbProperties), 4);
    EXPECT_EQ(itemData(2, 1, VerbProperties), 4);
    // RevealItem on a container resets the counter, then reads room 20, giving 1.
    EXPECT_EQ(state.ProcCallCount, 1) << "reset, then room 20 read";

    // With ProgNum cleared on its verb-14 row the key holds no room, so only its own value is set
    // and the counter keeps 1.
    dm.SkeletonDB.run("UPDATE v SET ProgNum = 0 WHERE INum = 2 AND IType = 1 AND VerbNum = 14");
    RevealItem(ctx, {2, 1});
    EXPECT_EQ(itemData(2, 1, VerbProperties), 4);
    EXPECT_EQ(state.ProcCallCount, 1) << "no container: the counter is not reset";
}

TEST_F(RevealTest, TheProcedureCounterBoundsTheRoomsRead) {
    // At 1001 no room is read. At 1000 the hall is read, taking the count to 1001, which then
    // stops the chest's room 20.
    state.ProcCallCount = 1001;
    RevealRoomContents(ctx, 4);
    EXPECT_EQ(itemData(3, 1, VerbProperties), 0);
    EXPECT_EQ(state.ProcCallCount, 1001);

    state.ProcCallCount = 1000;
    RevealRoomContents(ctx, 4);
    EXPECT_EQ(itemData(3, 1, VerbProperties), 4) << "the 1001st room is read";
    EXPECT_EQ(itemData(2, 1, VerbProperties), 0) << "the chest's room is not";
    EXPECT_EQ(state.ProcCallCount, 1001);
}

} // namespace
} // namespace vesk
