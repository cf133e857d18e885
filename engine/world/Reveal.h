#pragma once

#include "gamedb/ItemKind.h"

namespace vesk {

struct EngineContext;

// Revealing items: setting their seen bit (property bit 2), which lets the player name them in
// typed commands. The bit is written straight into the item's row 14 when it has one (no
// naming row is needed, no row is added), so that a game without the naming rows still has
// items that can be seen and typed. ProcCallCount, the procedure runner's counter, is reset and
// counted here too: it bounds the rooms read between two resets to 1001.

// Reveals an object, scenery item or person and, when it is a container, everything inside it
// to any depth (ProcCallCount is reset to 0 first). Database errors propagate.
void RevealItem(EngineContext& ctx, ItemRef item);

// Reveals everything standing in the room and, to any depth, inside the containers there; each
// container room is read once. Does nothing once ProcCallCount is above 1000; adds 1 to it for
// each room read. Database errors propagate.
void RevealRoomContents(EngineContext& ctx, int room);

// Reveals what the player carries and what is in the current room, with ProcCallCount reset to
// 0 first.
void RevealVisibleItems(EngineContext& ctx);

} // namespace vesk
