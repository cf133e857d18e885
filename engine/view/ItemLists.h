#pragma once

#include "GameWindows.h"

#include <string>

namespace vesk {

struct EngineContext;

// Rebuilds one of the two lists of what the player sees, and its sentence:
// - Inventory: the items carried (room 1) become the inventory box's entries (InventoryItems,
//   in table order, shown at once with SetItemList) and are revealed; InventoryText becomes
//   "You are carrying " ("I am carrying " in the first person) + the linked items + ". ", or
//   the empty-inventory reply when nothing is carried. Clears refresh flag 3.
// - Environment: the items in the current room become EnvironmentItems, sorted by name
//   without regard to case (equal names keep table order); the box is not touched (see
//   RefillEnvironmentList). EnvironmentText becomes "You can see " ("I can see ") + the linked
//   items + ". ", or empty. Clears refresh flag 2.
// Items are objects, then scenery, then people other than the player, each in table order;
// names are trimmed ItemNames (MessageText is overwritten). Database errors propagate.
void BuildItemList(EngineContext& ctx, ItemListBox which);

// Fills the environment box with the entries of EnvironmentItems, in their order, and reveals
// each item. Database errors propagate.
void RefillEnvironmentList(EngineContext& ctx);

// The contents of a room as a sentence part, for procedures: the same items as the lists,
// each with its article and, when html, as a link whose "where" is 1 when the first item
// listed is carried (containers included) and 2 otherwise; joined with ", " and " and ",
// without leading words or a closing ". ". Empty for an empty room. MessageText is
// overwritten. Database errors propagate.
std::string ListRoomItems(EngineContext& ctx, int room, bool html);

} // namespace vesk
