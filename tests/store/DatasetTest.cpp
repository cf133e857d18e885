// The dataset layer over SQLite: locating, key and nearest searches, filters, editing,
// appending, queries with named parameters, the exclusive open and the file a close leaves.
#include "ScratchFolder.h"
#include "dataset/Database.h"
#include "dataset/DatabaseError.h"
#include "dataset/DatabaseFiles.h"
#include "dataset/Query.h"
#include "dataset/Table.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vesk {

// Values print as the text they read as, Null as "Null".
void PrintTo(const Value& value, std::ostream* out) {
    *out << (value.isNull() ? std::string("Null") : value.asString());
}

namespace {

namespace fs = std::filesystem;

// Each test gets a fresh folder and database file with three tables: v keyed on five columns, o
// with objects and kw with names by length. Rows go in out of key order, so index order and
// insertion order can be told apart; v holds two rows for (5, 1, 60) with targets and one without,
// and kw holds two names of length 4, lamp before rope.
class DatasetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder name joins the process id and the test name, so concurrent runs and different
        // tests never share a file; remove_all first clears whatever an interrupted earlier run
        // left there.
        dir_ = fs::temp_directory_path() /
               ("vesk-dataset-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        file_ = dir_ / "game.db";
        // Only this open passes CreateIfMissing; the reopens in tests pass the file alone, and
        // OpeningSomethingThatIsNotADatabaseFails expects that form not to create a missing file.
        db_.open(file_, Database::OpenMode::CreateIfMissing);
        db_.execScript(R"sql(
            CREATE TABLE v (INum INTEGER, IType INTEGER, VerbNum INTEGER, ProgNum INTEGER,
                            TargNum INTEGER, TargType INTEGER);
            CREATE INDEX vIndex ON v (INum, IType, VerbNum, TargNum, TargType);
            INSERT INTO v VALUES (5, 1, 60, 300, 7, 1);
            INSERT INTO v VALUES (5, 1, 60, 100, NULL, NULL);
            INSERT INTO v VALUES (5, 1, 60, 200, 2, 1);
            INSERT INTO v VALUES (4, 1, 60, 400, NULL, NULL);
            CREATE TABLE o (ONum INTEGER, ODesc TEXT, ORm INTEGER, OListMsg INTEGER,
                            OArticle INTEGER, OWeight INTEGER, OContainer INTEGER, oDefaultVerb INTEGER);
            CREATE INDEX oIndex ON o (ONum);
            INSERT INTO o VALUES (3, 'lamp', 10, 30, 1, 2, 0, 0);
            INSERT INTO o VALUES (1, 'key', 10, 31, 1, 1, 0, 0);
            INSERT INTO o VALUES (4, 'box', 11, 32, 1, 5, 20, 0);
            INSERT INTO o VALUES (2, 'coin', 10, 33, 0, 1, 0, 0);
            INSERT INTO o VALUES (5, 'rope', 10, 34, 1, 3, NULL, 0);
            CREATE TABLE kw (ItemName VARCHAR(50) NOT NULL, ItemNameLength INTEGER, ItemNumber INTEGER,
                             ItemType INTEGER, BaseMessageNumber INTEGER, Article INTEGER);
            CREATE INDEX kwIndex ON kw (ItemNameLength);
            INSERT INTO kw VALUES ('brass lamp', 10, 3, 1, 30, 1);
            INSERT INTO kw VALUES ('key', 3, 1, 1, 31, 1);
            INSERT INTO kw VALUES ('lamp', 4, 7, 1, 40, 1);
            INSERT INTO kw VALUES ('rope', 4, 5, 1, 34, 1);
        )sql");
    }

    // Closing before removing releases the database file and any log beside it, so the whole
    // folder can go; tests that loop over cases call TearDown then SetUp to restart each case from
    // the same fresh data.
    void TearDown() override {
        db_.close();
        fs::remove_all(dir_);
    }

    fs::path dir_;
    fs::path file_;
    Database db_;
};

TEST_F(DatasetTest, LocateFindsTheFirstRowInIndexOrder) {
    // The column list names the key the table is ordered and searched by, here the five columns of
    // vIndex.
    Table v(db_, "v", {"INum", "IType", "VerbNum", "TargNum", "TargType"});
    v.open();
    // Three rows match; the one with null targets (ProgNum 100) sorts before TargNum 2 (ProgNum
    // 200) and TargNum 7 (ProgNum 300).
    ASSERT_TRUE(v.locate("INum;IType;VerbNum", {5, 1, 60}));
    // Null targets sort first in the index, so the one-item handler comes before the pairs.
    EXPECT_EQ(v.field("ProgNum").asInt(), 100);
    EXPECT_TRUE(v.locate("INum;IType;VerbNum;TargNum", {5, 1, 60, 7}));
    EXPECT_EQ(v.field("ProgNum").asInt(), 300);
    // A miss leaves no current row, so a field reads Null instead of keeping the last row's value.
    EXPECT_FALSE(v.locate("INum;IType;VerbNum", {5, 2, 60}));
    EXPECT_TRUE(v.field("ProgNum").isNull());
}

TEST_F(DatasetTest, KeySearchWithNullTargetsFindsOnlyTheRowWithoutTargets) {
    Table v(db_, "v", {"INum", "IType", "VerbNum", "TargNum", "TargType"});
    v.open();
    // findKey takes one value per key column; Value() in a target position matches only rows whose
    // target is null, where SQL's plain = would never match NULL.
    ASSERT_TRUE(v.findKey({5, 1, 60, Value(), Value()}));
    EXPECT_EQ(v.field("ProgNum").asInt(), 100);
    // The delete goes round the table; the next findKey sees it, so the search reads the database
    // and not a kept copy.
    db_.run("DELETE FROM v WHERE ProgNum = 100");
    EXPECT_FALSE(v.findKey({5, 1, 60, Value(), Value()}));
    ASSERT_TRUE(v.findKey({5, 1, 60, 2, 1}));
    EXPECT_EQ(v.field("ProgNum").asInt(), 200);
}

TEST_F(DatasetTest, NearestSearchOnTheLengthIndex) {
    Table kw(db_, "kw", {"ItemNameLength"});
    kw.open();
    // findNearest lands on the first row whose key is at least the value given: 4 finds lamp, 5
    // finds brass lamp (length 10, the next length present), and 11 is past the last key.
    ASSERT_TRUE(kw.findNearest({4}));
    EXPECT_EQ(kw.field("ItemName").asString(), "lamp"); // equal lengths keep insertion order
    kw.next();
    EXPECT_EQ(kw.field("ItemName").asString(), "rope");
    ASSERT_TRUE(kw.findNearest({5}));
    EXPECT_EQ(kw.field("ItemName").asString(), "brass lamp");
    // Going back from brass lamp reaches rope, the later of the two length-4 rows.
    kw.prior();
    EXPECT_EQ(kw.field("ItemName").asString(), "rope");
    EXPECT_FALSE(kw.findNearest({11}));
}

TEST_F(DatasetTest, FilterIteratesInKeyOrderAndSurvivesEditingARowOutOfIt) {
    Table o(db_, "o", {"ONum"});
    o.open();
    // ORm 10 keeps ONum 1, 2, 3 and 5; the box, in room 11, is left out.
    o.setFilter(Filter::equals("ORm", 10));
    EXPECT_EQ(o.recordCount(), 4);
    std::vector<int> visited;
    for (o.first(); !o.eof(); o.next()) {
        visited.push_back(o.field("ONum").asInt());
        // Posting a new room takes the coin out of the filter while the loop stands on it; next
        // must still go on to ONum 3 and neither restart nor stop.
        if (o.field("ONum").asInt() == 2) { // move the coin away while iterating
            o.edit();
            o.setField("ORm", 1);
            o.post();
        }
    }
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 3, 5}));
    // Once posted, the filter no longer counts or visits the coin, so a fresh pass goes from 1
    // straight to 3.
    EXPECT_EQ(o.recordCount(), 3);
    o.first();
    EXPECT_EQ(o.field("ONum").asInt(), 1);
    o.next();
    EXPECT_EQ(o.field("ONum").asInt(), 3);
}

TEST_F(DatasetTest, CompoundFilter) {
    Table o(db_, "o", {"ONum"});
    o.open();
    // Clauses chain as AND: ONum 1 fails the first clause and the box fails the second, leaving 2,
    // 3 and 5.
    o.setFilter(Filter().and_("ONum", Filter::Op::Greater, 1).andEquals("ORm", 10));
    std::vector<int> visited;
    for (o.first(); !o.eof(); o.next())
        visited.push_back(o.field("ONum").asInt());
    EXPECT_EQ(visited, (std::vector<int>{2, 3, 5}));
}

TEST_F(DatasetTest, EditingAfterAFailedLocateIsAnError) {
    Table o(db_, "o", {"ONum"});
    o.open();
    ASSERT_TRUE(o.locate("ONum", {3}));
    // The miss drops the lamp row the first locate found, so there is nothing for edit or setField
    // to act on.
    ASSERT_FALSE(o.locate("ONum", {99}));
    EXPECT_THROW(o.edit(), DatabaseError);
    EXPECT_THROW(o.setField("ORm", 2), DatabaseError);
    // Read straight from the database, this shows the failed setField did not reach the lamp's
    // row.
    Query q(db_, "SELECT ORm FROM o WHERE ONum = 3");
    q.open();
    EXPECT_EQ(q.field("ORm").asInt(), 10);
}

TEST_F(DatasetTest, EditInPlaceAndCancel) {
    Table o(db_, "o", {"ONum"});
    o.open();
    ASSERT_TRUE(o.locate("ONum", {4}));
    o.edit();
    o.setField("OWeight", 9);
    o.post();
    o.edit();
    o.setField("OWeight", 12);
    // cancel drops the pending 12; the posted 9 stays in the row as read and as found again.
    o.cancel();
    EXPECT_EQ(o.field("OWeight").asInt(), 9);
    ASSERT_TRUE(o.locate("ONum", {4}));
    EXPECT_EQ(o.field("OWeight").asInt(), 9);
}

// Finds the row of `key` in `o` after two rows found by the same search and left unread, as
// the engine goes through rows it only edits or only looks for.
bool locateAfterUnreadRows(Table& table, int key, const char* keyField = "ONum") {
    // The first two locates read no field, so the table has found rows it never read before the
    // search whose row the callers check.
    table.locate(keyField, {1});
    table.locate(keyField, {2});
    // Only the last search decides the result; the first two are expected to succeed and their
    // results are ignored.
    return table.locate(keyField, {key});
}

// Rows found one after another and edited without being read read as they are, whatever is
// asked of them afterwards.
TEST_F(DatasetTest, RowsFoundAfterAnEditWithoutReadingReadAsTheyAre) {
    // Locates and edits the same row twice without reading a field, setting OListMsg to 50 plus
    // the key, for example 51 for key 1.
    const auto editBlind = [](Table& o, int key) {
        for (int time = 0; time < 2; ++time) {
            ASSERT_TRUE(o.locate("ONum", {key}));
            o.edit();
            o.setField("OListMsg", 50 + key);
            o.post();
        }
    };
    {
        Table o(db_, "o", {"ONum"});
        o.open();
        editBlind(o, 1);
        ASSERT_TRUE(o.locate("ONum", {3}));
        o.edit();
        o.setField("ORm", Value("7"));
        o.post();
        EXPECT_EQ(o.field("ORm"), Value("7")); // the value as set, not as stored
        // Columns the post did not set still read as they were found.
        EXPECT_EQ(o.field("ODesc").asString(), "lamp");
    }
    {
        Table o(db_, "o", {"ONum"});
        o.open();
        editBlind(o, 5);
        ASSERT_TRUE(o.locate("ONum", {4}));
        o.edit();
        o.setField("OWeight", 12);
        // During an edit, a column not yet set reads its found value.
        EXPECT_EQ(o.field("ODesc").asString(), "box");
        o.setField("ODesc", Value("crate"));
        // Cancel undoes every column set since edit, both OWeight and ODesc set after a read.
        o.cancel();
        EXPECT_EQ(o.field("OWeight").asInt(), 5);
        EXPECT_EQ(o.field("ODesc").asString(), "box");
    }
    {
        Table o(db_, "o", {"ONum"});
        o.open();
        editBlind(o, 2);
        ASSERT_TRUE(o.locate("ONum", {3}));
        o.edit();
        o.setField("OWeight", 8);
        o.cancel();
        // All blocks share one database file, so the lamp's ORm posted by the first block is
        // stored and reads 7 here; OListMsg stays 30, because the blind edits went to the coin.
        EXPECT_EQ(o.row(), (std::vector<Value>{3, Value("lamp"), 7, 30, 1, 2, 0, 0}));
        o.next();
        // next goes on from the lamp to the box, the following row in ONum order.
        EXPECT_EQ(o.field("ONum").asInt(), 4);
    }
    {
        Table o(db_, "o", {"ONum"});
        o.open();
        editBlind(o, 4);
        ASSERT_TRUE(o.locate("ONum", {5}));
        // next from the last row sets eof but leaves the rope current.
        o.next();
        EXPECT_TRUE(o.eof());
        EXPECT_EQ(o.field("ODesc").asString(), "rope");
        // 55 is what the second block's blind edits of the rope posted to the shared file.
        EXPECT_EQ(o.field("OListMsg").asInt(), 55);
    }
}

// A row found reads as found, every column of it, whichever columns of the search's rows were
// asked for before and whatever changes the database afterwards.
TEST_F(DatasetTest, ARowReadsAsFoundWhicheverColumnsAreAskedFor) {
    Table v(db_, "v", {"INum", "IType", "VerbNum", "TargNum", "TargType"});
    v.open();
    ASSERT_TRUE(v.findKey({5, 1, 60, 7, 1}));
    EXPECT_EQ(v.field("TargNum").asInt(), 7);
    ASSERT_TRUE(v.findKey({5, 1, 60, 2, 1}));
    EXPECT_EQ(v.field("ProgNum").asInt(), 200);
    ASSERT_TRUE(v.findKey({5, 1, 60, Value(), Value()}));
    EXPECT_EQ(v.field("ProgNum").asInt(), 100);
    EXPECT_TRUE(v.field("TargNum").isNull());
    // Every TargNum becomes 9, yet the row found before keeps reading its null target until it is
    // searched again.
    db_.run("UPDATE v SET TargNum = 9");
    EXPECT_EQ(v.row(), (std::vector<Value>{5, 1, 60, 100, Value(), Value()}));
    // The row with ProgNum 400 now has TargNum 9 and a null TargType, so this key finds it.
    ASSERT_TRUE(v.findKey({4, 1, 60, 9, Value()}));
    EXPECT_EQ(v.field("ProgNum").asInt(), 400);
    EXPECT_EQ(v.field("TargNum").asInt(), 9);
}

// A row found reads as it was found, whatever changes the database before a field is asked for.
TEST_F(DatasetTest, ARowReadAfterTheDatabaseChangedReadsAsItWasFound) {
    // The box row exactly as SetUp inserted it.
    const std::vector<Value> box{4, Value("box"), 11, 32, 1, 5, 20, 0};
    struct Case {
        const char* what;
        std::function<void(Table& other)> change;
    };
    // Each case changes the box's row, or the whole table, by a different route after o found the
    // box and before any field of it is read.
    const std::vector<Case> cases{
        {"another table posts to the row",
         [](Table& other) {
             ASSERT_TRUE(other.locate("ONum", {4}));
             other.edit();
             other.setField("ODesc", Value("crate"));
             other.post();
         }},
        {"another table finds and deletes the row",
         [](Table& other) {
             ASSERT_TRUE(other.locate("ONum", {1}));
             ASSERT_TRUE(other.locate("ONum", {4}));
             // other also finds a row it leaves unread before moving to the box it deletes.
             other.deleteRow();
         }},
        {"an UPDATE statement",
         [this](Table&) { db_.run("UPDATE o SET ORm = 99 WHERE ONum = 4"); }},
        {"a DELETE run as a script", [this](Table&) { db_.execScript("DELETE FROM o"); }},
        {"a rollback",
         [this](Table&) {
             // This undoes the ODesc 'case' set before o found the box; o must still read 'case'.
             db_.rollback();
             db_.run("UPDATE o SET OWeight = 0");
         }},
        {"the database closed and opened again",
         [this](Table&) {
             // Closing and reopening here happens under o, which keeps its found row.
             db_.close();
             db_.open(file_);
             db_.run("DELETE FROM o");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        // Only the rollback case needs a transaction open, and a changed row, before o searches.
        const bool rollsBack = std::string(c.what) == "a rollback";
        if (rollsBack) {
            db_.begin();
            db_.run("UPDATE o SET ODesc = 'case' WHERE ONum = 4");
        }
        Table o(db_, "o", {"ONum"});
        Table other(db_, "o", {"ONum"});
        o.open();
        other.open();
        ASSERT_TRUE(locateAfterUnreadRows(o, 4));
        c.change(other);
        std::vector<Value> expected = box;
        if (rollsBack)
            expected[1] = Value("case");
        // row() compares all eight columns, not only those the case changed.
        EXPECT_EQ(o.row(), expected);
    }
}

// Rows found and not read yet in two tables stay as found, also across a post that fails.
TEST_F(DatasetTest, RowsNotReadYetStayAsFoundAcrossTablesAndFailedPosts) {
    // n is NOT NULL, so a post that nulls it is refused.
    db_.execScript("CREATE TABLE t (k INTEGER, n INTEGER NOT NULL, s TEXT);"
                   "INSERT INTO t VALUES (1, 10, 'one'), (2, 20, 'two');");
    Table o(db_, "o", {"ONum"});
    Table t(db_, "t", {"k"});
    o.open();
    t.open();
    ASSERT_TRUE(locateAfterUnreadRows(o, 3));
    for (int key : {1, 2, 2})
        ASSERT_TRUE(t.locate("k", {key}));
    // The update hits every o row, the lamp included, after o found it; o keeps the found text.
    db_.run("UPDATE o SET ODesc = 'gone'");
    EXPECT_EQ(o.field("ODesc").asString(), "lamp");

    for (int key : {1, 2, 2})
        ASSERT_TRUE(t.locate("k", {key}));

    t.edit();
    t.setField("n", Value());
    // The NOT NULL constraint refuses the post; cancel then leaves t on the same row.
    EXPECT_THROW(t.post(), DatabaseError);
    t.cancel();
    db_.run("UPDATE t SET s = 'changed'");
    // The later UPDATE of s does not show: the row still reads as found, before the failed post.
    EXPECT_EQ(t.row(), (std::vector<Value>{2, 20, Value("two")}));
}

// A post changes only the columns it sets: the row reads as found with those changes, also
// when the post fails and rolls its transaction back, moves the row to another rowid, or
// makes a trigger change another column. Each row is found after two rows of its search went
// unread.
TEST_F(DatasetTest, ARowReadsAsFoundWithTheChangesPostedThroughItsTable) {
    // reads is what t.row() must return after the post; stored is the row as SQL sees it, its
    // columns joined with '|'.
    struct Case {
        const char* what;
        const char* trigger; // made before the row is found
        std::function<void(Table& t)> post;
        std::vector<Value> reads;
        const char* stored; // the row as the database holds it then
    };
    const std::vector<Case> cases{
        {"a post refused by a conflict clause that rolls the transaction back",
         "",
         [](Table& t) {
             // ON CONFLICT ROLLBACK undoes the whole transaction, the earlier 'changed' update
             // included, so the stored row reads 'three' while t keeps 'changed' as found.
             t.edit();
             t.setField("n", Value());
             EXPECT_THROW(t.post(), DatabaseError);
             t.cancel();
         },
         {3, 3, 30, Value("changed"), 0},
         "3|3|30|three|0"},
        {"a post whose trigger changes another column",
         "CREATE TRIGGER counting AFTER UPDATE OF n ON t BEGIN"
         " UPDATE t SET c = c + 1 WHERE id = new.id; END",
         [](Table& t) {
             // The trigger raises c to 1 in the stored row, but t still reads c as 0, since the
             // post set only n.
             t.edit();
             t.setField("n", 31);
             t.post();
         },
         {3, 3, 31, Value("changed"), 0},
         "3|3|31|changed|1"},
        {"a post that sets the rowid's alias",
         "",
         [](Table& t) {
             // id is INTEGER PRIMARY KEY, an alias of the rowid, so this post moves the row to
             // rowid 50.
             t.edit();
             t.setField("id", 50);
             t.post();
         },
         {50, 3, 30, Value("changed"), 0},
         "50|3|30|changed|0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        db_.execScript("CREATE TABLE t (id INTEGER PRIMARY KEY, k INTEGER,"
                       " n INTEGER NOT NULL ON CONFLICT ROLLBACK, s TEXT, c INTEGER);"
                       "CREATE INDEX tIndex ON t (k);"
                       "INSERT INTO t VALUES (1, 1, 10, 'one', 0), (2, 2, 20, 'two', 0),"
                       " (3, 3, 30, 'three', 0)");
        db_.execScript(c.trigger);
        Table t(db_, "t", {"k"});
        t.open();
        // The transaction lets the conflict case roll something back, and the UPDATE makes the
        // found row differ from SetUp's.
        db_.begin();
        db_.run("UPDATE t SET s = 'changed' WHERE k = 3");
        ASSERT_TRUE(locateAfterUnreadRows(t, 3, "k"));
        c.post(t);
        EXPECT_EQ(t.row(), c.reads);
        Query stored(db_, "SELECT id || '|' || k || '|' || n || '|' || s || '|' || c FROM t"
                          " WHERE k = 3");
        stored.open();
        EXPECT_EQ(stored.field(0).asString(), c.stored);
        // A further edit lands on the same row, wherever it is now.
        if (db_.inTransaction()) {
            t.edit();
            t.setField("s", Value("again"));
            t.post();
            // A count of 1 shows the edit reached the row at its new place, rowid 50 in the alias
            // case.
            Query edited(db_, "SELECT count(*) FROM t WHERE s = 'again' AND k = 3");
            edited.open();
            EXPECT_EQ(edited.field(0).asInt(), 1);
            // Ends the transaction begun before the row was found.
            db_.rollback();
        }
    }
}

// An edit, a post or a delete acts on the row found and on no other: once the row was deleted,
// they fail and leave no current row, also when an insert gave its rowid to another row since
// (the rope is the last row, so the next insert takes its rowid).
TEST_F(DatasetTest, EditingActsOnlyOnTheRowFound) {
    // The new row has ONum 9 and no room, so checks afterwards can find it and see it untouched.
    const auto insertUnrelated = [this] {
        db_.run("INSERT INTO o (ONum, ODesc) VALUES (9, 'unrelated')");
    };
    // gone marks changes that remove the rope, after which the act must fail.
    struct Change {
        const char* what;
        std::function<void(Table& other)> change;
        bool gone;
    };
    const std::vector<Change> changes{
        {"an UPDATE of the row",
         [this](Table&) { db_.run("UPDATE o SET ORm = 12 WHERE ONum = 5"); }, false},
        {"a DELETE, then an insert",
         [&](Table&) {
             db_.run("DELETE FROM o WHERE ONum = 5");
             insertUnrelated();
         },
         true},
        {"another table's delete and append",
         [](Table& other) {
             ASSERT_TRUE(other.locate("ONum", {5}));
             other.deleteRow();
             // The append gives only ONum and ODesc, so the new row's ORm stays null.
             other.appendRecord({9, "unrelated"});
         },
         true},
        {"the table emptied and filled again",
         [this](Table&) {
             db_.execScript("DELETE FROM o; INSERT INTO o (ONum, ODesc) VALUES (11, 'a'),"
                            " (12, 'b'), (13, 'c'), (14, 'd'), (9, 'unrelated')");
         },
         true},
    };
    // Each act runs the change at its own point: before edit, between edit and post, or before
    // delete.
    struct Act {
        const char* what;
        std::function<void(Table& o, const std::function<void()>& change)> act;
        // Empty for delete, since rows() then matches nothing and gives an empty text.
        const char* rowAfterAnUpdate; // the rope's ODesc and ORm, when the change left it there
    };
    const std::vector<Act> acts{
        {"edit and post",
         [](Table& o, const std::function<void()>& change) {
             change();
             o.edit();
             o.setField("ODesc", Value("edited"));
             o.post();
         },
         "edited|12"},
        {"post of an edit begun before",
         [](Table& o, const std::function<void()>& change) {
             // The edit starts while the rope still exists, so the check that the row is gone must
             // happen at post.
             o.edit();
             o.setField("ODesc", Value("edited"));
             change();
             o.post();
         },
         "edited|12"},
        {"delete",
         [](Table& o, const std::function<void()>& change) {
             change();
             o.deleteRow();
         },
         ""},
    };
    // Joins the matching rows as ODesc|ORm; ifnull keeps a null ORm from nulling an entry and an
    // empty match from returning NULL.
    const auto rows = [this](const char* where) {
        Query q(db_, std::string("SELECT ifnull(group_concat(ODesc || '|' || ifnull(ORm, '')), '')"
                                 " FROM o WHERE ") +
                         where);
        q.open();
        return q.field(0).asString();
    };
    for (const Change& c : changes) {
        for (const Act& a : acts) {
            SCOPED_TRACE(std::string(c.what) + ", " + a.what);
            TearDown();
            SetUp();
            Table o(db_, "o", {"ONum"});
            Table other(db_, "o", {"ONum"});
            o.open();
            other.open();
            ASSERT_TRUE(o.locate("ONum", {5}));
            const auto act = [&] { a.act(o, [&] { c.change(other); }); };
            // Only the UPDATE case leaves the rope, with ORm 12, so the act succeeds and is
            // checked on the stored row.
            if (!c.gone) {
                act();
                EXPECT_EQ(rows("ONum = 5"), a.rowAfterAnUpdate);
                continue;
            }
            try {
                act();
                // Reaching this line means the edit, post or delete went through to some row.
                ADD_FAILURE() << "acted on another row";
            } catch (const DatabaseError& error) {
                EXPECT_TRUE(std::string(error.what()).ends_with("': the row no longer exists"))
                    << error.what();
            }
            // After the failure the table has no current row left to act on.
            EXPECT_FALSE(o.hasRow());
            // The row that took over the rope's place still reads as inserted, with an empty room.
            EXPECT_EQ(rows("ONum = 9"), "unrelated|");
        }
    }

    // A refresh of a row that went leaves no current row.
    TearDown();
    SetUp();
    Table o(db_, "o", {"ONum"});
    o.open();
    ASSERT_TRUE(o.locate("ONum", {3}));
    db_.run("DELETE FROM o WHERE ONum = 3");
    // Rowid 1 belonged to the lamp, the first row SetUp inserted, so another row now holds the
    // deleted row's rowid.
    db_.run("INSERT INTO o (rowid, ONum, ODesc) VALUES (1, 9, 'unrelated')");
    // The refresh must notice the lamp is gone instead of reading the newcomer.
    o.refresh();
    EXPECT_FALSE(o.hasRow());
}

// A row found stays found while another table takes and gives up a row of the same rowid.
TEST_F(DatasetTest, ARowStaysFoundWhileAnotherTableUsesItsRowid) {
    Table o(db_, "o", {"ONum"});
    o.open();
    ASSERT_TRUE(o.locate("ONum", {5}));
    Query rowid(db_, "SELECT rowid FROM o WHERE ONum = 5");
    rowid.open();
    const Value rope = rowid.field(0);
    db_.run("INSERT INTO kw (rowid, ItemName) VALUES (?1, 'stray')", {rope});
    // The row in kw takes the rope's rowid and gives it up; o's later edit must still go to the
    // rope in o.
    db_.run("DELETE FROM kw WHERE rowid = ?1", {rope});

    o.edit();
    o.setField("ODesc", Value("frayed rope"));
    o.post();
    EXPECT_EQ(o.field("ODesc").asString(), "frayed rope");
    ASSERT_TRUE(o.locate("ONum", {5}));
    EXPECT_EQ(o.field("ODesc").asString(), "frayed rope");
}

// A row another statement changed after it was found reads as it is now once it is edited,
// and still after the edit is cancelled.
TEST_F(DatasetTest, EditingReadsTheRowAsAnotherStatementLeftIt) {
    Table o(db_, "o", {"ONum"});
    o.open();
    ASSERT_TRUE(o.locate("ONum", {4}));
    // Changed behind o's back after it found the box.
    db_.run("UPDATE o SET ODesc = 'crate', ORm = 12 WHERE ONum = 4");
    const std::vector<Value> crate{4, Value("crate"), 12, 32, 1, 5, 20, 0};

    // edit reads the row again, so the found values give way to the current ones; cancel keeps
    // those, not the found ones.
    o.edit();
    EXPECT_EQ(o.row(), crate);
    o.setField("OWeight", 9);
    o.cancel();
    EXPECT_EQ(o.row(), crate);
}

// A column named as the rowid would make the table's rowid mean that column: one edit would
// change every row sharing its value.
TEST_F(DatasetTest, ATableWithAColumnNamedAsTheRowidDoesNotOpen) {
    // SQLite accepts all three names for the rowid, and a declared column with one of them takes
    // the name over; open refuses each.
    for (const char* name : {"rowid", "OID", "_rowid_"}) {
        SCOPED_TRACE(name);
        // Dropping first lets each pass recreate the table with the next name.
        db_.execScript(
            std::string("DROP TABLE IF EXISTS hiding; CREATE TABLE hiding (k INTEGER, ") + name +
            " INTEGER)");
        Table hiding(db_, "hiding", {"k"});
        EXPECT_THROW(hiding.open(), DatabaseError);
    }
}

TEST_F(DatasetTest, AppendByPositionAndByName) {
    Table kw(db_, "kw", {"ItemNameLength"});
    kw.open();
    // Values fill the columns in order; true goes into Article and reads back true.
    kw.appendRecord({"torch", 5, 9, 1, 50, true});
    EXPECT_EQ(kw.field("ItemName").asString(), "torch");
    EXPECT_EQ(kw.field(1).asInt(), 5);
    EXPECT_TRUE(kw.field("Article").asBool());

    kw.append();
    // setField matches names in any case, like field.
    kw.setField("itemname", "bell");
    kw.setField("ITEMNAMELENGTH", 4);
    kw.post();
    // Four rows from SetUp, the torch and the bell.
    EXPECT_EQ(kw.recordCount(), 6);
    ASSERT_TRUE(kw.locate("ItemName", {"bell"}));
    EXPECT_TRUE(kw.field("ItemNumber").isNull());
    // A Null reads as 0, as empty text and as false through the typed readers.
    EXPECT_EQ(kw.field("ItemNumber").asInt(), 0);
    EXPECT_EQ(kw.field("ItemNumber").asString(), "");
    EXPECT_FALSE(kw.field("Article").asBool());
    // Seven values for six columns are refused.
    EXPECT_THROW(kw.appendRecord({"a", 1, 2, 3, 4, 5, 6}), DatabaseError);
}

TEST_F(DatasetTest, ColumnNamesMatchWithoutRegardToCase) {
    Table o(db_, "o", {"onum"});
    o.open();
    // Two key values, in mixed case, find the key (ONum 1), which is in room 10.
    ASSERT_TRUE(o.locate("onum;ORM", {1, 10}));
    EXPECT_EQ(o.field("odesc").asString(), "key");
    EXPECT_EQ(o.field("ODefaultVerb").asInt(), 0);
    EXPECT_THROW(o.field("NoSuchColumn"), DatabaseError);
}

TEST_F(DatasetTest, LocateIsExactAndCaseSensitive) {
    Table o(db_, "o", {"ONum"});
    o.open();
    EXPECT_FALSE(o.locate("ODesc", {"Lamp"}));
    EXPECT_FALSE(o.locate("ODesc", {"lam"}));
    EXPECT_TRUE(o.locate("ODesc", {"lamp"}));
    // A Null key matches the rope, the only row whose OContainer is null.
    EXPECT_TRUE(o.locate("OContainer", {Value()}));
    EXPECT_EQ(o.field("ONum").asInt(), 5);
}

TEST_F(DatasetTest, DeleteMovesToTheNextRowAndEmptyRemovesAll) {
    Table o(db_, "o", {"ONum"});
    o.open();
    ASSERT_TRUE(o.locate("ONum", {2}));
    o.deleteRow();
    // Deleting the coin moves on to the lamp, the next row in ONum order.
    EXPECT_EQ(o.field("ONum").asInt(), 3);
    o.last();
    // last is the rope; deleting it leaves the box, now last, current, and five rows minus two
    // leave three.
    o.deleteRow();
    EXPECT_EQ(o.field("ONum").asInt(), 4);
    EXPECT_EQ(o.recordCount(), 3);
    o.emptyTable();
    // An emptied table is at eof, and first finds no row.
    EXPECT_TRUE(o.isEmpty());
    EXPECT_TRUE(o.eof());
    o.first();
    EXPECT_FALSE(o.hasRow());
}

TEST_F(DatasetTest, MoveByCountsTheRowsMoved) {
    Table o(db_, "o", {"ONum"});
    o.open();
    // From ONum 1, two steps reach 3.
    EXPECT_EQ(o.moveBy(2), 2);
    EXPECT_EQ(o.field("ONum").asInt(), 3);
    // Only 4 and 5 lie ahead, so two steps are counted and eof is set with the rope still current.
    EXPECT_EQ(o.moveBy(10), 2);
    EXPECT_TRUE(o.eof());
    EXPECT_EQ(o.field("ONum").asInt(), 5);
    // Backwards from 5 the three steps pass 4 and 3 to 2.
    EXPECT_EQ(o.moveBy(-3), -3);
    EXPECT_EQ(o.field("ONum").asInt(), 2);
}

TEST_F(DatasetTest, CreateTableFromADefinition) {
    Table t(db_, "kw2", {"ItemNameLength"});
    // The definition gives the table name, its columns and one index on ItemNameLength; ItemName's
    // true flag makes it required, which the refused append at the end relies on.
    t.create({"kw2",
              {{"ItemName", ColumnDefinition::Type::Text, 50, true},
               {"ItemNameLength", ColumnDefinition::Type::Integer, 0, false}},
              {{"kw2Index", {"ItemNameLength"}, false}}});
    t.open();
    EXPECT_EQ(t.fieldCount(), 2);
    EXPECT_EQ(t.fieldName(0), "ItemName");
    EXPECT_TRUE(t.isEmpty());
    EXPECT_THROW(t.appendRecord({Value(), 3}), DatabaseError); // the name is required
}

TEST_F(DatasetTest, QueryParameterUsedThreeTimesBindsOnce) {
    // :room appears three times and one setParam binds all of them; room 10 gives 1, 2, 3 and 5,
    // all of weight under 10.
    Query q(db_, "SELECT ONum FROM o WHERE ORm = :room AND (OWeight < :room OR ONum = :room - 7) "
                 "ORDER BY ONum");
    q.setParam("room", 10);
    q.open();
    std::vector<int> found;
    for (q.first(); !q.eof(); q.next())
        found.push_back(q.field("onum").asInt());
    EXPECT_EQ(found, (std::vector<int>{1, 2, 3, 5}));
    // The leading colon and upper case still name the same parameter; room 11 holds only the box,
    // weight 5.
    q.setParam(":ROOM", 11);
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.field(0).asInt(), 4);
}

TEST_F(DatasetTest, QueryResultIsASnapshotAndOutsideTextStaysAValue) {
    Query q(db_, "SELECT ODesc FROM o WHERE ODesc = :name");
    // Bound as a value, the quoted text matches no ODesc instead of changing the condition.
    q.setParam("name", "x' OR '1'='1");
    q.open();
    EXPECT_TRUE(q.isEmpty());
    q.setSql("SELECT count(*) AS n FROM o");
    q.open();
    // The count was read when the query opened, so deleting every row afterwards does not change
    // it.
    db_.run("DELETE FROM o");
    EXPECT_EQ(q.field("n").asInt(), 5);
    // Text with two statements is refused as a whole.
    EXPECT_THROW(Query(db_, "SELECT 1; DELETE FROM o").open(), DatabaseError);
}

TEST_F(DatasetTest, UpperAndLowerHandleLatinLetters) {
    // upper and lower must change accented Latin letters too; length counts three characters for
    // été, although UTF-8 takes five bytes.
    Query q(db_, "SELECT upper('straße été ÿ') AS u, lower('ÉCOLE') AS l, length('été') AS n");
    q.open();
    EXPECT_EQ(q.field("u").asString(), "STRAßE ÉTÉ Ÿ"); // ß has no one-letter capital
    EXPECT_EQ(q.field("l").asString(), "école");
    EXPECT_EQ(q.field("n").asInt(), 3);
}

TEST_F(DatasetTest, TablesMustBeReopenedAfterTheDatabaseReopens) {
    Table o(db_, "o", {"ONum"});
    o.open();
    EXPECT_TRUE(o.active());
    // Closing detaches the table; reopening the database does not attach it again until open is
    // called.
    db_.close();
    EXPECT_FALSE(o.active());
    EXPECT_THROW(o.first(), DatabaseError);
    db_.open(file_);
    EXPECT_FALSE(o.active());
    o.open();
    EXPECT_EQ(o.recordCount(), 5);
    // Opening a table the file does not have throws.
    EXPECT_THROW(Table(db_, "nosuchtable", {}).open(), DatabaseError);
}

// Opens the file in a child process and reports whether that worked.
bool otherProcessCanOpen(const fs::path& file) {
    // The child opens its own Database on the file, the way a second program would.
    pid_t pid = fork();
    if (pid == 0) {
        bool ok = false;
        try {
            Database other;
            other.open(file);
            Query q(other, "SELECT count(*) FROM o");
            q.open();
            // A count of 5 shows the child read the table, not merely opened the file.
            ok = q.field(0).asInt() == 5;
            other.close();
        } catch (const DatabaseError&) {
            ok = false;
        }
        // _exit leaves the child without running the parent's exit handlers or test teardown.
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // The open counts as done only when the child exited normally with status 0.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(DatasetTest, SecondProcessCannotOpenWhileHeldAndCanAfterClose) {
    // While db_ holds the file, another process cannot use it.
    EXPECT_FALSE(otherProcessCanOpen(file_));
    db_.close();
    EXPECT_TRUE(otherProcessCanOpen(file_));
    // db_ is opened again so the test ends in the state the fixture set up.
    db_.open(file_);
}

// Bytes 18 and 19 of a database file's header, the file format's write and read versions: 1 and
// 1 for a rollback journal, 2 and 2 for a write-ahead log.
std::string formatVersions(const fs::path& file) {
    // Reads the first 20 bytes; a shorter file leaves the rest of the buffer zero.
    std::ifstream in(file, std::ios::binary);
    std::string header(20, '\0');
    in.read(header.data(), static_cast<std::streamsize>(header.size()));
    return header.substr(18, 2);
}
const std::string rollbackJournal("\x01\x01", 2);

std::int64_t numberOf(Database& db, const std::string& sql) {
    // The returned statement is reset after one step so it can run again; -1 marks a query that
    // gave no row.
    Statement& statement = db.statement(sql);
    const std::int64_t number = statement.step() ? statement.columnInt64(0) : -1;
    statement.reset();
    return number;
}

std::string lampName(Database& db) {
    Query q(db, "SELECT ODesc FROM o WHERE ONum = 3");
    q.open();
    return q.field(0).asString();
}

fs::path logOf(const fs::path& file) {
    return DatabaseSidecarPath(file, DatabaseSidecar::WriteAheadLog);
}

void renameLamp(Database& db) {
    // The change is committed explicitly, so it ends up in the write-ahead log that the following
    // checks look at.
    Transaction transaction(db);
    db.run("UPDATE o SET ODesc = 'oil lamp' WHERE ONum = 3");
    transaction.commit();
}

TEST_F(DatasetTest, AClosedDatabaseIsOneFileThatKeepsARollbackJournal) {
    renameLamp(db_);
    // From the first transaction on, commits go to a write-ahead log.
    EXPECT_TRUE(fs::exists(logOf(file_)));
    db_.close();
    // After close, the log is gone and only the database file is left in the folder.
    EXPECT_EQ(test::folderEntries(dir_), (std::vector<std::string>{"game.db"}));
    EXPECT_EQ(formatVersions(file_), rollbackJournal);
    db_.open(file_);
    EXPECT_EQ(lampName(db_), "oil lamp");
}

// A crash leaves the file and its log as they are while it is open: the next open plays the log
// back, and closing leaves one plain file again.
TEST_F(DatasetTest, ADatabaseACrashLeftOpenKeepsItsCommittedChanges) {
    renameLamp(db_);
    const fs::path crashed = dir_ / "crashed.db";
    // Copying the file and its log while db_ still holds them open leaves them as a crash would.
    fs::copy_file(file_, crashed);
    fs::copy_file(logOf(file_), logOf(crashed));

    Database reopened;
    reopened.open(crashed);
    EXPECT_EQ(lampName(reopened), "oil lamp");
    reopened.close();
    // Closing the reopened copy plays the log into the file and removes it.
    EXPECT_FALSE(fs::exists(logOf(crashed)));
    EXPECT_EQ(formatVersions(crashed), rollbackJournal);
    reopened.open(crashed);
    EXPECT_EQ(lampName(reopened), "oil lamp");
}

// A statement that would not end (a game's SQL can hold a query without end) is stopped after a
// bounded amount of work, with the whole change undone: a trigger's work counts as its
// statement's. The next statement runs as usual.
TEST_F(DatasetTest, AStatementWithoutEndIsStoppedAndChangesNothing) {
    // Any update of ODesc makes the trigger insert an endless count into spill.
    db_.execScript(R"sql(
        CREATE TABLE spill (n INTEGER);
        CREATE TRIGGER spilling AFTER UPDATE OF ODesc ON o BEGIN
            INSERT INTO spill SELECT n FROM (
                WITH RECURSIVE counting(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM counting)
                SELECT n FROM counting);
        END;
    )sql");
    // A recursive count with no LIMIT, which never ends on its own.
    const std::string endless =
        "WITH RECURSIVE counting(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM counting) ";
    const struct {
        const char* what;
        std::string sql;
    } cases[] = {
        {"a query", endless + "SELECT count(*) FROM counting"},
        {"an insert", "INSERT INTO spill " + endless + "SELECT n FROM counting"},
        {"a trigger", "UPDATE o SET ODesc = 'oil lamp' WHERE ONum = 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        {
            // A command's work, which the failure undoes with the statement's.
            Transaction command(db_);
            db_.run("UPDATE o SET OWeight = 9 WHERE ONum = 1");
            try {
                db_.run(c.sql);
                ADD_FAILURE() << "not stopped";
            } catch (const DatabaseError& error) {
                // The error text is StatementStoppedText followed by the SQL in square brackets.
                EXPECT_EQ(std::string(error.what()),
                          std::string(StatementStoppedText) + " [" + c.sql + "]");
            }
        }
        // Checked after each case: spill stays empty, the key's weight is back to 1 and the lamp
        // keeps its name.
        EXPECT_EQ(numberOf(db_, "SELECT count(*) FROM spill"), 0);
        EXPECT_EQ(numberOf(db_, "SELECT OWeight FROM o WHERE ONum = 1"), 1);
        EXPECT_EQ(lampName(db_), "lamp");
    }
}

TEST_F(DatasetTest, OpeningSomethingThatIsNotADatabaseFails) {
    db_.close();
    fs::path text = dir_ / "notes.txt";
    {
        std::FILE* f = std::fopen(text.c_str(), "w");
        std::fputs("this is not a database, just a plain text file of some length\n", f);
        std::fclose(f);
    }
    Database other;
    // Open without CreateIfMissing refuses both a file that is not a database and one that does
    // not exist, and creates neither.
    EXPECT_THROW(other.open(text), DatabaseError);
    EXPECT_THROW(other.open(dir_ / "missing.db"), DatabaseError);
    EXPECT_FALSE(fs::exists(dir_ / "missing.db"));
    // db_ is opened again for TearDown.
    db_.open(file_);
}

} // namespace
} // namespace vesk
