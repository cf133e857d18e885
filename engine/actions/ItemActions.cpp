#include "actions/ItemActions.h"

#include "EngineContext.h"
#include "gamedb/ItemKind.h"
#include "procedures/Context.h"
#include "procedures/GlobalValues.h"
#include "world/ItemData.h"
#include "world/Location.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace vesk {

namespace {

// The value parameter P2 that makes P4 a constant in actions 2 and 3 (any other: GV P4).
constexpr int ConstantValue = 1;
// The P0 of actions 4 and 30 that sets a bit (any other clears it).
constexpr int SetBit = 1;
// The P2 of action 34 that makes P3 a global variable (any other: a constant).
constexpr int GlobalMessage = 2;

// The ways action 31 changes an attitude (P0).
enum TAttitudeChange : int {
    AttitudeSet = 1,     // to P4 - 2: P4 1 hostile, 2 neutral, 3 friendly
    AttitudeImprove = 2, // one step friendlier
    AttitudeWorsen = 3,  // one step more hostile
};
constexpr std::int64_t AttitudeBase = 2;
constexpr std::int64_t HostileAttitude = -1;
constexpr std::int64_t FriendlyAttitude = 1;

// The active messages an item may name: message numbers 0 (none) to 32767.
constexpr int HighestActiveMessage = 32767;

// The item of a parameter pair when its number is 1 or more.
std::optional<ItemRef> numberedItem(EngineContext& ctx, const TEvalObj& step, int index) {
    const ItemRef item = ResolveItemRef(ctx.State, step.GParam, index, ItemParameter);
    if (item.number < 1)
        return std::nullopt;
    return item;
}

bool isContextRef(std::int32_t kind) {
    return kind == ContextRefKind;
}

// The new appearance or state of actions 2 and 3: GV P4 for a context item, else by P2.
int rangedValue(EngineContext& ctx, const TEvalObj& step) {
    const auto& p = step.GParam;
    if (!isContextRef(p[1]) && p[2] == ConstantValue)
        return p[4];
    return GetGlobalValue(ctx.Data, p[4]);
}

// The new attitude of action 31 from the old one, kept within -1..1; empty for an unknown
// change.
std::optional<int> changedAttitude(int old, const TEvalObj& step) {
    const auto& p = step.GParam;
    std::int64_t attitude = 0;
    switch (p[0]) {
    case AttitudeSet:
        attitude = std::int64_t{p[4]} - AttitudeBase;
        break;
    case AttitudeImprove:
        attitude = std::int64_t{old} + 1;
        break;
    case AttitudeWorsen:
        attitude = std::int64_t{old} - 1;
        break;
    default:
        return std::nullopt;
    }
    return static_cast<int>(std::clamp(attitude, HostileAttitude, FriendlyAttitude));
}

// Whether the conversation window shows this person's attitude now.
bool showsAttitudeOf(const SharedState& state, int person) {
    const TConversationState& conversation = state.Conversation;
    return conversation.Showing && conversation.SpeakerShown &&
           conversation.PartnerKind == KindPerson && conversation.Partner == person;
}

} // namespace

TActionResult ChangeAppearance(EngineContext& ctx, const TEvalObj& step) {
    if (const std::optional<ItemRef> item = numberedItem(ctx, step, 1))
        SetAppearance(ctx, *item, rangedValue(ctx, step));
    return FlowDone;
}

TActionResult ChangeState(EngineContext& ctx, const TEvalObj& step) {
    if (const std::optional<ItemRef> item = numberedItem(ctx, step, 1))
        SetState(ctx, *item, rangedValue(ctx, step));
    return FlowDone;
}

TActionResult ChangeProperty(EngineContext& ctx, const TEvalObj& step) {
    const auto& p = step.GParam;
    const std::optional<ItemRef> item = numberedItem(ctx, step, 5);
    if (!item)
        return FlowDone;
    const int bit = isContextRef(p[5]) ? GetGlobalValue(ctx.Data, p[2]) : p[2];
    SetProperty(ctx, *item, bit, p[0] == SetBit);
    return FlowDone;
}

TActionResult ChangeKnowledge(EngineContext& ctx, const TEvalObj& step) {
    const auto& p = step.GParam;
    const ItemRef person = ResolveItemRef(ctx.State, p, 5, ItemParameter);
    if (person.kind == KindPerson)
        SetKnowledge(ctx, person.number, p[2], p[0] == SetBit);
    return FlowDone;
}

TActionResult ChangeAttitude(EngineContext& ctx, const TEvalObj& step) {
    const ItemRef person = ResolveItemRef(ctx.State, step.GParam, 3, ItemParameter);
    if (person.kind != KindPerson)
        return FlowDone;
    const std::optional<int> old = ReadItemData(ctx.Data, person, VerbAttitude);
    if (!old)
        return FlowDone;
    const std::optional<int> attitude = changedAttitude(*old, step);
    if (!attitude || !WriteItemData(ctx.Data, person, VerbAttitude, *attitude))
        return FlowDone;
    if (*attitude != *old && showsAttitudeOf(ctx.State, person.number))
        ctx.Windows.ShowAttitude(*attitude);
    return FlowDone;
}

TActionResult SetActiveMessage(EngineContext& ctx, const TEvalObj& step) {
    const auto& p = step.GParam;
    const ItemRef item = ResolveItemRef(ctx.State, p, 1, ItemParameter);
    if (item.kind != KindObject && item.kind != KindPerson)
        return FlowDone;
    const int message = p[2] == GlobalMessage ? GetGlobalValue(ctx.Data, p[3]) : p[3];
    if (message < 0 || message > HighestActiveMessage ||
        !WriteItemData(ctx.Data, item, VerbActiveMessage, message))
        return FlowDone;
    if (IsItemInRoom(ctx, item, ctx.State.CurrentRoom))
        ctx.State.RefreshFlags[RefreshDescription] = true;
    return FlowDone;
}

} // namespace vesk
