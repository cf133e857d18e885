#include "procedures/StepLoading.h"

#include "gamedb/Data.h"
#include "procedures/StepTypes.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace vesk {

namespace {

// The columns of a step in the order the statement selects them.
const std::string stepsSql = "SELECT GSeq, GLevel, GType, GOper, GFunc, GParam0, GParam1, GParam2, "
                             "GParam3, GParam4, GParam5 FROM p WHERE GNum = ?1 AND GSeq >= 0 "
                             "ORDER BY GSeq, rowid";

std::int32_t column32(const Statement& statement, int column) {
    const std::int64_t value = statement.columnInt64(column);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

struct StepRow {
    TEvalObj step;
    bool loaded = false;
};

// Whether the rows after `block` that lie deeper than it (its children and their children)
// exist and are all empty or unallocated steps.
bool childrenAllDropped(const std::vector<StepRow>& rows, std::size_t block) {
    const std::int32_t level = rows[block].step.GLevel;
    std::size_t child = block + 1;
    for (; child < rows.size() && rows[child].step.GLevel > level; ++child) {
        const TStepType type = rows[child].step.GType;
        if (type != StepUnallocated && type != StepEmpty)
            return false;
    }
    return child > block + 1;
}

} // namespace

std::vector<TEvalObj> LoadProcedureSteps(TSKELDM& dm, int procedure) {
    // Parse every row first, then build the list.
    std::vector<StepRow> rows;
    Statement& statement = dm.SkeletonDB.statement(stepsSql);
    statement.reset();
    statement.bind(1, procedure);
    bool first = true;
    while (statement.step()) {
        if (first && statement.columnInt64(0) != 0)
            break; // no row GSeq 0: no steps
        first = false;
        StepRow row;
        TEvalObj& step = row.step;
        step.GLevel = column32(statement, 1);
        step.GType = static_cast<TStepType>(column32(statement, 2));
        step.GOper = column32(statement, 3);
        step.GFunc = column32(statement, 4);
        for (int param = 0; param < 6; ++param)
            step.GParam[static_cast<std::size_t>(param)] = column32(statement, 5 + param);
        row.loaded = IsLoadedStepType(step.GType);
        if (HasStepCounter(step.GType))
            step.GParam[5] = std::max(step.GParam[5], 0);
        rows.push_back(row);
    }
    statement.reset();

    std::vector<TEvalObj> steps;
    steps.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].loaded)
            continue;
        TEvalObj step = rows[i].step;
        step.ChildrenDropped = childrenAllDropped(rows, i);
        steps.push_back(step);
    }
    return steps;
}

} // namespace vesk
