#pragma once

#include "gamedb/ItemKind.h"

namespace vesk {

struct EngineContext;
class TSKELDM;

// Whether the player can stand in the room: it has a row in r and lies on a map level (MLevel
// not 0). Room 1 (carried), limbo and the rooms inside containers lie on none.
bool IsRoomOnMap(TSKELDM& dm, int room);

// Moves an item to a room, setting the refresh flags of the views it leaves and enters
// (2 the environment when the current room is one of the two rooms, 3 the inventory when room
// 1 is):
// - an object: its ORm;
// - a scenery item: copied into the room (AddSceneryToRoom), its other rows stay;
// - a person: PRm, with the room it leaves in PPrevRm;
// - the player (person 1), only into a room on the map (MLevel not 0; a room without a row
//   is not on it): besides, refresh flags 0, 2 and 4, CurrentRoom := room and RoomLit := -1;
//   the old room's leave procedure, then the new room's enter procedure, each run nested with
//   the player as subject and the room as action room; on a first visit of the room the player
//   is now in (its visited bit clear), refresh flag 1 and the visited bit, written without a
//   naming row, into an existing row 14 only; then the room is discovered on the map
//   (DiscoverRoomOnMap).
// A missing row, a room off the map for the player, and other kinds change nothing. The
// procedures may run the engine again and move things themselves. Database errors propagate.
void MoveItem(EngineContext& ctx, ItemRef item, int room);

} // namespace vesk
