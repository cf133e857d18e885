// The fixed queries of the data module on the fixture game.
#include "OpenGameTest.h"

#include <string>
#include <vector>

namespace vesk {
namespace {

using Rows = std::vector<std::vector<int>>;

// Opens the query and reads the named columns of every row as numbers.
Rows readRows(Query& query, const std::vector<std::string>& columns) {
    query.open();
    Rows rows;
    for (query.first(); !query.eof(); query.next()) {
        std::vector<int> row;
        for (const std::string& column : columns)
            row.push_back(query.field(column).asInt());
        rows.push_back(row);
    }
    return rows;
}

using FixedQueriesTest = OpenGameTest;

TEST_F(FixedQueriesTest, ChoicesOfALayerInDisplayOrder) {
    dm.qryChoices.setParam("VNum", 1);
    dm.qryChoices.setParam("VLayer", 1);
    // VNum, VLayer, VChoice, VSeq, VCMsg, VCActive: inactive choice 4 included.
    EXPECT_EQ(
        readRows(dm.qryChoices, {"VNum", "VLayer", "VChoice", "VSeq", "VCMsg", "VCActive"}),
        (Rows{{1, 1, 2, 1, 80, 1}, {1, 1, 1, 2, 81, 1}, {1, 1, 3, 3, 82, 1}, {1, 1, 4, 4, 83, 0}}));
    EXPECT_EQ(dm.qryChoices.fieldCount(), 6);

    dm.qryChoices.setParam("VLayer", 2);
    EXPECT_EQ(readRows(dm.qryChoices, {"VChoice"}), (Rows{{1}}));
}

TEST_F(FixedQueriesTest, ActiveChoicesOfALayer) {
    dm.qryActiveChoices.setParam("VNum", 1);
    dm.qryActiveChoices.setParam("VLayer", 1);
    EXPECT_EQ(readRows(dm.qryActiveChoices, {"VChoice", "VCParam0"}),
              (Rows{{2, 1}, {1, 2}, {3, 3}}));
    // Every column of vc is there.
    EXPECT_GE(dm.qryActiveChoices.fieldIndex("VCParam8"), 0);

    dm.qryActiveChoices.setParam("VNum", 2);
    EXPECT_TRUE(readRows(dm.qryActiveChoices, {"VChoice"}).empty());
}

TEST_F(FixedQueriesTest, LayersAndConversationHeaders) {
    dm.qryLayers.setParam("VNum", 1);
    EXPECT_EQ(readRows(dm.qryLayers, {"VNum", "VLayer", "VParm"}),
              (Rows{{1, 0, 1}, {1, 1, 0}, {1, 2, 0}}));
    EXPECT_EQ(readRows(dm.qryConvHdrs, {"VNum", "VLayer", "VParm"}), (Rows{{1, 0, 1}}));
}

TEST_F(FixedQueriesTest, TasksByKindThenProcedure) {
    EXPECT_EQ(readRows(dm.qryTasks, {"INum", "IType", "ProgNum"}),
              (Rows{{1, 1, 9}, {2, 3, 8}, {5, 4, 10}}));
}

TEST_F(FixedQueriesTest, DrawnRoomsOfAMapLevel) {
    dm.qryAllVisibleByLevel.setParam("MLevel", 1);
    // The garden is drawn, the hall dotted; the shed and the porch are not drawn, the level's
    // header row has a negative number.
    EXPECT_EQ(readRows(dm.qryAllVisibleByLevel, {"RNum", "RDrawType"}), (Rows{{3, 2}, {4, 1}}));
    EXPECT_GE(dm.qryAllVisibleByLevel.fieldIndex("MRptApp"), 0);
    dm.qryAllVisibleByLevel.setParam("MLevel", 2);
    EXPECT_TRUE(readRows(dm.qryAllVisibleByLevel, {"RNum"}).empty());
}

TEST_F(FixedQueriesTest, ItemListHoldsEveryItemOnce) {
    // itype, inum, imsg, iarticle: the window stands in two rooms and is listed once.
    EXPECT_EQ(readRows(dm.qryItemList, {"itype", "inum", "imsg", "iarticle"}),
              (Rows{{1, 1, 20, 1},
                    {1, 2, 21, 1},
                    {1, 3, 22, 1},
                    {1, 4, 30, 1},
                    {1, 5, 0, 0},
                    {1, 6, 23, 0},
                    {2, 1, 40, 1},
                    {2, 2, 41, 1},
                    {3, 1, 0, 0},
                    {3, 2, 50, 0},
                    {3, 3, 51, 1}}));
}

TEST_F(FixedQueriesTest, ItemClassVerbsSubjectItselfFirst) {
    Query& query = dm.qryFindItemClassVerbs;
    // Give the apple (object 4) to the gardener (person 2).
    query.setParam("item1", 4);
    query.setParam("itype1", 1);
    query.setParam("item2", 2);
    query.setParam("itype2", 3);
    query.setParam("verb", 51);
    EXPECT_EQ(readRows(query, {"t", "prognum"}), (Rows{{1, 13}, {2, 14}, {3, 15}}));

    // The rope is portable but not food: the subject's class reaches only the row for the
    // gardener herself.
    query.setParam("item1", 6);
    EXPECT_EQ(readRows(query, {"t", "prognum"}), (Rows{{2, 14}}));

    // The ghost is one of the people too, but no row names him: only rows through classes.
    query.setParam("item1", 4);
    query.setParam("item2", 3);
    EXPECT_EQ(readRows(query, {"t", "prognum"}), (Rows{{1, 13}, {3, 15}}));

    query.setParam("verb", 50);
    EXPECT_TRUE(readRows(query, {"t"}).empty());
}

} // namespace
} // namespace vesk
