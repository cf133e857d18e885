#pragma once

#include "EngineTest.h"
#include "world/ItemData.h"

#include <optional>
#include <string>
#include <vector>

namespace vesk {

// A test of the world routines on the cottage with the rows of world.sql: a cellar seen from
// afar, a room on a level without a tab, a nook drawn in a missing cell, the hedge in three
// rooms, the mist in limbo, and the names of the values the tests set.
class WorldTest : public EngineTest {
protected:
    WorldTest() : EngineTest({"cottage.sql", "world.sql"}) {}

    // The value of the item's row for a pseudo-verb; empty without a row.
    std::optional<int> itemData(int item, int kind, TPseudoVerb verb) {
        return ReadItemData(dm, {item, kind}, verb);
    }

    // The item's name in kw; empty without a row.
    std::optional<std::string> kwName(int number, int kind) {
        if (!dm.tblItemNames.locate("ItemType;ItemNumber", {kind, number}))
            return std::nullopt;
        return dm.tblItemNames.field("ItemName").asString();
    }
};

} // namespace vesk
