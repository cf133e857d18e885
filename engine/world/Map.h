#pragma once

namespace vesk {

struct EngineContext;

// The map levels that have an image and a tab.
inline constexpr int FirstMapLevel = 1;
inline constexpr int LastMapLevel = 10;

// Has the map level of a room redrawn after a procedure changed the room's map data or a path:
// when the room's row is drawn (RDrawType above 0) on a level from 1 to 10, the level is
// redrawn at once in map update mode (with the progress pause at 0 meanwhile), otherwise
// marked dirty so that it is redrawn when next shown. Other rooms change nothing.
void InvalidateRoomLevel(EngineContext& ctx, int room);

} // namespace vesk
