/*
 * The revisits of the step flow: what happens when a step already marked Done is visited again,
 * which is how a finished block hands control to its next sibling or back to its parent. Each
 * revisit returns the next position in the level's step list, or PositionMalformed when an
 * expected sibling or parent is missing. Conditions settle early by their operator or fold their
 * siblings' decisions into the parent, and IF picks THEN or ELSE. Loop ends either finish the loop
 * or count another pass, and DO and IN ROOM clear their flags and walk back to the step that takes
 * the next member. All state shared with the first visits lives in the steps' Done and Decision
 * flags, the counter GParam5 and the subject saved in GParam0 and GParam1 of class loops.
 */
#include "EngineContext.h"
#include "procedures/StepFlow.h"
#include "procedures/StepSearch.h"
#include "procedures/StepTypes.h"
#include "procedures/StepVisits.h"

#include <limits>

namespace vesk::stepflow {

namespace {

// The values of a condition's GOper: with AND a false decision settles the group, with OR a true
// one.
constexpr int OperatorAnd = 1;
constexpr int OperatorOr = 2;

// Returns to a parent that passed its test, finishing it with this decision.
int finishParent(Steps& steps, int parent, bool decision) {
    if (parent == PositionMalformed)
        return PositionMalformed;
    finish(at(steps, parent), decision);
    return parent;
}

// The end of a group of conditions: the decisions of the step and of its earlier siblings
// (connectors left out), folded with the step's own operator, become the parent's decision.
int foldIntoParent(Steps& steps, int position) {
    const TEvalObj& last = at(steps, position);
    bool decision = last.Decision;
    // Only the last step's operator is used. Example: with AND, last true and earlier siblings
    // true and false give false; with OR they give true.
    for (int i = position - 1; i >= 0; --i) {
        const TEvalObj& step = at(steps, i);
        if (step.GLevel < last.GLevel) {
            // The first step above the group must be a condition holder exactly one level up.
            if (step.GLevel != last.GLevel - 1 || !IsConditionHolderType(step.GType))
                return PositionMalformed;
            return finishParent(steps, i, decision);
        }
        if (step.GLevel == last.GLevel && step.GType != StepConnector)
            decision =
                last.GOper == OperatorAnd ? decision && step.Decision : decision || step.Decision;
    }
    // The list's start came first, so the group has no parent.
    return PositionMalformed;
}

bool isThen(TStepType type) {
    return type == StepThen;
}
bool isElse(TStepType type) {
    return type == StepElse;
}
bool isCondition(TStepType type) {
    return type == StepCondition;
}
bool isUntil(TStepType type) {
    return type == StepUntil;
}
bool isLoop(TStepType type) {
    return type == StepLoop;
}
bool isClassLoop(TStepType type) {
    return type == StepLocationLoop || type == StepClassLoop;
}
bool isForEach(TStepType type) {
    return type == StepClassForEach || type == StepLocationForEach;
}
bool isMemberWalk(TStepType type) {
    return isForEach(type) || type == StepInRoom;
}
bool isLocationForEach(TStepType type) {
    return type == StepLocationForEach;
}
bool isInRoom(TStepType type) {
    return type == StepInRoom;
}

// A finished block whose parent lies one level up: the parent's revisit goes on from there.
int upFromBlock(Steps& steps, int level, int position) {
    // A block at position 0 has no earlier step to be its parent.
    return position == 0 ? PositionMalformed : FindParentStep(steps, level, position);
}

} // namespace

int leaveStatement(EngineContext& ctx, int level, int position) {
    Steps& steps = stepsOf(ctx, level);
    TEvalObj& statement = at(steps, position);
    // Restores the subject that enterLoop saved before the members replaced it.
    if (isClassLoop(statement.GType)) {
        ctx.State.ProcContext.Subject = statement.GParam[0];
        ctx.State.ProcContext.SubjectKind = statement.GParam[1];
    }
    const int blockLevel = statement.GLevel;
    if (isLastStep(steps, position)) {
        // Only an action, or a block whose children were all dropped, may be the last step of the
        // list.
        if (statement.GType != StepAction && !statement.ChildrenDropped)
            return PositionMalformed;
        return blockLevel > 0 ? FindParentStep(steps, blockLevel, position) : stepCount(steps);
    }
    // A statement sibling at the block's level comes next; a step at a shallower level means the
    // block is finished.
    for (int i = position + 1; i < stepCount(steps); ++i) {
        const TEvalObj& step = at(steps, i);
        if (step.GLevel == blockLevel && IsStatementType(step.GType))
            return i;
        if (step.GLevel < blockLevel)
            return upFromBlock(steps, blockLevel, position);
    }
    // The list ends inside the block: a nested block still goes back to its parent (a loop's
    // DO repeats), the top level ends normally.
    return blockLevel > 0 ? upFromBlock(steps, blockLevel, position) : stepCount(steps);
}

int leaveCondition(EngineContext& ctx, int level, int position) {
    Steps& steps = stepsOf(ctx, level);
    const TEvalObj& condition = at(steps, position);
    // Example: an OR condition that holds, or an AND condition that fails, finishes the parent at
    // once with that decision, skipping the remaining siblings.
    const bool decided = (condition.Decision && condition.GOper == OperatorOr) ||
                         (!condition.Decision && condition.GOper == OperatorAnd);
    if (decided)
        return finishParent(steps, findParent(steps, position, &IsConditionHolderType),
                            condition.Decision);
    if (isLastStep(steps, position))
        return foldIntoParent(steps, position);
    for (int i = position + 1; i < stepCount(steps); ++i) {
        const TEvalObj& step = at(steps, i);
        if (step.GLevel == condition.GLevel && IsConditionType(step.GType))
            return i;
        if (step.GLevel < condition.GLevel)
            return position == 0 ? PositionMalformed : foldIntoParent(steps, position);
    }
    return PositionMalformed;
}

int branchOnDecision(EngineContext& ctx, int level, int position) {
    Steps& steps = stepsOf(ctx, level);
    const TEvalObj& test = at(steps, position);
    // The IF's Decision was set by its conditions folding or deciding into it.
    return findForward(steps, position, test.GLevel, test.Decision ? &isThen : &isElse);
}

int returnToCondition(EngineContext& ctx, int level, int position) {
    Steps& steps = stepsOf(ctx, level);
    // After THEN or ELSE ends, the enclosing CONDITION finishes.
    return finishParent(steps, findParent(steps, position, &isCondition), true);
}

int goToUntil(EngineContext& ctx, int level, int position) {
    Steps& steps = stepsOf(ctx, level);
    return findForward(steps, position, at(steps, position).GLevel, &isUntil);
}

int returnToLoop(EngineContext& ctx, int level, int position) {
    Steps& steps = stepsOf(ctx, level);
    const int loop = findParent(steps, position, &isLoop);
    if (loop == PositionMalformed)
        return PositionMalformed;
    // An UNTIL that holds ends the loop.
    if (at(steps, position).Decision)
        return finishParent(steps, loop, true);
    // Another pass: the loop's next visit is a first visit, which counts the pass.
    TEvalObj& loopStep = at(steps, loop);
    // The counter stops at the int32 maximum instead of overflowing; enterLoop ends the loop once
    // it exceeds 999.
    if (loopStep.GParam[5] < std::numeric_limits<std::int32_t>::max())
        loopStep.GParam[5] += 1;
    return loop;
}

int leaveForEach(EngineContext& ctx, int level, int position) {
    Steps& steps = stepsOf(ctx, level);
    // Every member has been taken, so the class loop finishes; its own revisit restores the
    // subject.
    return finishParent(steps, findParent(steps, position, &isClassLoop), true);
}

int returnToForEach(EngineContext& ctx, int level, int position) {
    return findParent(stepsOf(ctx, level), position, &isForEach);
}

int repeatDo(EngineContext& ctx, int level, int position) {
    Steps& steps = stepsOf(ctx, level);
    TEvalObj& doStep = at(steps, position);
    // The walk back finds the FOR EACH or IN ROOM at the DO's level, which takes the next member.
    const int target = findBackward(steps, position, doStep.GLevel, &isMemberWalk);
    // Cleared so that the next member enters the DO with a first visit.
    doStep.Done = false;
    doStep.Decision = false;
    return target;
}

int leaveInRoom(EngineContext& ctx, int level, int position) {
    Steps& steps = stepsOf(ctx, level);
    TEvalObj& inRoom = at(steps, position);
    // The ROOM children are cleared so that the next member is tested against every room again.
    for (int i = position + 1; i < stepCount(steps); ++i) {
        TEvalObj& room = at(steps, i);
        if (room.GLevel != inRoom.GLevel + 1 || room.GType != StepRoom)
            break;
        room.Done = false;
        room.Decision = false;
    }
    const int target = findBackward(steps, position, inRoom.GLevel, &isLocationForEach);
    inRoom.Done = false;
    inRoom.Decision = false;
    return target;
}

int returnToInRoom(EngineContext& ctx, int level, int position) {
    return findParent(stepsOf(ctx, level), position, &isInRoom);
}

int returnToSwitch(EngineContext& ctx, int level, int position) {
    Steps& steps = stepsOf(ctx, level);
    // A finished CASE or OTHERWISE finishes its SWITCH, whose revisit then moves on as a
    // statement.
    return finishParent(steps, findParent(steps, position, &IsSwitchType), true);
}

} // namespace vesk::stepflow
