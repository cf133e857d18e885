/*
 * Puts the renderer's level images on the Map page; setting up sizes a level for its scroll area
 * before showing it.
 */
#include "map/MapLevelShow.h"

#include "SharedState.h"
#include "map/MapPage.h"
#include "map/MapRenderer.h"
#include "settings/SystemColours.h"

namespace vesk {

void ShowLevelPicture(MapPage& page, const MapRenderer& renderer, const SharedState& state,
                      int level) {
    if (level < 1 || level > MapLevelCount)
        return;
    // The colour table is indexed by the level number itself, checked above to be 1 to
    // MapLevelCount.
    const TColor background = state.MapColours[static_cast<std::size_t>(level)].Background;
    page.showLevel(level, &renderer.LevelImage(level), ToQColor(background));
}

void SetUpLevelPicture(MapPage& page, MapRenderer& renderer, const SharedState& state, int level) {
    // With no caption returned, the tab keeps the text it had.
    if (const std::optional<std::string> caption =
            renderer.SetupMapLevel(level, page.scrollAreaSize(level)))
        page.setLevelCaption(level, QString::fromStdString(*caption));
    ShowLevelPicture(page, renderer, state, level);
}

} // namespace vesk
