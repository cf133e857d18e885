/*
 * Builds the item list's tree from the shared name lists. A "Rooms" node first gets one child per
 * level entry. Each room is then hung under the level node of its MLevel or set aside, and the
 * rooms set aside follow "Rooms" at the top. The object, scenery and people groups come last.
 * groupNode makes a childless node keyed (0, 0, kind), and itemGroup adds one child keyed (0, its
 * number, kind) per name-list entry.
 */
#include "itemlist/ItemTree.h"

#include "SharedState.h"
#include "gamedb/ItemKind.h"
#include "names/NameListLookup.h"

#include <array>
#include <optional>

namespace vesk {

namespace {

// The levels whose nodes the rooms can find: the whole map's row (0) and levels 1 to 10.
constexpr int HighestKeyedLevel = MapLevelCount;

ItemTreeNode groupNode(const char* caption, int kind, TItemTreeIcon icon) {
    return {caption, {0, 0, kind}, icon, {}};
}

ItemTreeNode itemGroup(const char* caption, int kind, TItemTreeIcon icon, const NameList& names) {
    ItemTreeNode group = groupNode(caption, kind, icon);
    for (const NameListEntry& entry : names)
        group.Children.push_back({entry.Name, {0, entry.Data.Number, kind}, NoTreeIcon, {}});
    return group;
}

} // namespace

std::vector<ItemTreeNode> BuildItemTree(const SharedState& state) {
    std::vector<ItemTreeNode> top;
    top.push_back(groupNode("Rooms", KindRoom, RoomsIcon));
    // Indexes of the level nodes under "Rooms" by MLevel.
    std::array<std::optional<std::size_t>, HighestKeyedLevel + 1> levelNodes{};
    // Indexes are kept rather than references because each push_back may move the level nodes.
    // When two level entries share an MLevel, the later index overwrites the earlier one, so rooms
    // of that MLevel go under the last of them. A level entry whose MLevel is outside 0..10 still
    // gets a node, but no room can reach it.
    for (const NameListEntry& level : state.LevelNames) {
        const int group = level.Data.Group;
        std::vector<ItemTreeNode>& levels = top.front().Children;
        if (group >= 0 && group <= HighestKeyedLevel)
            levelNodes[static_cast<std::size_t>(group)] = levels.size();
        levels.push_back({level.Name, {group, 0, LevelEntryKind}, LevelsIcon, {}});
    }
    // Rooms without a level node follow "Rooms" at the top, before the item groups.
    std::vector<ItemTreeNode> unplacedRooms;
    for (const NameListEntry& room : state.RoomNames) {
        const int group = room.Data.Group;
        ItemTreeNode node{room.Name, {group, room.Data.Number, KindRoom}, NoTreeIcon, {}};
        const bool keyed = group >= 0 && group <= HighestKeyedLevel;
        // The range test comes first so the array is never indexed out of bounds: a room with
        // MLevel 12, or with MLevel 3 when no level entry has 3, goes to unplacedRooms.
        if (keyed && levelNodes[static_cast<std::size_t>(group)])
            top.front().Children[*levelNodes[static_cast<std::size_t>(group)]].Children.push_back(
                std::move(node));
        else
            unplacedRooms.push_back(std::move(node));
    }
    for (ItemTreeNode& room : unplacedRooms)
        top.push_back(std::move(room));
    top.push_back(itemGroup("Objects", KindObject, ObjectsIcon, state.ObjectNames));
    top.push_back(itemGroup("Scenery", KindScenery, SceneryIcon, state.SceneryNames));
    top.push_back(itemGroup("People", KindPerson, PeopleIcon, state.PeopleNames));
    return top;
}

} // namespace vesk
