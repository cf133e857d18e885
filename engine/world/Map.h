#pragma once

namespace vesk {

struct EngineContext;

// The map levels that have an image and a tab.
inline constexpr int FirstMapLevel = 1;
inline constexpr int LastMapLevel = 10;

// Whether a level number is one of the map's levels.
constexpr bool IsMapLevel(int level) {
    return level >= FirstMapLevel && level <= LastMapLevel;
}

// MDrawType of a room drawn inside the map cell of its parent (MParent).
inline constexpr int DrawnInParentCell = 2;

// Has a map level (1 to 10) redrawn after a procedure changed what it shows: at once in map
// update mode, otherwise marked dirty so that it is redrawn when next shown. Other numbers
// change nothing. The caller holds the progress pause at 0 around it (MapRedrawPause).
void InvalidateMapLevel(EngineContext& ctx, int level);

// Holds the progress pause at 0 while procedures' map redraws run, and sets it back to the
// usual pause when it goes.
class MapRedrawPause {
public:
    explicit MapRedrawPause(EngineContext& ctx);
    ~MapRedrawPause();
    MapRedrawPause(const MapRedrawPause&) = delete;
    MapRedrawPause& operator=(const MapRedrawPause&) = delete;

private:
    EngineContext& ctx_;
};

// Has the map level of a room redrawn after a procedure changed the room's map data or a path:
// when the room's row is drawn (RDrawType above 0) on a level from 1 to 10, the level is
// redrawn at once in map update mode (with the progress pause at 0 meanwhile), otherwise
// marked dirty so that it is redrawn when next shown. Other rooms change nothing.
void InvalidateRoomLevel(EngineContext& ctx, int room);

} // namespace vesk
