#pragma once

namespace vesk {

struct EngineContext;

// Redraws what the refresh flags ask for, by the light of the current room, and records the
// light in RoomLit:
// - a room that is not dark: the environment list (flag 2) and its box (flag 2, or after
//   darkness), the inventory list (flag 3), the lit description (flag 0), the compass (flag 4)
//   and the narrative page's frame (flag 5); RoomLit 1;
// - a dark room (property bit 1): when flag 2, 3 or 0 is set, the lists are rebuilt as asked
//   and light is looked for in the inventory's entries, on the player and in the environment's
//   entries (property bit 1). With light the room is refilled and described as lit when the
//   flags or a change from darkness ask; without, it is described as dark and its box emptied
//   when the flags or a change from light ask; RoomLit 1 or 0. Then the compass (flag 4) and
//   the frame (flag 5).
// Every flag served is cleared; flag 5 always. Procedures are not run; the windows are called
// for the lists and the compass. Database errors propagate.
void RefreshViews(EngineContext& ctx);

} // namespace vesk
