/*
 * Reads and writes the GVVal field of a system row of table gv, looked up by its row number as
 * key. A missing row reads as empty and is never created by a write.
 */
#include "procedures/SystemValues.h"

#include "gamedb/Data.h"

namespace vesk {

std::optional<int> ReadSystemValue(TSKELDM& dm, TSystemGV row) {
    if (!dm.tblGV.findKey({static_cast<int>(row)}))
        return std::nullopt;
    const Value& value = dm.tblGV.field("GVVal");
    if (value.isNull())
        return std::nullopt;
    return value.asInt();
}

bool WriteSystemValue(TSKELDM& dm, TSystemGV row, int value) {
    if (!dm.tblGV.findKey({static_cast<int>(row)}))
        return false;
    dm.tblGV.edit();
    dm.tblGV.setField("GVVal", value);
    dm.tblGV.post();
    return true;
}

} // namespace vesk
