// The item-name table kw: rebuilding it and rewriting one row.
#include "OpenGameTest.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace vesk {
namespace {

struct NameRow {
    std::string name;
    int length;
    int number;
    int kind;
    int message;
    bool article;
    bool operator==(const NameRow&) const = default;
};

std::ostream& operator<<(std::ostream& out, const NameRow& row) {
    return out << "{" << row.name << ", " << row.length << ", " << row.number << ", " << row.kind
               << ", " << row.message << ", " << row.article << "}";
}

class ItemNamesTest : public OpenGameTest {
protected:
    void SetUp() override {
        OpenGameTest::SetUp();
        dm.CreateItemNamesTable();
    }

    // Every kw row, in the order of kwIndex.
    std::vector<NameRow> nameRows() {
        std::vector<NameRow> rows;
        Table& kw = dm.tblItemNames;
        for (kw.first(); !kw.eof(); kw.next())
            rows.push_back({kw.field("ItemName").asString(), kw.field("ItemNameLength").asInt(),
                            kw.field("ItemNumber").asInt(), kw.field("ItemType").asInt(),
                            kw.field("BaseMessageNumber").asInt(), kw.field("Article").asBool()});
        return rows;
    }
};

TEST_F(ItemNamesTest, RebuildWritesOneTrimmedRowPerNamedItem) {
    dm.RebuildItemNames();
    // Shortest names first; names of equal length in the order they were written: by kind,
    // then number. The window stands in two rooms and has one row; the coin and the player have
    // no list message, so no name and no row. "  Zoë " is trimmed and counts 3 characters.
    const std::vector<NameRow> expected = {
        {"Zoë", 3, 2, 3, 50, false},        {"rope", 4, 6, 1, 23, false},
        {"apple", 5, 4, 1, 30, true},       {"ghost", 5, 3, 3, 51, true},
        {"window", 6, 2, 2, 41, true},      {"small key", 9, 2, 1, 21, true},
        {"oak chest", 9, 3, 1, 22, true},   {"brass lamp", 10, 1, 1, 20, true},
        {"stone well", 10, 1, 2, 40, true},
    };
    EXPECT_EQ(nameRows(), expected);

    // Rebuilding empties the table first.
    dm.RebuildItemNames();
    EXPECT_EQ(nameRows(), expected);
}

TEST_F(ItemNamesTest, RebuildUsesTheGivenNamer) {
    std::vector<std::pair<int, int>> asked;
    dm.RebuildItemNames([&](ItemRef item) {
        asked.emplace_back(item.number, item.kind);
        return item.kind == 3 ? "\t person " + std::to_string(item.number) + "\r\n" : std::string();
    });
    // Every item is asked once, by kind and number; the scenery item in two rooms once.
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{1, 1},
                                                       {2, 1},
                                                       {3, 1},
                                                       {4, 1},
                                                       {5, 1},
                                                       {6, 1},
                                                       {1, 2},
                                                       {2, 2},
                                                       {1, 3},
                                                       {2, 3},
                                                       {3, 3}}));
    EXPECT_EQ(nameRows(), (std::vector<NameRow>{{"person 1", 8, 1, 3, 0, false},
                                                {"person 2", 8, 2, 3, 50, false},
                                                {"person 3", 8, 3, 3, 51, true}}));
}

TEST_F(ItemNamesTest, ItemsWithoutNamesLeaveTheTableEmpty) {
    dm.RebuildItemNames();
    dm.RebuildItemNames([](ItemRef) { return std::string("   "); });
    EXPECT_TRUE(dm.tblItemNames.isEmpty());
}

TEST_F(ItemNamesTest, AFailedRebuildKeepsTheOldNames) {
    dm.RebuildItemNames();
    EXPECT_THROW(dm.RebuildItemNames([](ItemRef item) -> std::string {
        if (item.kind == 2)
            throw std::runtime_error("no name");
        return "item " + std::to_string(item.number);
    }),
                 std::runtime_error);
    dm.tblItemNames.open();
    EXPECT_EQ(dm.tblItemNames.recordCount(), 9);
    EXPECT_FALSE(dm.SkeletonDB.inTransaction());
}

TEST_F(ItemNamesTest, UpdateRewritesAnExistingRowOnly) {
    dm.RebuildItemNames();
    dm.UpdateItemName({4, 1}, [](ItemRef) { return std::string(" apple (bitten) "); });
    ASSERT_TRUE(dm.tblItemNames.locate("ItemType;ItemNumber", {1, 4}));
    EXPECT_EQ(dm.tblItemNames.field("ItemName"), Value("apple (bitten)"));
    EXPECT_EQ(dm.tblItemNames.field("ItemNameLength"), Value(14));
    EXPECT_EQ(dm.tblItemNames.field("BaseMessageNumber"), Value(30));

    // The coin has no row: updating it adds none, and its namer is not asked.
    bool asked = false;
    dm.UpdateItemName({5, 1}, [&](ItemRef) {
        asked = true;
        return std::string("coin");
    });
    EXPECT_FALSE(asked);
    EXPECT_EQ(dm.tblItemNames.recordCount(), 9);

    // Without a namer the plain name is written again.
    dm.UpdateItemName({4, 1});
    ASSERT_TRUE(dm.tblItemNames.locate("ItemType;ItemNumber", {1, 4}));
    EXPECT_EQ(dm.tblItemNames.field("ItemName"), Value("apple"));
}

TEST_F(ItemNamesTest, PlainNamesComeFromListMessages) {
    EXPECT_EQ(dm.PlainItemName({1, 1}), "brass lamp");
    EXPECT_EQ(dm.PlainItemName({2, 2}), "window");
    EXPECT_EQ(dm.PlainItemName({2, 3}), "  Zoë ");
    EXPECT_EQ(dm.PlainItemName({3, 4}),
              "You stand in a small walled garden."); // a room: its description
    EXPECT_EQ(dm.PlainItemName({5, 1}), "");          // no list message
    EXPECT_EQ(dm.PlainItemName({99, 1}), "");         // no such object
    EXPECT_EQ(dm.PlainItemName({1, 7}), "");          // no such kind
}

} // namespace
} // namespace vesk
