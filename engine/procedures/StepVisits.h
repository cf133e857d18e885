#pragma once

namespace vesk {
struct EngineContext;
}

// The visits of the step flow, one function per kind of step and visit. Each performs one
// visit of the step at `position` in the list of `level` and returns the new position; it
// fetches the list anew after every call that may run procedures or windows.
namespace vesk::stepflow {

using Visit = int (*)(EngineContext& ctx, int level, int position);

// ----- First visits (the step is not done) -----
int enterCondition(EngineContext& ctx, int level, int position);
int enterLoop(EngineContext& ctx, int level, int position);
int evaluateCheck(EngineContext& ctx, int level, int position);
int enterConditions(EngineContext& ctx, int level, int position);
int executeAction(EngineContext& ctx, int level, int position);
int enterStatements(EngineContext& ctx, int level, int position);
int passConnector(EngineContext& ctx, int level, int position);
int enterBranch(EngineContext& ctx, int level, int position);
int takeForEach(EngineContext& ctx, int level, int position);
int takeClassMember(EngineContext& ctx, int level, int position);
int takeInRoom(EngineContext& ctx, int level, int position);
int testRoom(EngineContext& ctx, int level, int position);
int switchOnLocation(EngineContext& ctx, int level, int position);
int switchOnContext(EngineContext& ctx, int level, int position);
int switchOnGlobal(EngineContext& ctx, int level, int position);

// ----- Revisits (the step is done) -----
int leaveStatement(EngineContext& ctx, int level, int position);
int leaveCondition(EngineContext& ctx, int level, int position);
int branchOnDecision(EngineContext& ctx, int level, int position);
int returnToCondition(EngineContext& ctx, int level, int position);
int goToUntil(EngineContext& ctx, int level, int position);
int returnToLoop(EngineContext& ctx, int level, int position);
int leaveForEach(EngineContext& ctx, int level, int position);
int returnToForEach(EngineContext& ctx, int level, int position);
int repeatDo(EngineContext& ctx, int level, int position);
int leaveInRoom(EngineContext& ctx, int level, int position);
int returnToInRoom(EngineContext& ctx, int level, int position);
int returnToSwitch(EngineContext& ctx, int level, int position);

} // namespace vesk::stepflow
