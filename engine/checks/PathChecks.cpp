#include "checks/PathChecks.h"

#include "EngineContext.h"
#include "checks/CheckOperands.h"

#include <cstdint>
#include <optional>

namespace vesk {

namespace {

// The values of an exit row that the path checks read; empty columns read 0.
struct PathRow {
    int destination = 0;
    int status = 0;     // stored from 0
    int visibility = 0; // stored from 0
    int type = 0;       // stored from 1
};

// The exit row that a path check names; empty for a room below 1, a direction outside 1..10
// or a missing row.
std::optional<PathRow> readPath(EngineContext& ctx, const TEvalObj& step) {
    const std::optional<ItemRef> room = ResolveCheckItem(ctx.State, step, 3, RoomParameter);
    const int direction = ResolveDirection(ctx.State, step.GParam[0]);
    if (!room || room->number < 1 || !IsDirection(direction))
        return std::nullopt;
    TABSTable2& exits = ctx.Data.tblExits;
    if (!exits.findKey({room->number, direction}))
        return std::nullopt;
    return PathRow{exits.field("XDest").asInt(), exits.field("XStatus").asInt(),
                   exits.field("XVis").asInt(), exits.field("XType").asInt()};
}

// The path that leads somewhere; empty when it leads nowhere or is missing.
std::optional<PathRow> readLeadingPath(EngineContext& ctx, const TEvalObj& step) {
    std::optional<PathRow> path = readPath(ctx, step);
    if (!path || path->destination < 1)
        return std::nullopt;
    return path;
}

// Status and visibility are numbered for the author from 1 and stored from 0.
bool numberedFromOne(int stored, std::int32_t parameter) {
    return std::int64_t{stored} == std::int64_t{parameter} - 1;
}

} // namespace

bool CheckPathHasStatus(EngineContext& ctx, const TEvalObj& step) {
    const std::optional<PathRow> path = readLeadingPath(ctx, step);
    return path && Answer(numberedFromOne(path->status, step.GParam[5]), step.GParam[4]);
}

bool CheckPathHasVisibility(EngineContext& ctx, const TEvalObj& step) {
    const std::optional<PathRow> path = readLeadingPath(ctx, step);
    return path && Answer(numberedFromOne(path->visibility, step.GParam[5]), step.GParam[4]);
}

bool CheckPathLeadsSomewhere(EngineContext& ctx, const TEvalObj& step) {
    const std::optional<PathRow> path = readPath(ctx, step);
    return path && Answer(path->destination > 0, step.GParam[4]);
}

bool CheckPathHasType(EngineContext& ctx, const TEvalObj& step) {
    const std::optional<PathRow> path = readLeadingPath(ctx, step);
    return path && Answer(path->type == step.GParam[5], step.GParam[4]);
}

bool CheckPathLeadsToRoom(EngineContext& ctx, const TEvalObj& step) {
    const std::optional<PathRow> path = readLeadingPath(ctx, step);
    return path && path->destination == ReadCheckRoom(ctx, step.GParam[1], step.GParam[4]);
}

} // namespace vesk
