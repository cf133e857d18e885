#pragma once

namespace vesk {

class MapPage;
class MapRenderer;
struct SharedState;

// The renderer's level pictures on the Map page's level tabs.

// Shows the picture of map level 1 to 10 as the renderer holds it now, on the level's
// background colour; other numbers are ignored.
void ShowLevelPicture(MapPage& page, const MapRenderer& renderer, const SharedState& state,
                      int level);

// Sizes the picture of map level 1 to 10 for its scroll area on the page, names its tab with the
// level's caption when the level has a header row, and shows it.
void SetUpLevelPicture(MapPage& page, MapRenderer& renderer, const SharedState& state, int level);

} // namespace vesk
