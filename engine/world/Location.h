#pragma once

#include "gamedb/ItemKind.h"

#include <optional>

namespace vesk {

struct EngineContext;
class TSKELDM;
struct CountedKinds;

// The room an item stands in: an object's ORm, the SRm of a scenery item's first row (the
// lowest room it stands in), a person's PRm; 0 for a missing row or another kind.
int ItemRoom(TSKELDM& dm, ItemRef item);

// The room an item is in, when it names one: an object's ORm, the SRm of a scenery item's
// first row, a person's PRm, a room (kind 4) itself when its number is above 0; empty for a
// missing row, an empty room column and other kinds.
std::optional<int> RoomOfItem(TSKELDM& dm, ItemRef item);

// Whether the item stands in the room itself (not inside a container there): an object or
// person in that room, a scenery item with a row for it; false for other kinds.
bool IsItemDirectlyInRoom(TSKELDM& dm, ItemRef item, int room);

// Whether the item is in the room: directly, or inside a container standing there, to any
// depth; in the current room, what the player carries (room 1) counts too. A container room
// met a second time in one search counts as not holding the item, so containers that contain
// each other end the search instead of recursing without end.
bool IsItemInRoom(EngineContext& ctx, ItemRef item, int room);

// Whether what the player carries counts as being in the current room when light is looked for.
enum class CarriedLight { Counts, Ignored };

// Whether something in the room gives light: an object, scenery item or person other than the
// player that is in the room (as IsItemInRoom counts it: inside containers, and in the current
// room what the player carries, unless `carried` ignores it) and has property bit 1; or, in
// the current room only, the player himself with bit 1. Each container room is read once.
bool RoomHasLightSource(EngineContext& ctx, int room, CarriedLight carried = CarriedLight::Counts);

// The summed weights (OWeight, SWeight, PWeight) of the chosen kinds of item standing in the
// room; contents of containers are not counted, every item is (also two of equal weight).
int RoomWeight(TSKELDM& dm, int room, CountedKinds kinds);

// The number of items of the chosen kinds standing in the room, counted as RoomWeight sums.
int RoomItemCount(TSKELDM& dm, int room, CountedKinds kinds);

// The weight the player carries: everything standing in room 1.
int CarriedWeight(TSKELDM& dm);

} // namespace vesk
