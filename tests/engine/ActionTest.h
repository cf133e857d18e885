#pragma once

#include "ProcedureTest.h"

#include <string>
#include <vector>

namespace vesk {

// A test of the actions on the cottage with the rows of procedures.sql and of further scripts.
// Each action is seen as a game sees it: as a step of a procedure that runs top-level.
class ActionTest : public ProcedureTest {
protected:
    explicit ActionTest(const std::vector<std::string>& furtherScripts = {})
        : ProcedureTest(furtherScripts) {}

    // Runs a procedure of the one action `code` with the parameters P0 .. P5 as a listing writes
    // them ("1 5 0 0 11"), and returns its pending message.
    std::string act(int code, const std::string& params = {}) {
        constexpr int procedure = 500;
        replace(procedure, "action " + std::to_string(code) + ": " + params + "\n");
        return run(procedure);
    }

    // Runs one case of a table from the fixture's rows: inside a transaction that is rolled
    // back afterwards, with no refresh flag, dirty level or recorded call left from the case
    // before.
    template <typename Case> void isolated(Case body) {
        state.RefreshFlags = {};
        for (TMapView& view : state.MapViews)
            view.Dirty = false;
        windows.calls.clear();
        dm.SkeletonDB.begin();
        body();
        dm.SkeletonDB.rollback();
    }

    // One column of a table's row found by key (its leading fields); Null without the row.
    Value column(TABSTable2& table, const std::vector<Value>& key, const char* name) {
        if (!table.findKey(key))
            return Value();
        return table.field(name);
    }

    // The first column of every row that a query gives, as integers (Null reads 0).
    std::vector<int> numbers(const std::string& sql) {
        Statement& query = dm.SkeletonDB.statement(sql);
        std::vector<int> values;
        while (query.step())
            values.push_back(query.column(0).asInt());
        query.reset();
        return values;
    }

    // The map levels whose dirty flag is set, in order.
    std::vector<int> dirtyLevels() const {
        std::vector<int> dirty;
        for (int level = 1; level <= MapLevelCount; ++level)
            if (state.MapViews[static_cast<std::size_t>(level)].Dirty)
                dirty.push_back(level);
        return dirty;
    }
};

} // namespace vesk
