#include "world/ItemData.h"

#include "gamedb/Data.h"
#include "procedures/GlobalValues.h"

namespace vesk {

namespace {

int readRangedValue(TSKELDM& dm, int item, int kind, TPseudoVerb verb) {
    const int value = ReadItemData(dm, item, kind, verb).value_or(0);
    return IsGlobalValueInRange(value) ? value : 0;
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

} // namespace vesk
