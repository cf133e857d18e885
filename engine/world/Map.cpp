/*
 * Has map levels redrawn or marked dirty after procedures change map data. MapRedrawPause holds
 * ProgressPause at 0 for its lifetime and sets it to UsualProgressPause when destroyed, not to the
 * value it found. InvalidateRoomLevel finds a drawn room's level and wraps InvalidateMapLevel in
 * that guard.
 */
#include "world/Map.h"

#include "EngineContext.h"

namespace vesk {

MapRedrawPause::MapRedrawPause(EngineContext& ctx) : ctx_(ctx) {
    ctx_.State.ProgressPause = 0;
}

MapRedrawPause::~MapRedrawPause() {
    ctx_.State.ProgressPause = UsualProgressPause;
}

void InvalidateMapLevel(EngineContext& ctx, int level) {
    if (level < FirstMapLevel || level > LastMapLevel)
        return;
    SharedState& state = ctx.State;
    if (state.MapUpdateMode)
        ctx.Windows.RedrawMapLevel(level);
    else
        state.MapViews[static_cast<std::size_t>(level)].Dirty = true;
}

void InvalidateRoomLevel(EngineContext& ctx, int room) {
    TABSTable2& rooms = ctx.Data.tblRooms;
    // A missing row or an undrawn room returns before the guard is created, so the pause is left
    // untouched.
    if (!rooms.findKey({room}) || rooms.field("RDrawType").asInt() <= 0)
        return;
    const int level = rooms.field("MLevel").asInt();
    if (level < FirstMapLevel || level > LastMapLevel)
        return;
    const MapRedrawPause pause(ctx);
    InvalidateMapLevel(ctx, level);
}

} // namespace vesk
