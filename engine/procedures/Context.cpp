/*
 * Builds procedure contexts and reads parameters through them. Contexts set by SetContext are what
 * ResolveItemRef and ResolveDirection read back, so parameters that refer to the context depend on
 * the last context set.
 */
#include "procedures/Context.h"

#include "SharedState.h"

namespace vesk {

TProcedureContext ItemContext(const SharedState& state, ItemRef item, int actionRoom) {
    // Item number and kind take the first two slots and the action room and current room the fifth
    // and sixth. The rest are 0.
    return {item.number, item.kind, 0, 0, actionRoom, state.CurrentRoom, 0};
}

TProcedureContext ItemOrRoomContext(const SharedState& state, ItemRef item, int actionRoom) {
    // A room fills no subject and takes the action-room slot itself.
    if (item.kind == KindRoom)
        return {0, 0, 0, 0, item.number, state.CurrentRoom, 0};
    return ItemContext(state, item, actionRoom);
}

void SetContext(SharedState& state, const TProcedureContext& context) {
    state.ProcContext = context;
}

ItemRef ResolveItemRef(const SharedState& state, const std::array<std::int32_t, 6>& params,
                       int index, TRefOffset offset) {
    // The number sits at index - 1, so with six entries only indices 1 to 5 work.
    if (index < 1 || index >= static_cast<int>(params.size()))
        return {-1, -1};
    const int number = params[static_cast<std::size_t>(index - 1)];
    const int kind = params[static_cast<std::size_t>(index)];
    if (kind != ContextRefKind)
        return {number, kind};
    const TProcedureContext& c = state.ProcContext;
    // The 64-bit sum avoids overflow. A room parameter 1 plus offset 2 gives 3, the action room.
    switch (static_cast<std::int64_t>(number) + offset) {
    case ContextSubject:
        return c.SubjectItem();
    case ContextObject:
        return c.ObjectItem();
    case ContextActionRoom:
        return {c.ActionRoom, KindRoom};
    case ContextPersonRoom:
        return {c.PersonRoom, KindRoom};
    case ContextDirection:
        return {c.Direction, 0};
    default:
        return {-1, -1};
    }
}

int ResolveDirection(const SharedState& state, int direction) {
    // E.g. 11 gives the context's direction, while 3 stays 3.
    return direction == ContextDirectionParameter ? state.ProcContext.Direction : direction;
}

} // namespace vesk
