/*
 * Searches a flat step list, where nesting lies only in each step's GLevel, for siblings, parents,
 * first children and switch cases, and marks some steps on the way. findForward and findBackward
 * share one scan that stops at the first shallower step. findParent walks back to the first
 * shallower step. enterBlock either finishes a block without children or moves into its first
 * child. FindParentStep clears Done on the steps it passes and finishes the enclosing step;
 * FindCaseStep picks a child of a switch.
 */
#include "procedures/StepSearch.h"

#include "procedures/StepFlow.h"
#include "procedures/StepTypes.h"

#include <algorithm>

namespace vesk::stepflow {

namespace {

// The first step from `from` + `direction` on, at `level`, that passes the test, searching
// while steps lie at `level` or deeper.
int findAtLevel(const Steps& steps, int from, int direction, int level, TypeTest test) {
    for (int i = from + direction; i >= 0 && i < stepCount(steps); i += direction) {
        const TEvalObj& step = at(steps, i);
        // A shallower step closes the block that holds `from`, so the scan never leaves it; deeper
        // steps belong to siblings and are skipped.
        if (step.GLevel < level)
            break;
        if (step.GLevel == level && test(step.GType))
            return i;
    }
    return PositionMalformed;
}

} // namespace

int findForward(const Steps& steps, int from, int level, TypeTest test) {
    return findAtLevel(steps, from, 1, level, test);
}

int findBackward(const Steps& steps, int from, int level, TypeTest test) {
    return findAtLevel(steps, from, -1, level, test);
}

int findParent(const Steps& steps, int position, TypeTest test) {
    // The position must be in range.
    const int level = steps[static_cast<std::size_t>(position)].GLevel;
    for (int i = position - 1; i >= 0; --i) {
        const TEvalObj& step = steps[static_cast<std::size_t>(i)];
        if (step.GLevel < level)
            return step.GLevel == level - 1 && test(step.GType) ? i : PositionMalformed;
    }
    return PositionMalformed;
}

int enterBlock(Steps& steps, int position, TypeTest childTest) {
    TEvalObj& block = steps[static_cast<std::size_t>(position)];
    // No child can be entered here, so the block is finished (Done, Decision true) and stays at
    // the same position.
    if (block.ChildrenDropped) {
        finish(block);
        return position;
    }
    // The last step has no following step that could be its child.
    if (isLastStep(steps, position))
        return PositionMalformed;
    const TEvalObj& next = steps[static_cast<std::size_t>(position) + 1];
    return next.GLevel == block.GLevel + 1 && childTest(next.GType) ? position + 1
                                                                    : PositionMalformed;
}

} // namespace vesk::stepflow

namespace vesk {

using stepflow::Steps;

int FindParentStep(Steps& steps, int level, int position) {
    if (position >= 0 && position < stepflow::stepCount(steps))
        steps[static_cast<std::size_t>(position)].Done = false;
    // The scan starts just before `position`, capped at the list end: position 10 in a list of 6
    // scans from 5 down.
    for (int i = std::min(position, stepflow::stepCount(steps)) - 1; i >= 0; --i) {
        TEvalObj& step = steps[static_cast<std::size_t>(i)];
        if (step.GLevel < level - 1)
            break;
        if (step.GLevel == level - 1) {
            // The first step one level above `level` is the parent; it is finished and its
            // position returned.
            stepflow::finish(step);
            return i;
        }
        // Each deeper step passed on the way back is marked not done.
        step.Done = false;
    }
    return PositionMalformed;
}

int FindCaseStep(const Steps& steps, int switchPosition, int value, int second) {
    const int count = stepflow::stepCount(steps);
    if (switchPosition < 0 || switchPosition >= count)
        return count;
    const int level = steps[static_cast<std::size_t>(switchPosition)].GLevel + 1;
    for (int i = switchPosition + 1; i < count; ++i) {
        const TEvalObj& step = steps[static_cast<std::size_t>(i)];
        if (step.GLevel < level)
            break;
        if (step.GLevel != level)
            continue;
        // The first child that qualifies wins, so an OTHERWISE placed before a matching CASE is
        // chosen.
        if (step.GType == StepOtherwise)
            return i;
        // A negative `second` accepts any GParam[1]: value 5 with second -1 matches a CASE whose
        // GParam[0] is 5.
        if (IsCaseType(step.GType) && step.GParam[0] == value &&
            (second < 0 || step.GParam[1] == second))
            return i;
    }
    // One past the last step means that no CASE applies.
    return count;
}

} // namespace vesk
