// The inventory and environment lists, their sentences, and the listing of a room's contents.
#include "view/ItemLists.h"

#include "ViewTest.h"
#include "gamedb/ItemKind.h"
#include "world/ItemData.h"

namespace vesk {
namespace {

using ItemListsTest = ViewTest;

// Each case fills both lists and checks the full sentences. The href is box:kind:item. For
// example, the carried lamp, item 1 of kind 1, becomes "1:1:1", and the stone well, item 1 of kind
// 2 in the room, becomes "2:2:1". With definite articles names get "the". Without them the article
// follows the first letter, so "an Anvil" gets "an" while "Bellows" gets "a". An empty inventory
// reads "You are empty-handed." and an empty room gives an empty environment text.
TEST_F(ItemListsTest, SentencesListObjectsSceneryAndPeopleWithArticlesAndLinks) {
    const struct {
        const char* what;
        const char* change; // SQL run before the lists are built; empty for none
        int room;
        bool definite, firstPerson;
        const char* inventory;
        const char* environment;
    } cases[] = {
        {"the garden, four entries, definite articles", "", 3, true, false,
         "You are carrying the <a href=\"1:1:1\">brass lamp</a> and <a href=\"1:1:6\">rope</a>. ",
         "You can see the <a href=\"2:1:4\">apple (bitten)</a>, <a href=\"2:1:5\">[Object 5]</a>, "
         "the <a href=\"2:2:1\">stone well</a> and <a href=\"2:3:2\">Zoë</a>. "},
        {"the garden, articles by the first letter", "", 3, false, false,
         "You are carrying a <a href=\"1:1:1\">brass lamp</a> and <a href=\"1:1:6\">rope</a>. ",
         "You can see an <a href=\"2:1:4\">apple (bitten)</a>, <a href=\"2:1:5\">[Object 5]</a>, "
         "a <a href=\"2:2:1\">stone well</a> and <a href=\"2:3:2\">Zoë</a>. "},
        {"the hall, three entries, first person", "", 4, true, true,
         "I am carrying the <a href=\"1:1:1\">brass lamp</a> and <a href=\"1:1:6\">rope</a>. ",
         "I can see the <a href=\"2:1:3\">oak chest</a>, the <a href=\"2:2:2\">window</a> and the "
         "<a href=\"2:3:3\">ghost</a>. "},
        {"the attic, one entry", "", 6, true, false,
         "You are carrying the <a href=\"1:1:1\">brass lamp</a> and <a href=\"1:1:6\">rope</a>. ",
         "You can see the <a href=\"2:2:2\">window</a>. "},
        {"upper- and lower-case vowels", "", 31, false, false,
         "You are carrying a <a href=\"1:1:1\">brass lamp</a> and <a href=\"1:1:6\">rope</a>. ",
         "You can see a <a href=\"2:1:30\">Bellows</a>, <a href=\"2:1:31\">tongs</a>, an "
         "<a href=\"2:1:32\">anvil</a> and an <a href=\"2:1:33\">Anvil</a>. "},
        {"nothing carried, an empty room", "UPDATE o SET ORm = 2 WHERE ORm = 1", 7, true, false,
         "You are empty-handed.", ""},
        {"one thing carried, a player in the room is no entry",
         "UPDATE o SET ORm = 4 WHERE ONum = 6", 4, true, false,
         "You are carrying the <a href=\"1:1:1\">brass lamp</a>. ",
         "You can see the <a href=\"2:1:3\">oak chest</a>, <a href=\"2:1:6\">rope</a>, the "
         "<a href=\"2:2:2\">window</a> and the <a href=\"2:3:3\">ghost</a>. "},
    };
    for (const auto& c : cases) {
        Transaction undone(dm.SkeletonDB);
        // *c.change tests the first character, so an empty string runs no SQL.
        if (*c.change)
            dm.RunSQL(c.change);
        state.CurrentRoom = c.room;
        state.DefiniteArticles = c.definite;
        state.FirstPerson = c.firstPerson;
        // The "stale" values prove that both texts are rewritten, including to the empty string.
        state.InventoryText = state.EnvironmentText = "stale";
        // All six flags start raised. The expectation below, {0, 1, 4, 5}, shows that building the
        // two lists lowers flags 2 and 3 and leaves the rest.
        state.RefreshFlags = {true, true, true, true, true, true};
        BuildItemList(ctx, ItemListBox::Inventory);
        BuildItemList(ctx, ItemListBox::Environment);
        EXPECT_EQ(state.InventoryText, c.inventory) << c.what;
        EXPECT_EQ(state.EnvironmentText, c.environment) << c.what;
        EXPECT_EQ(raisedFlags(), (std::vector<int>{0, 1, 4, 5})) << c.what;
    }
}

// The rope, item 6, starts unseen. Listing the inventory keeps table order and marks the rope
// seen. Entries hold {item, kind}, but the box prints [kind:item], so the rope {6, 1} shows as
// "[1:6]".
TEST_F(ItemListsTest, TheInventoryBoxKeepsTableOrderAndRevealsWhatIsCarried) {
    ASSERT_FALSE(HasProperty(dm, {6, KindObject}, BitSeen));
    BuildItemList(ctx, ItemListBox::Inventory);
    const std::vector<ItemListEntry> carried{{"brass lamp", {1, 1}}, {"rope", {6, 1}}};
    EXPECT_EQ(state.InventoryItems, carried);
    EXPECT_EQ(windows.calls,
              (std::vector<std::string>{"SetItemList Inventory: brass lamp [1:1] | rope [1:6]"}));
    EXPECT_TRUE(HasProperty(dm, {6, KindObject}, BitSeen)) << "the rope is seen once listed";
}

// Names are upper-cased and compared byte by byte, and equal names keep table order. So "anvil"
// (32) stays ahead of "Anvil" (33), and "[Object 5]" sorts after "Zoë" because '[' follows 'Z' in
// ASCII.
TEST_F(ItemListsTest, TheEnvironmentBoxIsSortedByNameWithoutRegardToCase) {
    const struct {
        const char* what;
        int room;
        std::vector<ItemListEntry> sorted;
        const char* shown;
    } cases[] = {
        {"the workshop: case ignored, equal names in table order",
         31,
         {{"anvil", {32, 1}}, {"Anvil", {33, 1}}, {"Bellows", {30, 1}}, {"tongs", {31, 1}}},
         "SetItemList Environment: anvil [1:32] | Anvil [1:33] | Bellows [1:30] | tongs [1:31]"},
        {"the garden: trimmed names, upper-cased, compared byte by byte",
         3,
         {{"apple (bitten)", {4, 1}},
          {"stone well", {1, 2}},
          {"Zoë", {2, 3}},
          {"[Object 5]", {5, 1}}},
         "SetItemList Environment: apple (bitten) [1:4] | stone well [2:1] | Zoë [3:2] | "
         "[Object 5] [1:5]"},
        {"an empty room", 7, {}, "SetItemList Environment: "},
    };
    for (const auto& c : cases) {
        windows.calls.clear();
        state.CurrentRoom = c.room;
        BuildItemList(ctx, ItemListBox::Environment);
        EXPECT_EQ(state.EnvironmentItems, c.sorted) << c.what;
        // BuildItemList only fills EnvironmentItems. The box is sent later, by
        // RefillEnvironmentList.
        EXPECT_TRUE(windows.calls.empty()) << c.what << ": building leaves the box alone";
        RefillEnvironmentList(ctx);
        EXPECT_EQ(windows.calls, std::vector<std::string>{c.shown}) << c.what;
    }
}

// The seen bit is set when the environment box is refilled, not when the list is built.
TEST_F(ItemListsTest, RefillingTheEnvironmentBoxRevealsItsItems) {
    state.CurrentRoom = 4;
    BuildItemList(ctx, ItemListBox::Environment);
    EXPECT_FALSE(HasProperty(dm, {3, KindObject}, BitSeen)) << "building reveals nothing";
    RefillEnvironmentList(ctx);
    EXPECT_TRUE(HasProperty(dm, {3, KindObject}, BitSeen)) << "the chest is seen once shown";
}

// ListRoomItems returns only the item phrase. The html argument picks linked or plain names. Room
// 20 is read as the inside of the chest. Its small key links with box prefix 2 while the chest
// stands in the hall, and with prefix 1 once the chest is carried.
TEST_F(ItemListsTest, RoomContentsAreListedWithoutLeadingWordsOrClosingStop) {
    const struct {
        const char* what;
        const char* change;
        int room;
        bool html, definite;
        const char* text;
    } cases[] = {
        {"carried items link from the inventory", "", 1, true, true,
         "the <a href=\"1:1:1\">brass lamp</a> and <a href=\"1:1:6\">rope</a>"},
        {"plain names", "", 3, false, true,
         "the apple (bitten), [Object 5], the stone well and Zoë"},
        {"plain names, articles by first letter", "", 4, false, false,
         "an oak chest, a window and a ghost"},
        {"inside a chest standing in the hall", "", 20, true, true,
         "the <a href=\"2:1:2\">small key</a>"},
        {"inside a chest that is carried", "UPDATE o SET ORm = 1 WHERE ONum = 3", 20, true, true,
         "the <a href=\"1:1:2\">small key</a>"},
        {"an empty room", "", 7, true, true, ""},
    };
    for (const auto& c : cases) {
        Transaction undone(dm.SkeletonDB);
        if (*c.change)
            dm.RunSQL(c.change);
        state.DefiniteArticles = c.definite;
        EXPECT_EQ(ListRoomItems(ctx, c.room, c.html), c.text) << c.what;
    }
    // Checked after all cases: the flags still match the fixture's starting set, so listing raised
    // and lowered none.
    EXPECT_EQ(raisedFlags(), (std::vector<int>{0, 1, 2, 3, 4})) << "listing touches no flag";
    EXPECT_TRUE(windows.calls.empty());
}

} // namespace
} // namespace vesk
