// The game schema: column orders that rows are appended by, the key indexes and table kw.
#include "gamedb/GameSchema.h"

#include "OpenGameTest.h"
#include "dataset/DatabaseError.h"

#include <string>
#include <vector>

namespace vesk {
namespace {

// Collects the field names by position, from 0 up to fieldCount() - 1, so a comparison checks the
// order of the columns as well as their names.
std::vector<std::string> columnsOf(Table& table) {
    std::vector<std::string> names;
    for (int i = 0; i < table.fieldCount(); ++i)
        names.push_back(table.fieldName(i));
    return names;
}

using GameSchemaTest = OpenGameTest;

// Each case compares a table's whole column list at once. On a failure the table's name is
// streamed after the expectation to show which case failed.
TEST_F(GameSchemaTest, TablesAppendedByPositionKeepTheirColumnOrder) {
    struct Case {
        Table* table;
        std::vector<std::string> columns;
    };
    const std::vector<Case> cases = {
        {&dm.tblComment, {"CNum", "CType", "CText"}},
        {&dm.tblGV, {"GVNum", "GVVal", "GVDesc"}},
        {&dm.tblVerbWords,
         {"verbID", "Verb", "parentVerb", "Conjunct", "VShown", "typable", "DefaultVerb"}},
        {&dm.tblScen,
         {"SNum", "SDesc", "SRm", "SListMsg", "SContainer", "SArticle", "SFlags", "SShown",
          "SDefaultVerb", "SWeight"}},
        {&dm.tblVerb, {"INum", "IType", "VerbNum", "ProgNum", "TargNum", "TargType"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(columnsOf(*c.table), c.columns) << c.table->tableName();
}

TEST_F(GameSchemaTest, MessageSwitchesStandAtPositionsFiveToFourteen) {
    // The count is asserted first so that fieldName(14) in the loop below stays in range.
    ASSERT_EQ(dm.tblMsg.fieldCount(), 15);
    EXPECT_EQ(dm.tblMsg.fieldName(0), "MsgNum");
    EXPECT_EQ(dm.tblMsg.fieldName(1), "MsgText");
    EXPECT_EQ(dm.tblMsg.fieldName(2), "ForcePara");
    EXPECT_EQ(dm.tblMsg.fieldName(3), "Truncate");
    // Position 4 is not checked. The loop maps i to position 5 + i, so i = 0 gives fieldName(5) ==
    // "switch0" and i = 9 gives fieldName(14) == "switch9".
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(dm.tblMsg.fieldName(5 + i), "switch" + std::to_string(i));
}

TEST_F(GameSchemaTest, ItemNamesTableIsCreatedExactly) {
    // kw must not exist before CreateItemNamesTable runs, so the checks below see only what that
    // call made.
    EXPECT_FALSE(dm.SkeletonDB.tableExists("kw"));
    dm.CreateItemNamesTable();
    ASSERT_TRUE(dm.SkeletonDB.tableExists("kw"));
    dm.tblItemNames.open();
    EXPECT_EQ(columnsOf(dm.tblItemNames),
              (std::vector<std::string>{"ItemName", "ItemNameLength", "ItemNumber", "ItemType",
                                        "BaseMessageNumber", "Article"}));

    // ItemName is required; the others are not.
    Statement& info =
        dm.SkeletonDB.statement("SELECT name, type, \"notnull\" FROM pragma_table_info('kw')");
    std::vector<std::string> declared;
    while (info.step())
        declared.push_back(info.column(0).asString() + " " + info.column(1).asString() + " " +
                           info.column(2).asString());
    // The statement comes back by reference from the database, so it is reset to be ready for its
    // next use.
    info.reset();
    EXPECT_EQ(declared.front(), "ItemName VARCHAR(50) 1");
    EXPECT_EQ(declared[1], "ItemNameLength INTEGER 0");

    // kwIndex: on ItemNameLength only, neither unique nor primary.
    Statement& index = dm.SkeletonDB.statement(
        "SELECT il.\"unique\", il.origin, ii.name FROM pragma_index_list('kw') AS il, "
        "pragma_index_info(il.name) AS ii WHERE il.name = 'kwIndex'");
    // The join yields one row per indexed column of kwIndex. Exactly one row means the index
    // covers one column. In SQLite, origin "c" marks an index made by CREATE INDEX rather than by
    // a UNIQUE or PRIMARY KEY constraint.
    ASSERT_TRUE(index.step());
    EXPECT_EQ(index.column(0).asInt(), 0);
    EXPECT_EQ(index.column(1).asString(), "c");
    EXPECT_EQ(index.column(2).asString(), "ItemNameLength");
    EXPECT_FALSE(index.step());
    index.reset();

    // Creating the table a second time throws rather than doing nothing.
    EXPECT_THROW(dm.CreateItemNamesTable(), DatabaseError);
}

TEST(GameSchema, KeyFieldsAreTheFieldsThePlayerSearchesBy) {
    EXPECT_EQ(KeyFields("v"),
              (std::vector<std::string>{"INum", "IType", "VerbNum", "TargNum", "TargType"}));
    EXPECT_EQ(KeyFields("s"), (std::vector<std::string>{"SNum", "SRm"}));
    EXPECT_EQ(KeyFields("c"), (std::vector<std::string>{"CNum", "CType"}));
    EXPECT_EQ(KeyFields("a"), (std::vector<std::string>{"ANum", "AClass", "AType", "AValue"}));
    EXPECT_EQ(KeyFields("kw"), (std::vector<std::string>{"ItemNameLength"}));
    // The lookup by table name ignores case. An unknown name throws, and 22 table definitions are
    // known.
    EXPECT_EQ(KeyFields("KW"), KeyFields("kw"));
    EXPECT_EQ(GameTableDefinitions().size(), 22u);
    EXPECT_THROW(KeyFields("nosuch"), DatabaseError);
}

} // namespace
} // namespace vesk
