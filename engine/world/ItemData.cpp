/*
 * Reads and writes per-item values kept in ProgNum of table v rows, keyed by item number, kind and
 * pseudo-verb. Every read goes through ReadItemData, which leaves tblVerb on the row found, and
 * WriteItemData relies on that to edit the row in place. The public setters first check that the
 * value or bit has its naming row in table a and that the item's row exists; none of them adds a
 * row. SetAppearance and SetProperty then use flagItemChange to have the end of turn show the item
 * again.
 */
#include "world/ItemData.h"

#include "EngineContext.h"
#include "gamedb/Data.h"
#include "gamedb/ItemKind.h"
#include "procedures/GlobalValues.h"
#include "world/ItemNames.h"
#include "world/Location.h"

namespace vesk {

namespace {

int readRangedValue(TSKELDM& dm, ItemRef item, TPseudoVerb verb) {
    const int value = ReadItemData(dm, item, verb).value_or(0);
    // A value that IsGlobalValueInRange rejects reads as 0, the same as a missing row.
    return IsGlobalValueInRange(value) ? value : 0;
}

bool isItemBit(int bit) {
    return bit >= LowestItemBit && bit <= HighestItemBit;
}

// The bit's mask; the bit must lie within 0..30.
int bitMask(int bit) {
    // IntPower(2, 30) is 1073741824, which still fits in int; 2^31 would not, which is why
    // HighestItemBit is 30.
    return static_cast<int>(IntPower(2, bit));
}

bool hasBit(TSKELDM& dm, ItemRef item, TPseudoVerb verb, int bit) {
    if (!isItemBit(bit))
        return false;
    // With a stored value of 5 (binary 101), bit 2 gives mask 4 and reads as set; bit 1 gives mask
    // 2 and reads as clear.
    return (ReadItemData(dm, item, verb).value_or(0) & bitMask(bit)) != 0;
}

bool isNamed(TSKELDM& dm, ItemRef item, TNamingType type, int value) {
    // The key is (number, kind, naming type, value); property and knowledge checks pass number 0
    // to find the row that covers the whole kind.
    return dm.tblAtts.findKey({item.number, item.kind, static_cast<int>(type), value});
}

// Sets a ranged value (appearance or state) that has its naming row; true when it was written.
bool setRangedValue(TSKELDM& dm, ItemRef item, TPseudoVerb verb, TNamingType naming, int value) {
    // The checks short-circuit in order: range, then naming row, then write. If either check
    // fails, nothing is written.
    return IsGlobalValueInRange(value) && isNamed(dm, item, naming, value) &&
           WriteItemData(dm, item, verb, value);
}

// Asks the end of turn to show a changed item again: its place in the inventory or the
// environment list, or the description of the current room.
void flagItemChange(EngineContext& ctx, ItemRef item) {
    SharedState& state = ctx.State;
    if (item.kind >= KindObject && item.kind <= KindPerson) {
        // Carried is checked first: in the current room IsItemInRoom also counts carried items, so
        // a carried item flags the inventory, not the environment.
        if (IsItemInRoom(ctx, item, CarriedRoom))
            state.RefreshFlags[RefreshInventory] = true;
        else if (IsItemInRoom(ctx, item, state.CurrentRoom))
            state.RefreshFlags[RefreshEnvironment] = true;
    } else if (item.kind == KindRoom && item.number == state.CurrentRoom) {
        state.RefreshFlags[RefreshDescription] = true;
    }
}

} // namespace

std::optional<int> ReadItemData(TSKELDM& dm, ItemRef item, TPseudoVerb verb) {
    if (!dm.tblVerb.findKey({item.number, item.kind, static_cast<int>(verb)}))
        return std::nullopt;
    return dm.tblVerb.field("ProgNum").asInt();
}

int GetAppearance(TSKELDM& dm, ItemRef item) {
    return readRangedValue(dm, item, VerbAppearance);
}

int GetState(TSKELDM& dm, ItemRef item) {
    return readRangedValue(dm, item, VerbState);
}

std::int64_t IntPower(std::int64_t base, int exponent) {
    // The product is unsigned so that overflow wraps instead of being undefined behaviour.
    std::uint64_t result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= static_cast<std::uint64_t>(base);
    return static_cast<std::int64_t>(result);
}

bool HasProperty(TSKELDM& dm, ItemRef item, int bit) {
    return hasBit(dm, item, VerbProperties, bit);
}

bool HasKnowledge(TSKELDM& dm, int person, int bit) {
    return hasBit(dm, {person, KindPerson}, VerbKnowledge, bit);
}

bool WriteItemData(TSKELDM& dm, ItemRef item, TPseudoVerb verb, int value) {
    // The lookup also positions tblVerb on the row, so the edit below applies to it.
    if (!ReadItemData(dm, item, verb))
        return false;
    dm.tblVerb.edit();
    dm.tblVerb.setField("ProgNum", value);
    dm.tblVerb.post();
    return true;
}

bool WriteItemBit(TSKELDM& dm, ItemRef item, TPseudoVerb verb, int bit, bool on) {
    if (!isItemBit(bit))
        return false;
    const std::optional<int> value = ReadItemData(dm, item, verb);
    if (!value)
        return false;
    // For a value of 6, setting bit 0 gives 7; clearing bit 0 leaves 6.
    const int changed = on ? *value | bitMask(bit) : *value & ~bitMask(bit);
    // An unchanged value is reported as success without any database write.
    return changed == *value || WriteItemData(dm, item, verb, changed);
}

void SetAppearance(EngineContext& ctx, ItemRef item, int value) {
    if (!setRangedValue(ctx.Data, item, VerbAppearance, NamingAppearance, value))
        return;
    // The name is rebuilt before the refresh flags are set, so the refreshed lists show the new
    // name.
    ctx.Data.UpdateItemName(item, EngineItemNamer(ctx));
    flagItemChange(ctx, item);
    const TConversationState& conversation = ctx.State.Conversation;
    if (conversation.Showing && item.kind == KindPerson && conversation.PartnerKind == KindPerson &&
        conversation.Partner == item.number)
        ctx.Windows.SetConversationName(ItemName(ctx, item));
}

void SetState(EngineContext& ctx, ItemRef item, int value) {
    setRangedValue(ctx.Data, item, VerbState, NamingState, value);
}

void SetProperty(EngineContext& ctx, ItemRef item, int bit, bool on) {
    // The naming row is per kind (number 0), not per item.
    if (!isItemBit(bit) || !isNamed(ctx.Data, {0, item.kind}, NamingProperty, bit))
        return;
    // Only bit 1 triggers a refresh; for the current room it flags the description, since the same
    // bit means dark there.
    if (WriteItemBit(ctx.Data, item, VerbProperties, bit, on) && bit == BitLightSource)
        flagItemChange(ctx, item);
}

void SetKnowledge(EngineContext& ctx, int person, int bit, bool on) {
    // Knowledge has no visible effect, so no refresh flag is set.
    if (isItemBit(bit) && isNamed(ctx.Data, {0, KindPerson}, NamingKnowledge, bit))
        WriteItemBit(ctx.Data, {person, KindPerson}, VerbKnowledge, bit, on);
}

} // namespace vesk
