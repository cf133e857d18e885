// The data module: opening and re-attaching its datasets, the positioning lookup and RunSQL.
#include "OpenGameTest.h"
#include "dataset/DatabaseError.h"

namespace vesk {
namespace {

using DataModuleTest = OpenGameTest;

TEST_F(DataModuleTest, OpensEveryTableOfTheGame) {
    for (Table* table : std::initializer_list<Table*>{
             &dm.tblObj,    &dm.tblScen,    &dm.tblPeople,    &dm.tblMsg,    &dm.tblRooms,
             &dm.tblResp,   &dm.tblChoice,  &dm.tblConvHdr,   &dm.tblPgmHdr, &dm.tblAtts,
             &dm.tblExits,  &dm.tblVerb,    &dm.tblVerbWords, &dm.tblProg,   &dm.tblComment,
             &dm.tblGV,     &dm.tblInClass, &dm.tblClass,     &dm.tblImages, &dm.tblResponses,
             &dm.tblStyles, &dm.tblSound})
        EXPECT_TRUE(table->active()) << table->tableName();
    EXPECT_TRUE(dm.qryItemList.active());
    // The fixture has no kw yet: the player creates it when it opens the game.
    EXPECT_FALSE(dm.tblItemNames.active());
}

TEST_F(DataModuleTest, TablesReattachAfterTheDatabaseIsClosedAndReopened) {
    buildItemNames();
    ASSERT_TRUE(dm.tblObj.locate("ONum", {4}));
    dm.tblObj.edit();
    dm.tblObj.setField("ORm", 1);
    dm.tblObj.post();

    // A save closes the database and opens it again.
    dm.Disconnect();
    EXPECT_FALSE(dm.Connected());
    EXPECT_FALSE(dm.tblObj.active());
    EXPECT_THROW(dm.tblObj.locate("ONum", {4}), DatabaseError);

    dm.OpenDataSets();
    EXPECT_TRUE(dm.tblItemNames.active()); // kw exists now, so it is attached again
    EXPECT_EQ(dm.tblObj.LocateLookup("ONum", {4}, "ORm").value(), Value(1));
    EXPECT_EQ(dm.tblItemNames.recordCount(), 9);

    // Reopening the connection behind the module's back detaches the tables until they reopen.
    dm.SkeletonDB.close();
    dm.SkeletonDB.open(dm.DatabaseFile);
    EXPECT_FALSE(dm.tblRooms.active());
    dm.OpenDataSets();
    EXPECT_EQ(dm.tblRooms.LocateLookup("RNum", {3}, "MName").value(), Value("Garden"));
}

TEST(DataModule, AMissingTableStopsOpeningThere) {
    fixture::FixtureGame game;
    {
        Database db;
        db.open(game.databaseFile());
        db.execScript("DROP TABLE x");
    }
    TSKELDM dm;
    dm.DatabaseFile = game.databaseFile();
    EXPECT_THROW(dm.OpenDataSets(), DatabaseError);
    // Tables are opened in a fixed order: those before x stay open, those after it are not.
    EXPECT_TRUE(dm.tblAtts.active());
    EXPECT_FALSE(dm.tblVerb.active());
}

TEST(DataModule, ConnectingToAMissingFileFails) {
    TSKELDM dm;
    dm.DatabaseFile = std::filesystem::temp_directory_path() / "vesk-no-such-folder" / "vesk.xml";
    EXPECT_THROW(dm.OpenDataSets(), DatabaseError);
    EXPECT_FALSE(dm.Connected());
}

TEST_F(DataModuleTest, LocateLookupReturnsAFieldAnArrayOrNull) {
    LookupResult room = dm.tblObj.LocateLookup("ONum", {3}, "ORm");
    ASSERT_TRUE(room);
    EXPECT_FALSE(room.isArray());
    EXPECT_EQ(room.value(), Value(4));

    LookupResult cell = dm.tblRooms.LocateLookup("RNum", {3}, "MLevel;MCol;MRow");
    ASSERT_TRUE(cell.isArray());
    ASSERT_EQ(cell.size(), 3u);
    EXPECT_EQ(cell[0], Value(1));
    EXPECT_EQ(cell[1], Value(1));
    EXPECT_EQ(cell[2], Value(2));

    // An empty name after a final ';' adds nothing, but the result is still an array.
    LookupResult one = dm.tblObj.LocateLookup("ONum", {3}, "ORm;");
    EXPECT_TRUE(one.isArray());
    EXPECT_EQ(one.size(), 1u);

    // A found row whose column is empty gives a Null value, but a result.
    LookupResult target = dm.tblVerb.LocateLookup("INum;IType;VerbNum", {1, 1, 1}, "TargNum");
    EXPECT_TRUE(target);
    EXPECT_TRUE(target.value().isNull());

    // A miss is Null, for one field and for a field list alike.
    LookupResult missing = dm.tblObj.LocateLookup("ONum", {99}, "ORm");
    EXPECT_TRUE(missing.isNull());
    EXPECT_TRUE(missing.value().isNull());
    LookupResult missingList = dm.tblRooms.LocateLookup("RNum", {99}, "MLevel;MCol;MRow");
    EXPECT_TRUE(missingList.isNull());
    EXPECT_FALSE(missingList.isArray());
    EXPECT_EQ(missingList.size(), 0u);
    EXPECT_TRUE(missingList[2].isNull());

    // Key fields are matched exactly and case-sensitively.
    EXPECT_TRUE(dm.tblObj.LocateLookup("ODesc", {"Apple"}, "ONum").isNull());
    EXPECT_EQ(dm.tblObj.LocateLookup("ODesc", {"apple"}, "ONum").value(), Value(4));

    // Naming a field that does not exist is an error of the program, not a miss.
    EXPECT_THROW(dm.tblObj.LocateLookup("ONum", {3}, "NoSuchField"), DatabaseError);
}

TEST_F(DataModuleTest, LocateLookupLeavesTheTableOnTheFoundRow) {
    ASSERT_TRUE(dm.tblPeople.LocateLookup("PNum", {2}, "PRm"));
    dm.tblPeople.edit();
    dm.tblPeople.setField("PRm", 5);
    dm.tblPeople.post();
    EXPECT_EQ(dm.tblPeople.LocateLookup("PNum", {2}, "PRm").value(), Value(5));
    EXPECT_EQ(dm.tblPeople.LocateLookup("PNum", {3}, "PRm").value(), Value(4));

    // After a miss there is no row to edit: the edit fails instead of changing another row.
    EXPECT_TRUE(dm.tblPeople.LocateLookup("PNum", {99}, "PRm").isNull());
    EXPECT_THROW(dm.tblPeople.edit(), DatabaseError);
}

TEST_F(DataModuleTest, SceneryRowsAreFoundInNumberAndRoomOrder) {
    // The window's attic row (room 6) was written first; its hall row (room 4) is found first.
    EXPECT_EQ(dm.tblScen.LocateLookup("SNum", {2}, "SRm").value(), Value(4));
    EXPECT_EQ(dm.tblScen.LocateLookup("SNum;SRm", {2, 6}, "SDesc").value(), Value("window"));
}

TEST_F(DataModuleTest, RunSqlExecutesWithBoundValuesAndClearsTheWorkQuery) {
    dm.RunSQL("UPDATE gv SET GVVal = :value WHERE GVNum = :number", {{"value", 7}, {":number", 1}});
    EXPECT_EQ(dm.tblGV.LocateLookup("GVNum", {1}, "GVVal").value(), Value(7));
    EXPECT_TRUE(dm.qryTemp.sql().empty());

    // A text that came from outside stays a value.
    dm.RunSQL("UPDATE gv SET GVDesc = :text WHERE GVNum = 1", {{"text", "x'; DROP TABLE gv; --"}});
    EXPECT_EQ(dm.tblGV.LocateLookup("GVNum", {1}, "GVDesc").value(),
              Value("x'; DROP TABLE gv; --"));
    EXPECT_THROW(dm.RunSQL("UPDATE nosuch SET a = 1"), DatabaseError);
}

} // namespace
} // namespace vesk
