/*
 * Works out which compass directions a room offers and hands them to the windows.
 * CompassDirections probes the exits table once per direction, keyed by room and direction, and
 * keeps the exits that lead somewhere and are visible. UpdateCompassButtons applies that result
 * for the current room and clears the compass refresh flag.
 */
#include "view/Compass.h"

#include "EngineContext.h"

namespace vesk {

namespace {

// XVis values of exits that the compass shows.
constexpr int VisibleOnCompassAndMap = 0;
constexpr int VisibleOnCompassOnly = 1;

bool isShownOnCompass(int visibility) {
    return visibility == VisibleOnCompassAndMap || visibility == VisibleOnCompassOnly;
}

} // namespace

std::array<bool, LastDirection> CompassDirections(TSKELDM& dm, int room) {
    std::array<bool, LastDirection> open{};
    for (int direction = FirstDirection; direction <= LastDirection; ++direction) {
        TABSTable2& exits = dm.tblExits;
        // Entry index is direction minus FirstDirection, so direction 1 lands in entry 0. Because
        // of short-circuiting, the field reads run only when findKey returned true.
        open[static_cast<std::size_t>(direction - FirstDirection)] =
            exits.findKey({room, direction}) && exits.field("XDest").asInt() > 0 &&
            isShownOnCompass(exits.field("XVis").asInt());
    }
    return open;
}

void UpdateCompassButtons(EngineContext& ctx) {
    const std::array<bool, LastDirection> open = CompassDirections(ctx.Data, ctx.State.CurrentRoom);
    ctx.Windows.SetCompassButtons(open);
    ctx.State.RefreshFlags[RefreshCompass] = false;
}

} // namespace vesk
