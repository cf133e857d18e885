#pragma once

#include "EngineContext.h"
#include "StateTypes.h"

#include <vector>

// The searches of the step flow. Each stays inside its block: a forward search ends where the
// block ends, a backward search where it would leave the enclosing block, so that no search
// reaches another condition's ELSE, another switch's CASE or another loop's steps.
namespace vesk::stepflow {

using Steps = std::vector<TEvalObj>;
using TypeTest = bool (*)(TStepType type);

// The step list of a level; the level must be 0 to 4.
inline Steps& stepsOf(EngineContext& ctx, int level) {
    return ctx.State.ProcStepLists[static_cast<std::size_t>(level)];
}

// The step at a position of a list; the position must be in range.
inline TEvalObj& at(Steps& steps, int position) {
    return steps[static_cast<std::size_t>(position)];
}
inline const TEvalObj& at(const Steps& steps, int position) {
    return steps[static_cast<std::size_t>(position)];
}

inline int stepCount(const Steps& steps) {
    return static_cast<int>(steps.size());
}

inline bool isLastStep(const Steps& steps, int position) {
    return position == stepCount(steps) - 1;
}

// The first step after `from` at `level` that passes the test, searching while steps lie at
// `level` or deeper; PositionMalformed when none.
int findForward(const Steps& steps, int from, int level, TypeTest test);

// The first step before `from` at `level` that passes the test, searching while steps lie at
// `level` or deeper; PositionMalformed when none.
int findBackward(const Steps& steps, int from, int level, TypeTest test);

// The parent of the step at `position`: the nearest earlier step one level up, when it passes
// the test; PositionMalformed otherwise.
int findParent(const Steps& steps, int position, TypeTest test);

// The first visit of a block that holds statements or conditions: the child one level deeper
// when it passes the test. A block whose children were all left out at loading finishes at once
// (Done and Decision set, the position kept); any other block without such a child is
// malformed.
int enterBlock(Steps& steps, int position, TypeTest childTest);

// Sets Done and Decision of a step.
inline void finish(TEvalObj& step, bool decision = true) {
    step.Done = true;
    step.Decision = decision;
}

} // namespace vesk::stepflow
