// Opening the game database: the row upgrades, the item names, and files that cannot be used.
#include "GameDatabaseTest.h"
#include "RowTexts.h"
#include "ScratchFolder.h"
#include "dataset/Database.h"
#include "dataset/DatabaseError.h"
#include "dataset/Statement.h"
#include "gamedb/FixedQueries.h"
#include "gamedb/GameSchema.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <sqlite3.h>
#include <sstream>
#include <stdexcept>

namespace vesk {
namespace {

namespace fs = std::filesystem;

// Every row of the 22 tables of the game (kw not included), one text per row
// ("table|value|value|..."), sorted.
std::vector<std::string> gameRows(Database& db) {
    std::vector<std::string> tables;
    for (const TableDefinition& table : GameTableDefinitions())
        tables.push_back(table.name);
    std::vector<std::string> rows = fixture::RowTexts(db, tables);
    std::sort(rows.begin(), rows.end());
    return rows;
}

std::vector<std::string> gameRowsOfFile(const fs::path& file) {
    Database db;
    db.open(file);
    return gameRows(db);
}

// The rows of `from` that `to` lacks.
std::vector<std::string> rowsMissingIn(const std::vector<std::string>& to,
                                       const std::vector<std::string>& from) {
    std::vector<std::string> missing;
    std::set_difference(from.begin(), from.end(), to.begin(), to.end(),
                        std::back_inserter(missing));
    return missing;
}

std::vector<std::string> sorted(std::vector<std::string> rows) {
    std::sort(rows.begin(), rows.end());
    return rows;
}

std::string fileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The kw rows as "name|length|number|kind|message|article", in the order of kwIndex.
std::vector<std::string> itemNameRows(TSKELDM& dm) {
    std::vector<std::string> rows;
    Statement& select = dm.SkeletonDB.statement(
        "SELECT ItemName, ItemNameLength, ItemNumber, ItemType, BaseMessageNumber, Article "
        "FROM kw ORDER BY ItemNameLength, rowid");
    while (select.step()) {
        std::string row;
        for (int c = 0; c < select.columnCount(); ++c)
            row += (c ? "|" : "") + select.column(c).asString();
        rows.push_back(row);
    }
    select.reset();
    return rows;
}

class OlderGameTest : public GameDatabaseTest {
protected:
    OlderGameTest() : GameDatabaseTest({"cottage.sql", "older-game.sql"}) {}
};

TEST_F(OlderGameTest, OpeningAddsAndRenamesExactlyTheListedRows) {
    const std::vector<std::string> before = gameRowsOfFile(game.databaseFile());

    gameDatabase.OpenGameDatabase();
    ASSERT_TRUE(state.DatabaseOK);
    const std::vector<std::string> after = gameRows(dm.SkeletonDB);

    // Columns of ve: verbID, Verb, parentVerb, Conjunct, the unread flag, typable, DefaultVerb.
    EXPECT_EQ(rowsMissingIn(after, before),
              sorted({
                  "ve|54|'Shove'|0|'With'|1|1|0",
                  "ve|55|'Tug'|0|'With'|1|1|0",
                  "ve|63|'Open'|0|'Null'|1|1|0",
                  "ve|64|'Close'|0|'Null'|1|1|0",
                  "ve|65|'Light'|0|'Null'|1|1|0",
                  "ve|66|'Eat'|0|'Using'|1|1|0",
                  "ve|67|'Drink'|0|'Using'|1|1|0",
                  "st|0|'MS Sans Serif'|'clWhite'|'clBlack'|'clBlue'|'clMaroon'|0",
                  "a|0|4|3|0|'Searched'",
              }));
    EXPECT_EQ(rowsMissingIn(before, after),
              sorted({
                  // Added; Wait gets "With" from the last step.
                  "ve|42|'Wait'|0|'With'|0|1|0",
                  "ve|68|'Place'|0|'On'|0|1|0",
                  "ve|69|'Put'|68|'On'|0|1|0",
                  "ve|70|'Press'|54|'With'|0|1|0",
                  // Renamed.
                  "ve|54|'Push'|0|'With'|1|1|0",
                  "ve|55|'Pull'|0|'With'|1|1|0",
                  // The six verbs' conjunction.
                  "ve|63|'Open'|0|'With'|1|1|0",
                  "ve|64|'Close'|0|'With'|1|1|0",
                  "ve|65|'Light'|0|'With'|1|1|0",
                  "ve|66|'Eat'|0|'With'|1|1|0",
                  "ve|67|'Drink'|0|'With'|1|1|0",
                  "gv|-98|0|''",
                  "gv|-99|0|''",
                  "st|0|'Arial'|'clWhite'|'clBlack'|'clBlue'|'clMaroon'|0",
                  "a|0|4|3|0|'Visited'",
              }));
    // The changes are in the file.
    dm.Disconnect();
    EXPECT_EQ(gameRowsOfFile(game.databaseFile()), after);
}

// A game or saved position made before an index that every turn uses gets it when it is opened,
// and the rows are found through it rather than by reading the whole table: the active-task
// rows of v, an item's own row of kw (as its echo and renaming locate it) and the members of a
// class (as a class loop reads them).
TEST_F(OlderGameTest, OpeningAddsTheIndexesThatTurnsUse) {
    const struct {
        const char* what;
        const char* index;
        std::string search;
    } cases[] = {
        {"the active-task rows", "vVerbIndex", sql::Tasks},
        {"an item's name", "kwItemIndex",
         "SELECT * FROM kw WHERE ItemType IS ?1 AND ItemNumber IS ?2 "
         "ORDER BY ItemNameLength, rowid LIMIT 1"},
        {"the members of a class", "iClassIndex",
         "SELECT * FROM i WHERE ClNum = ?1 AND IType = ?2 ORDER BY INum, IType, rowid"},
    };
    // A first opening makes kw as an older version left it in a saved position.
    gameDatabase.OpenGameDatabase();
    ASSERT_TRUE(state.DatabaseOK);
    dm.Disconnect();
    {
        Database db;
        db.open(game.databaseFile());
        for (const auto& c : cases)
            db.execScript(std::string("DROP INDEX ") + c.index);
    }
    gameDatabase.OpenGameDatabase();
    ASSERT_TRUE(state.DatabaseOK);
    for (const auto& c : cases) {
        Statement& plan = dm.SkeletonDB.statement("EXPLAIN QUERY PLAN " + c.search);
        std::string steps;
        while (plan.step())
            steps += plan.column(3).asString() + "\n";
        plan.reset();
        EXPECT_NE(steps.find(std::string("INDEX ") + c.index), std::string::npos) << c.what << ":\n"
                                                                                  << steps;
    }
}

TEST_F(OlderGameTest, ASecondOpeningRebuildsTheItemNamesAndChangesNothingElse) {
    gameDatabase.OpenGameDatabase();
    ASSERT_TRUE(state.DatabaseOK);
    const std::vector<std::string> rows = gameRows(dm.SkeletonDB);
    const std::vector<std::string> names = itemNameRows(dm);
    ASSERT_EQ(names.size(), 9u);
    dm.SkeletonDB.run("UPDATE kw SET ItemName = 'junk' WHERE ItemNumber = 1");
    dm.SkeletonDB.run("DELETE FROM kw WHERE ItemType = 3");

    gameDatabase.OpenGameDatabase();
    EXPECT_TRUE(state.DatabaseOK);
    EXPECT_EQ(gameRows(dm.SkeletonDB), rows);
    EXPECT_EQ(itemNameRows(dm), names);
}

TEST_F(GameDatabaseTest, OpeningCreatesTheItemNamesWithTheDataModulesNamer) {
    dm.Namer = [](ItemRef item) {
        return item.kind == 3
                   ? ""
                   : " item " + std::to_string(item.kind) + "." + std::to_string(item.number);
    };
    gameDatabase.OpenGameDatabase();
    ASSERT_TRUE(state.DatabaseOK);
    EXPECT_TRUE(dm.tblItemNames.active());
    // Objects 1 to 6 and scenery 1 and 2; people get no name from this namer.
    EXPECT_EQ(itemNameRows(dm), (std::vector<std::string>{
                                    "item 1.1|8|1|1|20|1",
                                    "item 1.2|8|2|1|21|1",
                                    "item 1.3|8|3|1|22|1",
                                    "item 1.4|8|4|1|30|1",
                                    "item 1.5|8|5|1|0|0",
                                    "item 1.6|8|6|1|23|0",
                                    "item 2.1|8|1|2|40|1",
                                    "item 2.2|8|2|2|41|1",
                                }));
    EXPECT_TRUE(windows.calls.empty());
}

// Only the exact texts are replaced, and rows that are there stay as they are.
TEST(OpenGameDatabase, UpgradesOnlyExactMatchesAndKeepsExistingRows) {
    struct Case {
        const char* change;   // applied to the cottage before opening
        const char* question; // one value after opening
        const char* expected;
    };
    const Case cases[] = {
        {"UPDATE st SET Font = 'Ms Sans Serif' WHERE StyleNum = 0",
         "SELECT Font FROM st WHERE StyleNum = 0", "Ms Sans Serif"},
        {"UPDATE st SET Font = 'MS Sans Serif ' WHERE StyleNum = 0",
         "SELECT Font FROM st WHERE StyleNum = 0", "MS Sans Serif "},
        {"UPDATE st SET Font = 'MS Sans Serif' WHERE StyleNum = 1",
         "SELECT Font FROM st WHERE StyleNum = 1", "MS Sans Serif"},
        {"UPDATE a SET ADesc = 'searched' WHERE ANum = 0 AND AClass = 4 AND AType = 3 AND AValue = "
         "0",
         "SELECT ADesc FROM a WHERE ANum = 0 AND AClass = 4 AND AType = 3 AND AValue = 0",
         "searched"},
        {"UPDATE a SET ADesc = 'Searched' WHERE ANum = 0 AND AClass = 4 AND AType = 3 AND AValue = "
         "1",
         "SELECT ADesc FROM a WHERE ANum = 0 AND AClass = 4 AND AType = 3 AND AValue = 1",
         "Searched"},
        {"UPDATE ve SET Verb = 'Set', parentVerb = 0, Conjunct = 'Upon', typable = 0 "
         "WHERE verbID = 69",
         "SELECT Verb || '/' || parentVerb || '/' || Conjunct || '/' || typable FROM ve "
         "WHERE verbID = 69",
         "Set/0/Upon/0"},
        {"UPDATE ve SET Verb = 'Idle', typable = 0 WHERE verbID = 42",
         "SELECT Verb || '/' || Conjunct || '/' || typable FROM ve WHERE verbID = 42",
         "Idle/With/0"},
        {"UPDATE gv SET GVVal = 1, GVDesc = 'on' WHERE GVNum = -98",
         "SELECT GVVal || '/' || GVDesc FROM gv WHERE GVNum = -98", "1/on"},
        {"DELETE FROM st WHERE StyleNum = 0", "SELECT count(*) FROM st", "1"},
        {"DELETE FROM ve WHERE verbID IN (54, 55)",
         "SELECT count(*) FROM ve WHERE verbID IN (54, 55)", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        fixture::FixtureGame game;
        RunOnGameFile(game.databaseFile(), c.change);
        TSKELDM dm;
        StoreState state;
        fixture::RecordingStoreWindows windows;
        state.AppDir = game.folder();
        dm.DatabaseFile = game.databaseFile();
        GameDatabase(dm, state, windows).OpenGameDatabase();
        ASSERT_TRUE(state.DatabaseOK);
        Statement& question = dm.SkeletonDB.statement(c.question);
        ASSERT_TRUE(question.step());
        EXPECT_EQ(question.column(0).asString(), c.expected);
        question.reset();
    }
}

TEST_F(OlderGameTest, AFailingUpgradeChangesNoRow) {
    // The default style's font cannot be changed: a third style has the new font already on
    // the same background, and an index allows each font once on each background (style 1
    // keeps the old font on another). The upgrade fails there, after the
    // verb words were added.
    RunOnGameFile(
        game.databaseFile(),
        "INSERT INTO st VALUES (2, 'Arial', 'clWhite', 'clBlack', 'clBlue', 'clMaroon', 0);"
        "CREATE UNIQUE INDEX one_look ON st (Font, backgroundColour)");
    const std::vector<std::string> before = gameRowsOfFile(game.databaseFile());
    EXPECT_NO_THROW(gameDatabase.OpenGameDatabase());
    EXPECT_FALSE(state.DatabaseOK);
    EXPECT_EQ(gameRows(dm.SkeletonDB), before);
    dm.Disconnect();
    EXPECT_EQ(gameRowsOfFile(game.databaseFile()), before);
}

TEST_F(GameDatabaseTest, AFailingItemNameRebuildKeepsTheOldNames) {
    gameDatabase.OpenGameDatabase();
    ASSERT_TRUE(state.DatabaseOK);
    const std::vector<std::string> names = itemNameRows(dm);

    int named = 0;
    dm.Namer = [&named](ItemRef) -> std::string {
        if (++named == 3)
            throw std::runtime_error("no name");
        return "thing";
    };
    EXPECT_NO_THROW(gameDatabase.OpenGameDatabase());
    EXPECT_FALSE(state.DatabaseOK);
    EXPECT_EQ(itemNameRows(dm), names);
}

// Adds a sound of `bytes` zero bytes to the game, through a connection that writes values of
// any size.
void WriteSoundOfSize(const fs::path& file, int bytes) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* insert = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT INTO so VALUES (9, 'silence', zeroblob(?1))", -1,
                                 &insert, nullptr),
              SQLITE_OK);
    sqlite3_bind_int(insert, 1, bytes);
    EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE);
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

// The text of a script of tests/fixtures.
std::string fixtureScript(const std::string& name) {
    return test::readFile(fixture::FixturePath(name));
}

TEST(OpenGameDatabase, AFileThatIsNoUsableGameLeavesDatabaseOKFalse) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& file)> change;
        bool usable;
    };
    const Case cases[] = {
        {"a text file",
         [](const fs::path& file) { std::ofstream(file, std::ios::trunc) << "Not a game.\n"; },
         false},
        {"a missing file", [](const fs::path& file) { fs::remove(file); }, false},
        {"an empty file", [](const fs::path& file) { std::ofstream(file, std::ios::trunc); },
         false},
        {"no table x", [](const fs::path& file) { RunOnGameFile(file, "DROP TABLE x"); }, false},
        {"a view in place of table x",
         [](const fs::path& file) {
             RunOnGameFile(file,
                           "ALTER TABLE x RENAME TO paths; CREATE VIEW x AS SELECT * FROM paths");
         },
         false},
        {"no column ORm in o",
         [](const fs::path& file) {
             RunOnGameFile(file, "DROP INDEX oRoomIndex; ALTER TABLE o DROP COLUMN ORm");
         },
         false},
        {"the verb words' first two columns swapped",
         [](const fs::path& file) {
             RunOnGameFile(file, "ALTER TABLE ve RENAME TO old_ve;"
                                 "CREATE TABLE ve (Verb TEXT, verbID INTEGER, parentVerb INTEGER,"
                                 " Conjunct TEXT, VShown INTEGER, typable INTEGER,"
                                 " DefaultVerb INTEGER);"
                                 "INSERT INTO ve SELECT Verb, verbID, parentVerb, Conjunct, VShown,"
                                 " typable, DefaultVerb FROM old_ve;"
                                 "DROP TABLE old_ve");
         },
         false},
        {"a table kw without ItemNameLength",
         [](const fs::path& file) {
             RunOnGameFile(file, "CREATE TABLE kw (ItemName TEXT, ItemNumber INTEGER, ItemType "
                                 "INTEGER, BaseMessageNumber INTEGER, Article INTEGER)");
         },
         false},
        {"a damaged page",
         [](const fs::path& file) {
             int page = 0, pageSize = 0;
             {
                 Database db;
                 db.open(file);
                 Statement& root =
                     db.statement("SELECT rootpage FROM sqlite_schema WHERE name = 'rMapIndex'");
                 ASSERT_TRUE(root.step());
                 page = root.column(0).asInt();
                 root.reset();
                 Statement& size = db.statement("PRAGMA page_size");
                 ASSERT_TRUE(size.step());
                 pageSize = size.column(0).asInt();
                 size.reset();
             }
             ASSERT_GT(page, 1);
             // An invalid page type in the header of the map index's root page, which opening does
             // not read.
             std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
             bytes.seekp(static_cast<std::streamoff>(page - 1) * pageSize);
             bytes.put('\0');
         },
         false},
        // A game database holds tables and indexes only.
        {"a trigger without end",
         [](const fs::path& file) { RunOnGameFile(file, fixtureScript("endless-trigger.sql")); },
         false},
        {"a trigger that refuses the verb words opening adds",
         [](const fs::path& file) {
             RunOnGameFile(file,
                           fixtureScript("older-game.sql") + fixtureScript("aborting-trigger.sql"));
         },
         false},
        {"a view standing in for table kw",
         [](const fs::path& file) { RunOnGameFile(file, fixtureScript("view-for-table.sql")); },
         false},
        {"a view beside the tables",
         [](const fs::path& file) {
             RunOnGameFile(file, "CREATE VIEW lit_rooms AS SELECT * FROM r WHERE RStatus = 0");
         },
         false},
        // A game database holds no expression the player would evaluate as it changes rows.
        {"an index on an expression",
         [](const fs::path& file) { RunOnGameFile(file, fixtureScript("expression-index.sql")); },
         false},
        {"a partial index",
         [](const fs::path& file) {
             RunOnGameFile(file, "CREATE INDEX oCarried ON o (ONum) WHERE ORm = 1");
         },
         false},
        {"a generated column",
         [](const fs::path& file) {
             RunOnGameFile(file, "ALTER TABLE o ADD COLUMN OHeavy INTEGER AS (OWeight > 5)");
         },
         false},
        {"a stored generated column",
         [](const fs::path& file) {
             RunOnGameFile(file, "CREATE TABLE notes (n INTEGER,"
                                 " twice INTEGER GENERATED ALWAYS AS (n * 2) STORED)");
         },
         false},
        {"a CHECK constraint",
         [](const fs::path& file) {
             RunOnGameFile(file,
                           "CREATE TABLE notes (n INTEGER, CONSTRAINT positive CHECK (n > 0))");
         },
         false},
        {"a column default that is an expression",
         [](const fs::path& file) {
             RunOnGameFile(file, "CREATE TABLE notes (n TEXT DEFAULT (printf('%.*c', 300, 'x')))");
         },
         false},
        {"a column default that begins with a text and goes on as an expression",
         [](const fs::path& file) {
             RunOnGameFile(file,
                           "CREATE TABLE notes (n TEXT DEFAULT ('x' || printf('%.*c', 300, 'x')))");
         },
         false},
        {"literal defaults, and a CHECK that is a name or a text",
         [](const fs::path& file) {
             RunOnGameFile(file, "CREATE TABLE notes ([no check] TEXT DEFAULT 'CHECK (1)',"
                                 " \"check\" INTEGER DEFAULT -1.5e3, n BLOB DEFAULT X'00',"
                                 " t TEXT DEFAULT CURRENT_TIMESTAMP, u DEFAULT NULL,"
                                 " v INTEGER DEFAULT (0x1F)) -- CHECK (n)");
         },
         true},
        // The dataset layer finds rows by their rowid; a column of that name would stand for it.
        {"a column named oid in o",
         [](const fs::path& file) { RunOnGameFile(file, fixtureScript("rowid-column.sql")); },
         false},
        {"a column named _ROWID_ in a table of the game's own",
         [](const fs::path& file) { RunOnGameFile(file, "CREATE TABLE notes (_ROWID_ INTEGER)"); },
         false},
        // The largest picture or sound a game may hold: 64 MiB.
        {"a sound larger than 64 MiB",
         [](const fs::path& file) { WriteSoundOfSize(file, LargestValueBytes + 1); }, false},
        {"a sound of 64 MiB",
         [](const fs::path& file) { WriteSoundOfSize(file, LargestValueBytes); }, true},
        // Columns the player never reads may carry other names; further columns do no harm.
        {"the unread column of m renamed",
         [](const fs::path& file) {
             RunOnGameFile(file, "ALTER TABLE m RENAME COLUMN MsgNote TO Remark");
         },
         true},
        {"a further column in o and in ve",
         [](const fs::path& file) {
             RunOnGameFile(file, "ALTER TABLE o ADD COLUMN OColour TEXT;"
                                 "ALTER TABLE ve ADD COLUMN Note TEXT");
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fixture::FixtureGame game;
        const fs::path file = game.databaseFile();
        c.change(file);
        const bool existed = fs::exists(file);
        const std::string bytes = existed ? fileBytes(file) : "";
        // An empty file holds nothing to lose: the database engine may give it a header.
        const bool keepsBytes = existed && !bytes.empty();

        TSKELDM dm;
        StoreState state;
        fixture::RecordingStoreWindows windows;
        state.AppDir = game.folder();
        dm.DatabaseFile = file;
        EXPECT_NO_THROW(GameDatabase(dm, state, windows).OpenGameDatabase());
        EXPECT_EQ(state.DatabaseOK, c.usable);
        EXPECT_TRUE(windows.calls.empty());
        if (!c.usable) {
            // The file is left as it was.
            dm.Disconnect();
            ASSERT_EQ(fs::exists(file), existed);
            if (keepsBytes) {
                EXPECT_EQ(fileBytes(file), bytes);
            }
        }
    }
}

// A file that passed the check elsewhere and was moved into place is opened once without the
// check, as long as it is that very file unchanged; another file in its place, or the file
// changed since, is checked. A view, which the check refuses and the rest of opening does not
// mind, shows whether the check ran.
TEST_F(GameDatabaseTest, OnlyTheVeryFileCheckedIsOpenedWithoutTheCheckAgain) {
    const fs::path file = dm.DatabaseFile;
    RunOnGameFile(file, "CREATE VIEW lit_rooms AS SELECT * FROM r");
    struct Case {
        const char* what;
        std::function<void()> afterTheCheck;
        bool opens;
    };
    const std::vector<Case> cases{
        {"the file as it was checked", [] {}, true},
        {"the file changed since",
         [&] { RunOnGameFile(file, "UPDATE c SET CText = 'x' WHERE CNum = 1 AND CType = 99"); },
         false},
        {"another file in its place",
         [&] {
             fs::copy_file(file, file.string() + ".copy");
             fs::rename(file.string() + ".copy", file);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gameDatabase.FileChecked(file);
        c.afterTheCheck();
        gameDatabase.OpenGameDatabase();
        EXPECT_EQ(state.DatabaseOK, c.opens);
        dm.Disconnect();
    }
    // Each opening forgets the file checked.
    gameDatabase.FileChecked(file);
    gameDatabase.OpenGameDatabase();
    dm.Disconnect();
    gameDatabase.OpenGameDatabase();
    EXPECT_FALSE(state.DatabaseOK);
    dm.Disconnect();
}

} // namespace
} // namespace vesk
