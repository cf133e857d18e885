#pragma once

#include "StateTypes.h"

#include <functional>

namespace vesk {

struct EngineContext;

// Which of the item list's commands on one node are enabled; Report on GVs always is.
struct ItemActionsEnabled {
    bool MoveTo = false;
    bool TakeDrop = false;
    bool ViewDetails = false;
    bool operator==(const ItemActionsEnabled&) const = default;
};

// The commands enabled for the selected node (none: nothing selected, all three off): Move To
// and View Details for a node with a Number other than 0 (rooms and items, not the group and
// level nodes); Take/Drop besides for objects and people other than the player.
ItemActionsEnabled EnabledItemActions(const TTreeData2* selected);

// Centres the map on the current room; the player hands it in.
using CentreMapFunction = std::function<void()>;

// Move To for a node with Number n above 0, as one turn of the game (nothing for another
// node): the player goes to the room itself (a room node), the object's or person's room, or
// the first room above 2 that a scenery item stands in (else the last of its rooms). For an
// item whose room is 0 (no such item), 1 or 2, and for a room off the map (where the player
// cannot stand), the pending message gets the line of the refusal and nobody moves; otherwise
// MoveItem moves the player, the line "<< Testing Mode Move >>" follows, and, while the Map
// page is the active page, centreMap runs. The turn then ends (also after a refusal) and the
// narrative is shown. Database errors propagate; the turn is then not ended.
void TestingMoveTo(EngineContext& ctx, const TTreeData2& node, const CentreMapFunction& centreMap);

// Take/Drop for an object or person node other than the player, as one turn of the game
// (nothing for another node): a carried item (room 1) is put into the current room with the
// line "<< Testing Mode Drop >>", any other is moved into room 1 with "<< Testing Mode Take >>";
// then the turn ends and the narrative is shown. Database errors propagate.
void TestingTakeDrop(EngineContext& ctx, const TTreeData2& node);

} // namespace vesk
