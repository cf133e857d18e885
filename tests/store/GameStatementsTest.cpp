// The set questions and updates the engine sends during play, on the fixture game.
#include "gamedb/GameStatements.h"

#include "OpenGameTest.h"

#include <vector>

namespace vesk {
namespace {

using GameStatementsTest = OpenGameTest;

TEST_F(GameStatementsTest, WeightsSumEveryItem) {
    // Carried: the lamp and the rope, 5 each.
    EXPECT_EQ(SumRoomWeights(dm, 1, AllKinds), 10);
    // Garden: apple 1 and coin 1 (objects); the player 70 and Zoë 60; the well 500.
    EXPECT_EQ(SumRoomWeights(dm, 3, ObjectsOnly), 2);
    EXPECT_EQ(SumRoomWeights(dm, 3, PeopleOnly), 130);
    EXPECT_EQ(SumRoomWeights(dm, 3, SceneryOnly), 500);
    EXPECT_EQ(SumRoomWeights(dm, 3, AllKinds), 632);
    // Nothing in the porch; no kind chosen.
    EXPECT_EQ(SumRoomWeights(dm, 7, AllKinds), 0);
    EXPECT_EQ(SumRoomWeights(dm, 3, {}), 0);
    // Empty weights alone sum to 0 too.
    dm.RunSQL("UPDATE o SET OWeight = NULL WHERE ORm = 1");
    EXPECT_EQ(SumRoomWeights(dm, 1, ObjectsOnly), 0);
    EXPECT_FALSE(dm.qryTemp.active());
}

TEST_F(GameStatementsTest, CountsCountEveryItem) {
    // Hall: the chest (object 3), the window (scenery 2) and the ghost (person 3).
    EXPECT_EQ(CountRoomItems(dm, 4, AllKinds), 3);
    EXPECT_EQ(CountRoomItems(dm, 4, {.objects = true, .people = true}), 2);
    // Garden: apple, coin, well, the player and Zoë.
    EXPECT_EQ(CountRoomItems(dm, 3, AllKinds), 5);
    EXPECT_EQ(CountRoomItems(dm, 1, ObjectsOnly), 2);
    EXPECT_EQ(CountRoomItems(dm, 7, AllKinds), 0);
    EXPECT_EQ(CountRoomItems(dm, 4, {}), 0);
}

TEST_F(GameStatementsTest, WhatStandsInARoomAndItsContainers) {
    EXPECT_EQ(ItemsStandingInRoom(dm, 4),
              (std::vector<StandingItem>{
                  {{3, KindObject}, 20}, {{2, KindScenery}, 0}, {{3, KindPerson}, 0}}));
    EXPECT_EQ(ItemsStandingInRoom(dm, 20), (std::vector<StandingItem>{{{2, KindObject}, 0}}));
    EXPECT_TRUE(ItemsStandingInRoom(dm, 7).empty());
    EXPECT_EQ(ContainerRoomsInRoom(dm, 4), (std::vector<int>{0, 20}));
    EXPECT_EQ(ContainerRoomsInRoom(dm, 3), (std::vector<int>{0}));
    EXPECT_TRUE(ContainerRoomsInRoom(dm, 7).empty());
}

TEST_F(GameStatementsTest, ContainerRoomOfAnItem) {
    EXPECT_EQ(ItemContainerRoom(dm, {3, KindObject}), 20);
    EXPECT_EQ(ItemContainerRoom(dm, {1, KindObject}), 0);
    EXPECT_EQ(ItemContainerRoom(dm, {2, KindScenery}), 0);
    EXPECT_EQ(ItemContainerRoom(dm, {2, KindPerson}), 0);
    EXPECT_EQ(ItemContainerRoom(dm, {99, KindObject}), 0);
    EXPECT_EQ(ItemContainerRoom(dm, {3, KindRoom}), 0);

    SetItemContainer(dm, {2, KindPerson}, 30);
    EXPECT_EQ(ItemContainerRoom(dm, {2, KindPerson}), 30);
    SetItemContainer(dm, {2, KindScenery}, 31); // every row of the window
    EXPECT_EQ(dm.tblScen.LocateLookup("SNum;SRm", {2, 6}, "SContainer").value(), Value(31));
    EXPECT_EQ(dm.tblScen.LocateLookup("SNum;SRm", {2, 4}, "SContainer").value(), Value(31));
    SetItemContainer(dm, {3, KindRoom}, 32); // rooms are no containers: nothing happens
    EXPECT_EQ(ItemContainerRoom(dm, {3, KindObject}), 20);
}

TEST_F(GameStatementsTest, SetItemWeight) {
    SetItemWeight(dm, {6, KindObject}, 8);
    EXPECT_EQ(SumRoomWeights(dm, 1, ObjectsOnly), 13);
    SetItemWeight(dm, {2, KindScenery}, 4);
    EXPECT_EQ(SumRoomWeights(dm, 4, SceneryOnly), 4);
    EXPECT_EQ(SumRoomWeights(dm, 6, SceneryOnly), 4);
    SetItemWeight(dm, {3, KindPerson}, 2);
    EXPECT_EQ(dm.tblPeople.LocateLookup("PNum", {3}, "PWeight").value(), Value(2));
}

TEST_F(GameStatementsTest, SceneryRoomsAndMapCells) {
    EXPECT_EQ(SceneryRooms(dm, 2), (std::vector<int>{4, 6}));
    EXPECT_EQ(SceneryRooms(dm, 1), (std::vector<int>{3}));
    EXPECT_TRUE(SceneryRooms(dm, 9).empty());
    // The hall and the porch drawn in its cell share cell (1, 1) of level 1.
    EXPECT_EQ(RoomsAtMapCell(dm, 1, 1, 1), (std::vector<int>{4, 7}));
    EXPECT_EQ(RoomsAtMapCell(dm, 2, 1, 1), (std::vector<int>{6}));
    EXPECT_TRUE(RoomsAtMapCell(dm, 1, 3, 3).empty());
}

TEST_F(GameStatementsTest, ItemsNamedByAMessage) {
    buildItemNames();
    EXPECT_EQ(ItemsNamedByMessage(dm, 30), (std::vector<ItemRef>{{4, KindObject}}));
    // Message 31 follows the apple's name message 30 for switch value 1.
    EXPECT_EQ(ItemsNamedByMessage(dm, 31), (std::vector<ItemRef>{{4, KindObject}}));
    EXPECT_EQ(ItemsNamedByMessage(dm, 41), (std::vector<ItemRef>{{2, KindScenery}}));
    // The garden's description chains to 11, but rooms have no row in kw.
    EXPECT_TRUE(ItemsNamedByMessage(dm, 11).empty());
}

TEST_F(GameStatementsTest, ClassMembers) {
    EXPECT_EQ(ClassMembers(dm, 2), (std::vector<ItemRef>{{1, 1}, {4, 1}, {6, 1}}));
    EXPECT_EQ(ClassMembers(dm, 2, KindObject), (std::vector<ItemRef>{{1, 1}, {4, 1}, {6, 1}}));
    EXPECT_TRUE(ClassMembers(dm, 2, KindPerson).empty());
    EXPECT_EQ(ClassMembers(dm, 4, KindPerson), (std::vector<ItemRef>{{1, 3}, {2, 3}, {3, 3}}));
    EXPECT_TRUE(ClassMembers(dm, 9).empty());
}

TEST_F(GameStatementsTest, RecordRoomsBeforeTurn) {
    ASSERT_TRUE(dm.tblPeople.locate("PNum", {2}));
    dm.tblPeople.edit();
    dm.tblPeople.setField("PRm", 5);
    dm.tblPeople.post();
    RecordRoomsBeforeTurn(dm);
    EXPECT_EQ(dm.tblPeople.LocateLookup("PNum", {2}, "PPreRm").value(), Value(5));
    EXPECT_EQ(dm.tblPeople.LocateLookup("PNum", {3}, "PPreRm").value(), Value(4));
    // Only the row that moved is written; an empty room is recorded as empty.
    EXPECT_EQ(dm.SkeletonDB.changedRows(), 1);
    dm.RunSQL("UPDATE pp SET PRm = NULL WHERE PNum = 3");
    RecordRoomsBeforeTurn(dm);
    EXPECT_EQ(dm.tblPeople.LocateLookup("PNum", {3}, "PPreRm").value(), Value());
    EXPECT_EQ(dm.SkeletonDB.changedRows(), 1);
    RecordRoomsBeforeTurn(dm);
    EXPECT_EQ(dm.SkeletonDB.changedRows(), 0);
}

TEST_F(GameStatementsTest, SetWithConjunctions) {
    dm.RunSQL("UPDATE ve SET Conjunct = 'Null' WHERE verbID IN (42, 63, 67)");
    SetWithConjunctions(dm);
    for (int verb : {42, 63, 64, 65, 66, 67})
        EXPECT_EQ(dm.tblVerbWords.LocateLookup("verbID", {verb}, "Conjunct").value(), Value("With"))
            << verb;
    EXPECT_EQ(dm.tblVerbWords.LocateLookup("verbID", {68}, "Conjunct").value(), Value("On"));
    EXPECT_EQ(dm.tblVerbWords.LocateLookup("verbID", {1}, "Conjunct").value(), Value("Null"));
}

} // namespace
} // namespace vesk
