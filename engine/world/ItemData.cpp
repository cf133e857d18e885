#include "world/ItemData.h"

#include "EngineContext.h"
#include "gamedb/Data.h"
#include "gamedb/ItemKind.h"
#include "procedures/GlobalValues.h"
#include "world/ItemNames.h"
#include "world/Location.h"

namespace vesk {

namespace {

int readRangedValue(TSKELDM& dm, int item, int kind, TPseudoVerb verb) {
    const int value = ReadItemData(dm, item, kind, verb).value_or(0);
    return IsGlobalValueInRange(value) ? value : 0;
}

bool isItemBit(int bit) {
    return bit >= LowestItemBit && bit <= HighestItemBit;
}

// The bit's mask; the bit must lie within 0..30.
int bitMask(int bit) {
    return static_cast<int>(IntPower(2, bit));
}

bool hasBit(TSKELDM& dm, int item, int kind, TPseudoVerb verb, int bit) {
    if (!isItemBit(bit))
        return false;
    return (ReadItemData(dm, item, kind, verb).value_or(0) & bitMask(bit)) != 0;
}

bool isNamed(TSKELDM& dm, int item, int kind, TNamingType type, int value) {
    return dm.tblAtts.findKey({item, kind, static_cast<int>(type), value});
}

// Sets a ranged value (appearance or state) that has its naming row; true when it was written.
bool setRangedValue(TSKELDM& dm, int item, int kind, TPseudoVerb verb, TNamingType naming,
                    int value) {
    return IsGlobalValueInRange(value) && isNamed(dm, item, kind, naming, value) &&
           WriteItemData(dm, item, kind, verb, value);
}

// Asks the end of turn to show a changed item again: its place in the inventory or the
// environment list, or the description of the current room.
void flagItemChange(EngineContext& ctx, int item, int kind) {
    SharedState& state = ctx.State;
    if (kind >= KindObject && kind <= KindPerson) {
        if (IsItemInRoom(ctx, item, kind, CarriedRoom))
            state.RefreshFlags[RefreshInventory] = true;
        else if (IsItemInRoom(ctx, item, kind, state.CurrentRoom))
            state.RefreshFlags[RefreshEnvironment] = true;
    } else if (kind == KindRoom && item == state.CurrentRoom) {
        state.RefreshFlags[RefreshDescription] = true;
    }
}

} // namespace

std::optional<int> ReadItemData(TSKELDM& dm, int item, int kind, TPseudoVerb verb) {
    if (!dm.tblVerb.findKey({item, kind, static_cast<int>(verb)}))
        return std::nullopt;
    return dm.tblVerb.field("ProgNum").asInt();
}

int GetAppearance(TSKELDM& dm, int item, int kind) {
    return readRangedValue(dm, item, kind, VerbAppearance);
}

int GetState(TSKELDM& dm, int item, int kind) {
    return readRangedValue(dm, item, kind, VerbState);
}

std::int64_t IntPower(std::int64_t base, int exponent) {
    std::uint64_t result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= static_cast<std::uint64_t>(base);
    return static_cast<std::int64_t>(result);
}

bool HasProperty(TSKELDM& dm, int item, int kind, int bit) {
    return hasBit(dm, item, kind, VerbProperties, bit);
}

bool HasKnowledge(TSKELDM& dm, int person, int bit) {
    return hasBit(dm, person, KindPerson, VerbKnowledge, bit);
}

bool WriteItemData(TSKELDM& dm, int item, int kind, TPseudoVerb verb, int value) {
    if (!ReadItemData(dm, item, kind, verb))
        return false;
    dm.tblVerb.edit();
    dm.tblVerb.setField("ProgNum", value);
    dm.tblVerb.post();
    return true;
}

bool WriteItemBit(TSKELDM& dm, int item, int kind, TPseudoVerb verb, int bit, bool on) {
    if (!isItemBit(bit))
        return false;
    const std::optional<int> value = ReadItemData(dm, item, kind, verb);
    if (!value)
        return false;
    const int changed = on ? *value | bitMask(bit) : *value & ~bitMask(bit);
    return changed == *value || WriteItemData(dm, item, kind, verb, changed);
}

void SetAppearance(EngineContext& ctx, int item, int kind, int value) {
    if (!setRangedValue(ctx.Data, item, kind, VerbAppearance, NamingAppearance, value))
        return;
    ctx.Data.UpdateItemName({item, kind}, EngineItemNamer(ctx));
    flagItemChange(ctx, item, kind);
    const TConversationState& conversation = ctx.State.Conversation;
    if (conversation.Showing && kind == KindPerson && conversation.PartnerKind == KindPerson &&
        conversation.Partner == item)
        ctx.Windows.SetConversationName(ItemName(ctx, item, kind));
}

void SetState(EngineContext& ctx, int item, int kind, int value) {
    setRangedValue(ctx.Data, item, kind, VerbState, NamingState, value);
}

void SetProperty(EngineContext& ctx, int item, int kind, int bit, bool on) {
    if (!isItemBit(bit) || !isNamed(ctx.Data, 0, kind, NamingProperty, bit))
        return;
    if (WriteItemBit(ctx.Data, item, kind, VerbProperties, bit, on) && bit == BitLightSource)
        flagItemChange(ctx, item, kind);
}

void SetKnowledge(EngineContext& ctx, int person, int bit, bool on) {
    if (isItemBit(bit) && isNamed(ctx.Data, 0, KindPerson, NamingKnowledge, bit))
        WriteItemBit(ctx.Data, person, KindPerson, VerbKnowledge, bit, on);
}

} // namespace vesk
