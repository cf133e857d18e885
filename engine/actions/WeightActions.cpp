#include "actions/WeightActions.h"

#include "EngineContext.h"
#include "gamedb/GameStatements.h"
#include "gamedb/ItemKind.h"
#include "procedures/Context.h"
#include "procedures/GlobalValues.h"
#include "procedures/ValueForms.h"
#include "world/Location.h"
#include "world/Reveal.h"

#include <optional>

namespace vesk {

namespace {

// The table and weight column of objects, scenery and people, by kind - 1.
struct WeightColumns {
    TABSTable2 TSKELDM::*table;
    const char* weight;
};
constexpr WeightColumns weightColumns[] = {{&TSKELDM::tblObj, "OWeight"},
                                           {&TSKELDM::tblScen, "SWeight"},
                                           {&TSKELDM::tblPeople, "PWeight"}};

bool isWeighedKind(int kind) {
    return kind >= KindObject && kind <= KindPerson;
}

// The P0 of action 56 and 57 that names the context subject when P1 is a context reference
// (any other: the context object).
constexpr int WeighSubject = 1;
// The P2 of action 56 that makes P4 a constant (any other: GV P4).
constexpr int ConstantWeight = 1;

// The item whose weight actions 56 and 57 set or read.
ItemRef weighedItem(const SharedState& state, const TEvalObj& step) {
    const auto& p = step.GParam;
    if (p[1] != ContextRefKind)
        return {p[0], p[1]};
    const TProcedureContext& context = state.ProcContext;
    if (p[0] == WeighSubject)
        return context.SubjectItem();
    return context.ObjectItem();
}

// The weight in the item's row (a scenery item's first row); empty without a row, for an empty
// weight and for other kinds.
std::optional<int> itemWeight(TSKELDM& dm, ItemRef item) {
    if (!isWeighedKind(item.kind))
        return std::nullopt;
    const WeightColumns& columns = weightColumns[item.kind - KindObject];
    TABSTable2& table = dm.*columns.table;
    if (!table.findKey({item.number}))
        return std::nullopt;
    const Value& weight = table.field(columns.weight);
    if (weight.isNull())
        return std::nullopt;
    return weight.asInt();
}

bool itemExists(TSKELDM& dm, ItemRef item) {
    return isWeighedKind(item.kind) &&
           (dm.*weightColumns[item.kind - KindObject].table).findKey({item.number});
}

// The kinds of item that actions 33 and 58 take in (P0).
enum TCountedKindsChoice : int {
    CountObjects = 1,
    CountScenery = 2,
    CountPeople = 3,
    CountAll = 4,
};
std::optional<CountedKinds> countedKinds(int choice) {
    switch (choice) {
    case CountObjects:
        return ObjectsOnly;
    case CountScenery:
        return SceneryOnly;
    case CountPeople:
        return PeopleOnly;
    case CountAll:
        return AllKinds;
    default:
        return std::nullopt;
    }
}

// Stores in GV P3 what `measure` finds for the kinds and the room of actions 33 and 58.
template <typename Measure>
void storeRoomMeasure(EngineContext& ctx, const TEvalObj& step, Measure measure) {
    const std::optional<CountedKinds> kinds = countedKinds(step.GParam[0]);
    if (!kinds)
        return;
    // An unknown room form looks in the room of no item.
    const int room = ReadRoomForm(ctx, step.GParam[1], step.GParam[2]).value_or(NoRoom);
    SetGlobalValue(ctx.Data, step.GParam[3], measure(ctx.Data, room, *kinds));
}

} // namespace

TActionResult SetWeight(EngineContext& ctx, const TEvalObj& step) {
    const auto& p = step.GParam;
    const ItemRef item = weighedItem(ctx.State, step);
    if (!isWeighedKind(item.kind))
        return FlowDone;
    const int weight = p[2] == ConstantWeight ? p[4] : GetGlobalValue(ctx.Data, p[4]);
    SetItemWeight(ctx.Data, item, weight);
    return FlowDone;
}

TActionResult StoreWeight(EngineContext& ctx, const TEvalObj& step) {
    if (const std::optional<int> weight = itemWeight(ctx.Data, weighedItem(ctx.State, step)))
        SetGlobalValue(ctx.Data, step.GParam[4], *weight);
    return FlowDone;
}

TActionResult CountItemsInRoom(EngineContext& ctx, const TEvalObj& step) {
    storeRoomMeasure(ctx, step, &RoomItemCount);
    return FlowDone;
}

TActionResult StoreRoomWeight(EngineContext& ctx, const TEvalObj& step) {
    storeRoomMeasure(ctx, step, &RoomWeight);
    return FlowDone;
}

TActionResult MakeContainer(EngineContext& ctx, const TEvalObj& step) {
    const auto& p = step.GParam;
    const ItemRef item = ResolveItemRef(ctx.State, p, 1, ItemParameter);
    if (!itemExists(ctx.Data, item))
        return FlowDone;
    SetItemContainer(ctx.Data, item, p[2]);
    if (p[2] > 0)
        RevealVisibleItems(ctx);
    return FlowDone;
}

} // namespace vesk
