#pragma once

#include "StateTypes.h"

#include <vector>

namespace vesk {

struct EngineContext;

// What a position holds after a visit, besides a step index or the step count (the procedure
// has ended normally).
inline constexpr int PositionMalformed = -1; // a step's expected neighbour is missing
inline constexpr int PositionStopped = -2;   // the procedure stops

// The number of nesting levels, each with its list of loaded steps (0 to 4).
inline constexpr int ProcedureLevels = 5;

// Whether a nesting level has a step list: 0 to 4.
constexpr bool IsProcedureLevel(int level) {
    return level >= 0 && level < ProcedureLevels;
}

// Performs one visit of the step at `position` in the list of level ProcDepth and moves the
// position on: to a step index, to the step count (normal end), to PositionMalformed or to
// PositionStopped. Everything the flow needs lies in the steps' Done and Decision flags and in
// the counters and saved context of loop and class steps, so the runner and the step debugger
// can interleave visits freely. A level outside 0..4 or a position outside the list leaves the
// position as it is. Checks and actions may throw (database errors); the steps then keep the
// flags they had.
void ExecuteStep(EngineContext& ctx, int& position);

// The parent of a finished block: clears Done of the step at `position` and of the steps passed
// walking back, and returns the first earlier step at level - 1 with Done and Decision set.
// PositionMalformed when a step below level - 1 or the list's start comes first.
int FindParentStep(std::vector<TEvalObj>& steps, int level, int position);

// The branch a SWITCH takes among its own children (the steps one level deeper up to the end
// of its block): the first CASE whose GParam0 equals `value` and, when `second` is 0 or more,
// whose GParam1 equals `second`, or the first OTHERWISE; the step count when there is none.
int FindCaseStep(const std::vector<TEvalObj>& steps, int switchPosition, int value, int second);

} // namespace vesk
