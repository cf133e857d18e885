// The item list's tree and which of its commands each node enables.
#include "itemlist/ItemTree.h"

#include "ItemListTest.h"
#include "itemlist/ItemActions.h"

namespace vesk {
namespace {

using ItemTreeTest = ItemListTest;

// Most nodes are leaves without an icon, so those are the defaults.
ItemTreeNode node(const char* caption, TTreeData2 data, TItemTreeIcon icon = NoTreeIcon,
                  std::vector<ItemTreeNode> children = {}) {
    return {caption, data, icon, std::move(children)};
}

// Level nodes carry their level in the first field and 0 as their number, and they sort by name
// under Rooms. Rooms on a level with no header node become top-level nodes between Rooms and
// Objects. Captions, including markup, are kept as written.
TEST_F(ItemTreeTest, RoomsGoUnderTheirLevelsAndItemsUnderTheirKinds) {
    const std::vector<ItemTreeNode> expected{
        node("Rooms", {0, 0, 4}, RoomsIcon,
             {node("Attic floor", {2, 0, 5}, LevelsIcon, {node("Attic", {2, 6, 4})}),
              node("Ground floor", {1, 0, 5}, LevelsIcon,
                   {node("Garden", {1, 3, 4}), node("Hall", {1, 4, 4}), node("Porch", {1, 7, 4}),
                    node("Shed", {1, 5, 4})}),
              node("Whole map", {0, 0, 5}, LevelsIcon,
                   {node("Carried", {0, 1, 4}), node("Inside the chest", {0, 20, 4}),
                    node("Limbo", {0, 2, 4})})}),
        // Levels 4 (no header row) and 12 (beyond the ten) have no node.
        node("Boathouse", {4, 30, 4}),
        node("Far field", {12, 31, 4}),
        node("Objects", {0, 0, 1}, ObjectsIcon,
             {node("<b>bold</b> & <img src=\"x.png\">", {0, 13, 1}), node("apple", {0, 4, 1}),
              node("brass lamp", {0, 1, 1}), node("coin", {0, 5, 1}),
              node("lost glove", {0, 11, 1}), node("music box", {0, 12, 1}),
              node("oak chest", {0, 3, 1}), node("rope", {0, 6, 1}), node("small key", {0, 2, 1})}),
        node("Scenery", {0, 0, 2}, SceneryIcon,
             {node("cobweb", {0, 4, 2}), node("mist", {0, 5, 2}), node("stone well", {0, 1, 2}),
              node("window", {0, 2, 2})}),
        node("People", {0, 0, 3}, PeopleIcon,
             {node("gardener", {0, 2, 3}), node("ghost", {0, 3, 3}), node("hermit", {0, 4, 3}),
              node("player", {0, 1, 3})}),
    };
    EXPECT_EQ(BuildItemTree(state), expected);
}

// With every list empty, the four group nodes still appear, with no children.
TEST_F(ItemTreeTest, EmptyListsGiveTheFourGroupsAlone) {
    const std::vector<ItemTreeNode> expected{
        node("Rooms", {0, 0, 4}, RoomsIcon), node("Objects", {0, 0, 1}, ObjectsIcon),
        node("Scenery", {0, 0, 2}, SceneryIcon), node("People", {0, 0, 3}, PeopleIcon)};
    EXPECT_EQ(BuildItemTree(SharedState{}), expected);
}

// Both headers claim level 1. Hall ends up under Lower, the later one, and Upper is left empty.
// Pit, at level -1, is placed at the top level right after Rooms.
TEST_F(ItemTreeTest, RoomsOfALevelSharedByTwoHeadersGoUnderTheLastOfThem) {
    SharedState lists;
    lists.LevelNames = {{"Upper", {1, 1, 5}}, {"Lower", {1, 2, 5}}};
    lists.RoomNames = {{"Hall", {1, 4, 4}}, {"Pit", {-1, 8, 4}}};
    const std::vector<ItemTreeNode> rooms = BuildItemTree(lists).front().Children;
    ASSERT_EQ(rooms.size(), 2u);
    EXPECT_TRUE(rooms[0].Children.empty());
    EXPECT_EQ(rooms[1].Children, (std::vector<ItemTreeNode>{node("Hall", {1, 4, 4})}));
    EXPECT_EQ(BuildItemTree(lists)[1], node("Pit", {-1, 8, 4})) << "a level below 0 has no node";
}

// The three flags are compared as a whole. Nodes with number 0 and a missing selection turn all
// three off. The middle flag is on only for objects and for people other than the player, the
// items Take/Drop carries.
TEST(ItemActionsEnabledTest, FollowTheSelectedNode) {
    const struct {
        const char* what;
        std::optional<TTreeData2> node;
        ItemActionsEnabled enabled;
    } cases[] = {
        {"nothing selected", std::nullopt, {false, false, false}},
        {"the Rooms group", TTreeData2{0, 0, 4}, {false, false, false}},
        {"the Objects group", TTreeData2{0, 0, 1}, {false, false, false}},
        {"the People group", TTreeData2{0, 0, 3}, {false, false, false}},
        {"a level", TTreeData2{1, 0, 5}, {false, false, false}},
        {"a room", TTreeData2{1, 3, 4}, {true, false, true}},
        {"an object", TTreeData2{0, 5, 1}, {true, true, true}},
        {"a scenery item", TTreeData2{0, 1, 2}, {true, false, true}},
        {"a person", TTreeData2{0, 3, 3}, {true, true, true}},
        {"the player", TTreeData2{0, 1, 3}, {true, false, true}},
    };
    // A missing selection is passed as a null pointer.
    for (const auto& c : cases)
        EXPECT_EQ(EnabledItemActions(c.node ? &*c.node : nullptr), c.enabled) << c.what;
}

} // namespace
} // namespace vesk
