#pragma once

namespace vesk {

class MapRenderer;
class StoreWindows;

// The caption of the progress display while a map level is redrawn.
inline constexpr const char* RedrawingCaption = "Redrawing...";

// Redraws a map level (1 to 10) as the map does whenever it repaints a whole level, with the
// progress display: while the start screen shows, a step of 20 on its status bar; otherwise, on
// the main window's, a step of 20 when a display runs there already (`mainProgressRunning`),
// else a new display and a step of 50. Then the level is cleared and every drawn room painted,
// its dirty flag cleared, and the main window's display ends, pause included, whatever bar
// the steps went to. A DatabaseError from reading the rooms passes on after the display ended.
void RedrawMapLevelShowingProgress(StoreWindows& windows, MapRenderer& renderer, int level,
                                   bool mainProgressRunning);

} // namespace vesk
