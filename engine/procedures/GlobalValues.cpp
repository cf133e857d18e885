/*
 * Reads and writes the game's global variables in table gv, each by finding its row first.
 */
#include "procedures/GlobalValues.h"

#include "gamedb/Data.h"

namespace vesk {

int GetGlobalValue(TSKELDM& dm, int number) {
    if (number < 1 || !dm.tblGV.findKey({number}))
        return 0;
    return dm.tblGV.field("GVVal").asInt();
}

void SetGlobalValue(TSKELDM& dm, int number, std::int64_t value) {
    // Every check comes before edit, so a value of 40000 leaves the row untouched.
    if (number < 1 || !IsGlobalValueInRange(value) || !dm.tblGV.findKey({number}))
        return;
    dm.tblGV.edit();
    dm.tblGV.setField("GVVal", static_cast<int>(value));
    dm.tblGV.post();
}

} // namespace vesk
