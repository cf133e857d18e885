#include "world/Reveal.h"

#include "EngineContext.h"
#include "gamedb/GameStatements.h"
#include "gamedb/ItemKind.h"
#include "procedures/Runner.h"
#include "world/ItemData.h"

#include <set>
#include <vector>

namespace vesk {

namespace {

void markSeen(TSKELDM& dm, ItemRef item) {
    WriteItemBit(dm, item, VerbProperties, BitSeen, true);
}

// Reveals the room's contents and those of the container rooms in it, skipping rooms this
// reveal has read already.
void revealRoom(EngineContext& ctx, int room, std::set<int>& read) {
    SharedState& state = ctx.State;
    if (state.ProcCallCount > ProcedureRunLimit || !read.insert(room).second)
        return;
    ++state.ProcCallCount;
    // The room is read whole before the reveal recurses into its containers.
    std::vector<int> containers;
    for (const StandingItem& standing : ItemsStandingInRoom(ctx.Data, room)) {
        markSeen(ctx.Data, standing.item);
        if (standing.container > 0)
            containers.push_back(standing.container);
    }
    for (int container : containers)
        revealRoom(ctx, container, read);
}

} // namespace

void RevealItem(EngineContext& ctx, ItemRef item) {
    if (item.kind < KindObject || item.kind > KindPerson)
        return;
    markSeen(ctx.Data, item);
    const int container = ItemContainerRoom(ctx.Data, item);
    if (container > 0) {
        ctx.State.ProcCallCount = 0;
        RevealRoomContents(ctx, container);
    }
}

void RevealRoomContents(EngineContext& ctx, int room) {
    std::set<int> read;
    revealRoom(ctx, room, read);
}

void RevealVisibleItems(EngineContext& ctx) {
    ctx.State.ProcCallCount = 0;
    std::set<int> read;
    revealRoom(ctx, CarriedRoom, read);
    revealRoom(ctx, ctx.State.CurrentRoom, read);
}

} // namespace vesk
