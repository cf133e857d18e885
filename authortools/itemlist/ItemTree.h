#pragma once

#include "StateTypes.h"

#include <string>
#include <vector>

namespace vesk {

struct SharedState;

// The pictures beside the item list's group nodes, numbered as the views' image list.
enum TItemTreeIcon : int {
    NoTreeIcon = 0,
    ObjectsIcon = 1,
    SceneryIcon = 2,
    PeopleIcon = 3,
    RoomsIcon = 4,
    LevelsIcon = 5,
};

// One node of the item list's tree: its caption (plain text), what it stands for, its picture
// and its children in display order.
struct ItemTreeNode {
    std::string Caption;
    TTreeData2 Data;
    TItemTreeIcon Icon = NoTreeIcon;
    std::vector<ItemTreeNode> Children;
    bool operator==(const ItemTreeNode&) const = default;
};

// The item list's tree as the shared name lists hold it now, its top nodes in display order:
// - "Rooms" (0, 0, 4) with one node (MLevel, 0, 5) per entry of LevelNames in the list's
//   order; each room of RoomNames (MLevel, RNum, 4) goes under the node of its MLevel (the last
//   level entry of that MLevel when several share it), or to the top level when no level node
//   has its MLevel (also for an MLevel outside 0..10);
// - "Objects" (0, 0, 1), "Scenery" (0, 0, 2), "People" (0, 0, 3), each with one node
//   (0, number, kind) per entry of its name list.
// Group and level nodes carry their picture; item and room nodes none.
std::vector<ItemTreeNode> BuildItemTree(const SharedState& state);

} // namespace vesk
