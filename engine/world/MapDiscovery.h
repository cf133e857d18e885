#pragma once

namespace vesk {

struct EngineContext;

// Shows on the map the room the player has just entered from oldRoom, at once (the rest of
// the views wait for the end of turn). Without a row for the room nothing happens. Otherwise:
// CurrentRoomParent becomes the room's MParent when it is drawn in its parent's cell
// (MDrawType 2), else 0; the selection frame is taken off while a room is selected on the
// active Map page; the old room's cell is redrawn; the room's RStatus goes from 0 to 1 and from
// 2 to 3; its cell (the parent's row, or its own) and the header row of the cell's level are
// marked drawn (RDrawType 2), the level being 1 when the parent has no row; the room is drawn
// when the level's tab shows, else the tab is shown and the whole level redrawn (a level
// outside 1 to 10 has no tab: neither is done); the frame comes back, and while the map is
// locked to the current room that room is selected. Rows are found again before each write,
// since the windows read the map data while they draw. Database errors propagate.
void DiscoverRoomOnMap(EngineContext& ctx, int oldRoom, int room);

} // namespace vesk
