#include "procedures/StepFlow.h"

#include "CodeTable.h"
#include "EngineContext.h"
#include "actions/ExecuteAction.h"
#include "checks/EvaluateCheck.h"
#include "gamedb/Data.h"
#include "procedures/Context.h"
#include "procedures/GlobalValues.h"
#include "procedures/StepSearch.h"
#include "procedures/StepTypes.h"
#include "procedures/StepVisits.h"
#include "world/Location.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>

namespace vesk {

namespace stepflow {

namespace {

// The forms of SWITCH on the location of something (GParam0): 1 to 3 the room of object,
// scenery item or person GParam1, then these.
enum SwitchLocationForm : int {
    LocationOfContext = 4, // a room of the context, chosen by GParam1 as below
    LocationInGlobal = 5,  // the value of global variable GParam1
};

// The rooms of the context a SWITCH on the location reads.
enum ContextLocation : int {
    RoomOfSubject = 1,
    RoomOfObject = 2,
    ActionRoomOfContext = 3,
    PersonRoomOfContext = 4,
};

// The number of iterations after which a [Loop] ends as if its UNTIL held.
constexpr int LastLoopIteration = 999;

struct VisitRule {
    Visit first = nullptr; // the step is not done
    Visit again = nullptr; // the step is done
};

constexpr auto visitRules = MakeCodeTable<VisitRule, StepTypeCount>({
    {StepCondition, {&enterCondition, &leaveStatement}},
    {StepLoop, {&enterLoop, &leaveStatement}},
    {StepCheck, {&evaluateCheck, &leaveCondition}},
    {StepGroup, {&enterConditions, &leaveCondition}},
    {StepAction, {&executeAction, &leaveStatement}},
    {StepIf, {&enterConditions, &branchOnDecision}},
    {StepThen, {&enterStatements, &returnToCondition}},
    {StepElse, {&enterStatements, &returnToCondition}},
    {StepConnector, {&passConnector, &passConnector}},
    {StepRepeat, {&enterStatements, &goToUntil}},
    {StepUntil, {&enterConditions, &returnToLoop}},
    {StepLocationLoop, {&enterLoop, &leaveStatement}},
    {StepClassLoop, {&enterLoop, &leaveStatement}},
    {StepClassForEach, {&takeForEach, &leaveForEach}},
    {StepClassMembers, {&takeClassMember, &returnToForEach}},
    {StepClassDo, {&enterStatements, &repeatDo}},
    {StepLocationForEach, {&takeForEach, &leaveForEach}},
    {StepLocationMembers, {&takeClassMember, &returnToForEach}},
    {StepInRoom, {&takeInRoom, &leaveInRoom}},
    {StepRoom, {&testRoom, &returnToInRoom}},
    {StepLocationDo, {&enterStatements, &repeatDo}},
    {StepSwitchLocation, {&switchOnLocation, &leaveStatement}},
    {StepSwitchContext, {&switchOnContext, &leaveStatement}},
    {StepSwitchGlobal, {&switchOnGlobal, &leaveStatement}},
    {StepOtherwise, {&enterBranch, &returnToSwitch}},
    {StepCaseLocation, {&enterBranch, &returnToSwitch}},
    {StepCaseItem, {&enterBranch, &returnToSwitch}},
    {StepCaseGlobal, {&enterBranch, &returnToSwitch}},
});

// Every kind the runner loads has both visits, and no other kind has any, so a loaded step
// always moves the flow on.
constexpr bool everyLoadedTypeHasRules() {
    for (int type = 0; type < StepTypeCount; ++type) {
        const VisitRule& rule = visitRules[static_cast<std::size_t>(type)];
        const bool hasRules = rule.first != nullptr && rule.again != nullptr;
        if (hasRules != IsLoadedStepType(static_cast<TStepType>(type)))
            return false;
    }
    return true;
}
static_assert(everyLoadedTypeHasRules(), "a visit rule for each loaded kind of step");

// The loaded step at (level, position) when both are in range, else nullptr.
TEvalObj* stepAt(EngineContext& ctx, int level, int position) {
    if (!IsProcedureLevel(level))
        return nullptr;
    Steps& steps = stepsOf(ctx, level);
    return position >= 0 && position < stepCount(steps) ? &at(steps, position) : nullptr;
}

bool isLoopStart(TStepType type) {
    return type == StepRepeat || type == StepClassForEach || type == StepLocationForEach;
}

bool isDoOrInRoom(TStepType type) {
    return type == StepClassDo || type == StepInRoom;
}

bool isLocationDo(TStepType type) {
    return type == StepLocationDo;
}

bool isClassLoop(TStepType type) {
    return type == StepLocationLoop || type == StepClassLoop;
}

// Break Loop: the innermost [Loop] enclosing the step, counting back over the [Loop] and UNTIL
// steps of complete loops before it.
int innermostLoop(Steps& steps, int position) {
    int loopsFound = 0;
    int loopsNeeded = 1;
    for (int i = position - 1; i >= 0; --i) {
        const TStepType type = at(steps, i).GType;
        if (type == StepLoop)
            ++loopsFound;
        else if (type == StepUntil)
            ++loopsNeeded;
        if (loopsFound == loopsNeeded) {
            at(steps, i).Done = true;
            return i;
        }
    }
    return PositionMalformed;
}

// FOR EACH and IN ROOM: the first step of the block, up to the sibling that `stop` names, that
// is not done yet becomes the position; when every one is done, so is the step itself.
int takeNextUndone(Steps& steps, int position, TypeTest stop) {
    TEvalObj& walker = at(steps, position);
    for (int i = position + 1; i < stepCount(steps); ++i) {
        const TEvalObj& step = at(steps, i);
        if (step.GLevel < walker.GLevel || (step.GLevel == walker.GLevel && stop(step.GType)))
            break;
        if (!step.Done)
            return i;
    }
    walker.Done = true;
    return position;
}

// Starts the steps from `from` up to `end` afresh: none done, the counters of the loops among
// them at 0. Their decisions stay as they are: a step not done is visited first, and the flow
// reads a decision only after this pass has set it (a check's when it is evaluated, a group's,
// an IF's or an UNTIL's when its checks fold or decide into it), so no decision of an earlier
// pass or member shows.
void startAfresh(Steps& steps, int from, int end) {
    for (int i = from; i < end; ++i) {
        TEvalObj& step = at(steps, i);
        step.Done = false;
        if (HasStepCounter(step.GType))
            step.GParam[5] = 0;
    }
}

// The end of a block: the first step after `position` at the block's level or above.
int blockEnd(const Steps& steps, int position) {
    const int level = at(steps, position).GLevel;
    int end = position + 1;
    while (end < stepCount(steps) && at(steps, end).GLevel > level)
        ++end;
    return end;
}

// The end of a loop's body: the first step after the loop below its level, or at its level and
// a statement.
int loopBodyEnd(const Steps& steps, int position) {
    const int level = at(steps, position).GLevel;
    int end = position + 1;
    for (; end < stepCount(steps); ++end) {
        const TEvalObj& step = at(steps, end);
        if (step.GLevel < level || (step.GLevel == level && IsStatementType(step.GType)))
            break;
    }
    return end;
}

// A class or room step that found its member: the loop's body (DO or IN ROOM, one level up and
// after it, as `isBody` names) is entered afresh. The steps of a DO are started afresh as well,
// so that every member runs them anew and every condition or switch among them decides again;
// an IN ROOM's room steps are cleared by its own revisit.
int enterLoopBody(Steps& steps, int position, TypeTest isBody) {
    const int body = findForward(steps, position, at(steps, position).GLevel - 1, isBody);
    if (body == PositionMalformed)
        return body;
    at(steps, body).Done = false;
    if (at(steps, body).GType != StepInRoom)
        startAfresh(steps, body + 1, blockEnd(steps, body));
    return body;
}

// The walk of the SWITCH kinds once their value is known.
int takeCase(EngineContext& ctx, int level, int position, int value, int second) {
    Steps& steps = stepsOf(ctx, level);
    at(steps, position).Done = true;
    return FindCaseStep(steps, position, value, second);
}

} // namespace

int enterCondition(EngineContext& ctx, int level, int position) {
    return enterBlock(stepsOf(ctx, level), position, [](TStepType type) { return type == StepIf; });
}

int enterLoop(EngineContext& ctx, int level, int position) {
    Steps& steps = stepsOf(ctx, level);
    TEvalObj& loop = at(steps, position);
    if (isClassLoop(loop.GType)) {
        // Saved before anything else, so that every way out restores the subject it had.
        loop.GParam[0] = ctx.State.ProcContext.Subject;
        loop.GParam[1] = ctx.State.ProcContext.SubjectKind;
    }
    if (loop.GParam[5] > LastLoopIteration) {
        finish(loop);
        return position;
    }
    const int next = enterBlock(steps, position, &isLoopStart);
    if (next != position + 1)
        return next;
    startAfresh(steps, position + 1, loopBodyEnd(steps, position));
    return next;
}

int evaluateCheck(EngineContext& ctx, int level, int position) {
    const TEvalObj check = at(stepsOf(ctx, level), position);
    const bool decision = EvaluateCheck(ctx, check);
    if (TEvalObj* step = stepAt(ctx, level, position))
        finish(*step, decision);
    return position;
}

int enterConditions(EngineContext& ctx, int level, int position) {
    return enterBlock(stepsOf(ctx, level), position, &IsConditionType);
}

int executeAction(EngineContext& ctx, int level, int position) {
    SharedState& state = ctx.State;
    const int depth = state.ProcDepth;
    const int shownProcedure = state.StepDebugger.Procedure;
    const TEvalObj action = at(stepsOf(ctx, level), position);
    switch (ExecuteAction(ctx, action)) {
    case FlowDone:
    case FlowLevelsLeft:
        // The flags go into the list of the level running now; when the action left every
        // level, the procedure stops.
        if (TEvalObj* step = stepAt(ctx, state.ProcDepth, position)) {
            finish(*step);
            return position;
        }
        return PositionStopped;
    case FlowBreakLoop:
        return IsProcedureLevel(level) ? innermostLoop(stepsOf(ctx, level), position)
                                       : PositionStopped;
    case FlowStopProcedure:
        return PositionStopped;
    case FlowCallRecorded:
        if (TEvalObj* step = stepAt(ctx, depth, position)) {
            state.ProcFrames[static_cast<std::size_t>(depth)] = {position, shownProcedure};
            finish(*step);
        }
        return position;
    }
    return position;
}

int enterStatements(EngineContext& ctx, int level, int position) {
    return enterBlock(stepsOf(ctx, level), position, &IsStatementType);
}

int passConnector(EngineContext& ctx, int level, int position) {
    return isLastStep(stepsOf(ctx, level), position) ? PositionMalformed : position + 1;
}

int enterBranch(EngineContext& ctx, int level, int position) {
    Steps& steps = stepsOf(ctx, level);
    TEvalObj& branch = at(steps, position);
    if (!isLastStep(steps, position) && at(steps, position + 1).GLevel == branch.GLevel + 1)
        return position + 1;
    // A CASE or OTHERWISE without statements finishes at once.
    finish(branch);
    return position;
}

int takeForEach(EngineContext& ctx, int level, int position) {
    return takeNextUndone(stepsOf(ctx, level), position, &isDoOrInRoom);
}

int takeClassMember(EngineContext& ctx, int level, int position) {
    const TEvalObj classStep = at(stepsOf(ctx, level), position);
    // Class rows of table i name the kind of their members plus 4.
    const std::int64_t kind = std::int64_t{classStep.GParam[1]} - ClassKindOffset;
    // The member at the step's count in the class as it stands; the class is kept in memory
    // while i stays unchanged, so that a pass costs the same whatever the size of the class.
    const std::size_t taken = static_cast<std::size_t>(std::max(classStep.GParam[5], 0));
    std::optional<ItemRef> member;
    if (kind >= std::numeric_limits<int>::min()) {
        const std::vector<ItemRef>& members = ctx.Data.LoopClasses.Members(
            classStep.GParam[0], static_cast<TItemKind>(static_cast<int>(kind)));
        if (taken < members.size())
            member = members[taken];
    }
    TEvalObj* step = stepAt(ctx, level, position);
    if (step == nullptr)
        return PositionStopped;
    if (!member) {
        step->Done = true;
        return position;
    }
    step->GParam[5] += 1;
    ctx.State.ProcContext.Subject = member->number;
    ctx.State.ProcContext.SubjectKind = member->kind;
    return enterLoopBody(stepsOf(ctx, level), position, &isDoOrInRoom);
}

int takeInRoom(EngineContext& ctx, int level, int position) {
    return takeNextUndone(stepsOf(ctx, level), position, &isLocationDo);
}

int testRoom(EngineContext& ctx, int level, int position) {
    const TProcedureContext context = ctx.State.ProcContext;
    const int room = at(stepsOf(ctx, level), position).GParam[0];
    const bool holdsSubject = IsItemInRoom(ctx, context.SubjectItem(), room);
    TEvalObj* step = stepAt(ctx, level, position);
    if (step == nullptr)
        return PositionStopped;
    step->Done = true;
    if (!holdsSubject)
        return position;
    return enterLoopBody(stepsOf(ctx, level), position, &isLocationDo);
}

int switchOnLocation(EngineContext& ctx, int level, int position) {
    const TEvalObj step = at(stepsOf(ctx, level), position);
    const TProcedureContext& context = ctx.State.ProcContext;
    const int form = step.GParam[0];
    const int operand = step.GParam[1];
    int value = 0;
    if (form >= KindObject && form <= KindPerson) {
        value = ItemRoom(ctx.Data, {operand, form});
    } else if (form == LocationOfContext) {
        if (operand == RoomOfSubject)
            value = ItemRoom(ctx.Data, context.SubjectItem());
        else if (operand == RoomOfObject)
            value = ItemRoom(ctx.Data, context.ObjectItem());
        else if (operand == ActionRoomOfContext)
            value = context.ActionRoom;
        else if (operand == PersonRoomOfContext)
            value = context.PersonRoom;
    } else if (form == LocationInGlobal) {
        value = GetGlobalValue(ctx.Data, operand);
    }
    return takeCase(ctx, level, position, value, -1);
}

int switchOnContext(EngineContext& ctx, int level, int position) {
    const TProcedureContext& context = ctx.State.ProcContext;
    const int slot = at(stepsOf(ctx, level), position).GParam[0];
    if (slot == ContextSubject)
        return takeCase(ctx, level, position, context.Subject, context.SubjectKind);
    if (slot == ContextObject)
        return takeCase(ctx, level, position, context.Object, context.ObjectKind);
    return takeCase(ctx, level, position, 0, 0);
}

int switchOnGlobal(EngineContext& ctx, int level, int position) {
    const int number = at(stepsOf(ctx, level), position).GParam[0];
    const int value = GetGlobalValue(ctx.Data, number);
    return takeCase(ctx, level, position, value, -1);
}

} // namespace stepflow

void ExecuteStep(EngineContext& ctx, int& position) {
    const int level = ctx.State.ProcDepth;
    const TEvalObj* step = stepflow::stepAt(ctx, level, position);
    if (step == nullptr || step->GType < 0 || step->GType >= StepTypeCount)
        return;
    const stepflow::VisitRule& rule = stepflow::visitRules[static_cast<std::size_t>(step->GType)];
    const stepflow::Visit visit = step->Done ? rule.again : rule.first;
    if (visit != nullptr)
        position = visit(ctx, level, position);
}

} // namespace vesk
