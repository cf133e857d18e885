#include "checks/ChoiceChecks.h"

#include "EngineContext.h"
#include "checks/CheckOperands.h"

#include <cstdint>

namespace vesk {

namespace {

// Finds the choice that the check names; false without its row or with an empty VCActive.
// Leaves tblChoice on the row.
bool locateChoice(EngineContext& ctx, const TEvalObj& step) {
    const auto& p = step.GParam;
    Table& choices = ctx.Data.tblChoice;
    return choices.findKey({p[0], p[2], p[4]}) && !choices.field("VCActive").isNull();
}

} // namespace

bool CheckChoiceIsActive(EngineContext& ctx, const TEvalObj& step) {
    return locateChoice(ctx, step) &&
           Answer(ctx.Data.tblChoice.field("VCActive").asBool(), step.GParam[5]);
}

bool CheckChoiceHasFrequency(EngineContext& ctx, const TEvalObj& step) {
    // The author numbers frequencies from 1 for a choice never taken (VCFreq 0).
    return locateChoice(ctx, step) && std::int64_t{ctx.Data.tblChoice.field("VCFreq").asInt()} ==
                                          std::int64_t{step.GParam[5]} - 1;
}

} // namespace vesk
