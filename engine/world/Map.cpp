#include "world/Map.h"

#include "EngineContext.h"

namespace vesk {

void InvalidateRoomLevel(EngineContext& ctx, int room) {
    TABSTable2& rooms = ctx.Data.tblRooms;
    if (!rooms.findKey({room}) || rooms.field("RDrawType").asInt() <= 0)
        return;
    const int level = rooms.field("MLevel").asInt();
    if (level < FirstMapLevel || level > LastMapLevel)
        return;
    SharedState& state = ctx.State;
    state.ProgressPause = 0;
    if (state.MapUpdateMode)
        ctx.Windows.RedrawMapLevel(level);
    else
        state.MapViews[static_cast<std::size_t>(level)].Dirty = true;
    state.ProgressPause = UsualProgressPause;
}

} // namespace vesk
