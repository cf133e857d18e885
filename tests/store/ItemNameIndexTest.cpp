// The item names held in memory for the word search: every answer is the one the search of the
// table itself gives (the statement below, which the parser sent before there was an index),
// whatever names the table holds and however they change.
#include "gamedb/ItemNameIndex.h"

#include "ScratchFolder.h"
#include "dataset/Database.h"
#include "dataset/TableDefinition.h"
#include "dataset/TextCase.h"
#include "gamedb/GameSchema.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vesk {
namespace {

// Names with parts of words, case, Latin-1 letters in UTF-8 and as bare bytes, several words,
// doubled blanks, duplicates, pattern characters and a stray byte of UTF-8 in front.
const std::vector<std::string> Names = {"storm lantern",
                                        "brass lamp",
                                        "lamp",
                                        "LAMP",
                                        "lamp",
                                        "Élodie",
                                        "éLODIE",
                                        "caf\xE9",
                                        "naïve café",
                                        "big mug stand",
                                        "tin mug",
                                        "a  b",
                                        "oil can",
                                        "can of oil",
                                        "œuvre",
                                        "ÿ",
                                        "%_",
                                        "tab\tword",
                                        "x",
                                        "mug of mugs",
                                        "\x89rag"};

// Words as the parser hands them over, before upper-casing.
const std::vector<std::string> Words = {
    "lamp",  "LaMp", "la",        "amp",  "p",    "mug st", "lamp ", "",  "é",     "É",   "élodie",
    "LODIE", "caf",  "caf\xE9",   "\xE9", "\x89", "CAFÉ",   "ï",     "%", "_",     "oil", "of",
    "x",     "zzz",  "tab\tword", "\t",   "mugs", "ŸY",     "ÿ",     "œ", "ŒUVRE", "n c", " "};

// Each test gets a new database file in its own scratch folder. The file holds kw, filled with
// Names, and an unrelated table o that exists only so triggers on it can change kw from outside.
class ItemNameIndexTest : public ::testing::Test {
protected:
    void SetUp() override {
        db.open(folder / "game.db", Database::OpenMode::CreateIfMissing);
        // kw is created from the same definition the game schema uses, so its columns and kwIndex
        // match the game's.
        db.execScript(createTableSql(ItemNamesTableDefinition()));
        db.execScript("CREATE TABLE o (ONum INTEGER)");
        for (const std::string& name : Names)
            addName(name);
    }

    // ItemNameLength is characterCount(name), not the byte size. ItemNumber counts up from 1, and
    // ItemType cycles with it: numbers 1, 2 and 3 give types 2, 3 and 1. The last two columns are
    // 0.
    void addName(const std::string& name) {
        db.run("INSERT INTO kw VALUES (?1, ?2, ?3, ?4, 0, 0)",
               {Value(name), Value(static_cast<long long>(characterCount(name))), Value(++number),
                Value(number % 3 + 1)});
    }

    // The search of the table itself.
    std::vector<IndexedItemName> tableSearch(const std::string& upperWord, long long letters) {
        // This is the reference answer. It returns rows of at least the given length whose
        // upper-cased name contains the word, shortest first, and rows of equal length in rowid
        // order. The index must give the same rows in the same order.
        Statement& search =
            db.statement("SELECT ItemName, ItemNumber, ItemType FROM kw WHERE ItemNameLength >= "
                         ":letters AND instr(upper(ItemName), :word) > 0 "
                         "ORDER BY ItemNameLength, rowid");
        // The named parameters are bound again on every call because the same statement object is
        // reused.
        search.bind(":letters", Value(letters));
        search.bind(":word", Value(upperWord));
        std::vector<IndexedItemName> names;
        while (search.step()) {
            const std::string name = search.column(0).asString();
            // The expected entry pairs the stored name with its toUpperText form and the item as
            // (ItemNumber, ItemType).
            names.push_back({name, toUpperText(name),
                             ItemRef(static_cast<int>(search.columnInt64(1)),
                                     static_cast<int>(search.columnInt64(2)))});
        }
        // Resetting the statement ends the search so that it can run again and does not hold the
        // table.
        search.reset();
        return names;
    }

    // Every word, with no lower bound of length, the word's own length and two more.
    void expectTheTableSearch(const std::string& what) {
        for (const std::string& word : Words) {
            const std::string upper = toUpperText(word);
            // Each word is tried with four lower bounds: none, its own character count, 5 and 10.
            // For "mug st" these are 0, 6, 5 and 10.
            for (long long letters : {0LL, static_cast<long long>(characterCount(word)), 5LL, 10LL})
                EXPECT_EQ(index.NamesHolding(upper, letters), tableSearch(upper, letters))
                    << what << ": '" << word << "', at least " << letters;
        }
    }

    test::ScratchFolder folder;
    Database db;
    ItemNameIndex index{db};
    int number = 0;
};

TEST_F(ItemNameIndexTest, AnswersAsTheSearchOfTheTable) {
    expectTheTableSearch("the names as written");
    // The search found something at all: names by length, then in the order stored.
    const std::vector<IndexedItemName> lamps = index.NamesHolding("LAMP", 4);
    // The names holding LAMP with at least 4 characters are "lamp", "LAMP", "lamp" (length 4, in
    // rowid order) and "brass lamp" (length 10). "storm lantern" does not hold LAMP.
    ASSERT_EQ(lamps.size(), 4u);
    EXPECT_EQ(lamps[0].Name, "lamp");
    EXPECT_EQ(lamps[1].Name, "LAMP");
    EXPECT_EQ(lamps[3].Name, "brass lamp");
}

TEST_F(ItemNameIndexTest, FollowsEveryChangeOfTheTable) {
    // The changes run in order, each on the table the earlier ones left. After each one, every
    // word and bound is compared again.
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"a name added", [&] { addName("storm lamp"); }},
        {"a name renamed with its length",
         [&] {
             // Both the name and its length change here. The next change alters only the name.
             db.run("UPDATE kw SET ItemName = 'brass lantern', ItemNameLength = 13 "
                    "WHERE ItemName = 'brass lamp'");
         }},
        {"a name renamed, its length not",
         [&] { db.run("UPDATE kw SET ItemName = 'lamp oil' WHERE ItemName = 'oil can'"); }},
        {"a name removed", [&] { db.run("DELETE FROM kw WHERE ItemName = 'LAMP'"); }},
        {"a length emptied",
         [&] { db.run("UPDATE kw SET ItemNameLength = NULL WHERE ItemNumber = 3"); }},
        {"a row renumbered",
         [&] { db.run("UPDATE kw SET rowid = 1000 WHERE ItemName = 'tin mug'"); }},
        {"a change undone by a failing statement",
         [&] {
             // ItemName may not be NULL, so the row named 'x' makes the statement fail. SQLite
             // then undoes the whole statement, and the index must not keep the 'gone' names
             // written before the failure.
             EXPECT_ANY_THROW(db.run("UPDATE kw SET ItemName = CASE WHEN ItemName = 'x' THEN NULL "
                                     "ELSE 'gone' END"));
         }},
        {"a change rolled back",
         [&] {
             // Inside the transaction the index must already see the uncommitted rename. After the
             // rollback it must return to the earlier names.
             db.begin();
             db.run("UPDATE kw SET ItemName = 'pearl' WHERE ItemName = 'lamp'");
             expectTheTableSearch("inside the transaction");
             db.rollback();
         }},
        {"a trigger of another table renames",
         [&] {
             // The trigger changes kw while the statement that runs names only o.
             db.execScript("CREATE TRIGGER renaming AFTER INSERT ON o BEGIN UPDATE kw SET "
                           "ItemName = 'mug' WHERE ItemName = 'x'; END");
             db.run("INSERT INTO o VALUES (1)");
         }},
        {"every name removed at once, then others copied in whole",
         [&] {
             // The copy gets its own table name and index names because SQLite index names share
             // one namespace per database.
             TableDefinition copy = ItemNamesTableDefinition();
             copy.name = "kwcopy";
             for (IndexDefinition& copied : copy.indexes)
                 copied.name += "Copy";
             db.execScript(createTableSql(copy));
             db.run("INSERT INTO kwcopy SELECT * FROM kw");
             db.run("UPDATE kwcopy SET ItemName = 'copied ' || ItemName");
             // A DELETE with no WHERE removes every row of kw at once.
             db.run("DELETE FROM kw");
             expectTheTableSearch("every name removed");
             db.run("INSERT INTO kw SELECT * FROM kwcopy");
         }},
        {"names written again",
         [&] {
             // The names come back with new ItemNumbers, since number keeps counting from where
             // the earlier rows left it.
             db.run("DELETE FROM kw");
             for (const std::string& name : Names)
                 addName(name);
         }},
        {"a trigger of another table removes every name",
         [&] {
             db.execScript("CREATE TRIGGER emptying AFTER DELETE ON o BEGIN DELETE FROM kw; END");
             db.run("DELETE FROM o");
         }},
        {"names written while the database was closed",
         [&] {
             // The index's connection is closed while a second connection writes a row. After
             // reopening, the index must include that row.
             db.close();
             Database other;
             other.open(folder / "game.db");
             other.run("INSERT INTO kw VALUES ('lantern', 7, 1, 1, 0, 0)");
             other.close();
             db.open(folder / "game.db");
         }},
    };
    expectTheTableSearch("before the changes");
    for (const auto& c : changes) {
        c.change();
        expectTheTableSearch(c.what);
    }
}

} // namespace
} // namespace vesk
