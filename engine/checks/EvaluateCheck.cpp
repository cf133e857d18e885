/*
 * Dispatches a check step to its evaluation by the step's GFunc code. The table is built at
 * compile time from pairs of code and function, sized by CheckCodeCount. Codes with no pair, such
 * as 14, hold null, and the dispatcher answers False for them.
 */
#include "checks/EvaluateCheck.h"

#include "CodeTable.h"
#include "checks/CheckCodes.h"
#include "checks/ChoiceChecks.h"
#include "checks/InputSearch.h"
#include "checks/ItemChecks.h"
#include "checks/PathChecks.h"
#include "checks/PersonChecks.h"
#include "checks/ValueChecks.h"

namespace vesk {

namespace {

// The evaluation of each check code, by name; codes without one answer False. A new check goes
// into its subject's file and adds its line here.
constexpr auto checkTable = MakeCodeTable<CheckFunction, CheckCodeCount>({
    {CheckItemInRoom, &CheckItemIsInRoom},
    {CheckAppearance, &CheckHasAppearance},
    {CheckState, &CheckHasState},
    {CheckProperty, &CheckHasProperty},
    {CheckGlobalValue, &CheckGlobalValueCompare},
    {CheckPathStatus, &CheckPathHasStatus},
    {CheckPathVisibility, &CheckPathHasVisibility},
    {CheckActiveTask, &CheckHasActiveTask},
    {CheckContextKind, &CheckContextKindIs},
    {CheckContextSlot, &CheckContextSlotIs},
    {CheckKnowledge, &CheckHasKnowledge},
    {CheckAttitude, &CheckHasAttitude},
    {CheckActiveMessage, &CheckHasActiveMessage},
    {CheckScore, &CheckScoreIs},
    {CheckGameTime, &CheckGameTimeIs},
    {CheckPreRoom, &CheckPersonPreRoomWas},
    {CheckPreviousRoom, &CheckPersonPreviousRoomWas},
    {CheckLastMove, &CheckPersonLastMoved},
    {CheckPathExists, &CheckPathLeadsSomewhere},
    {CheckPathType, &CheckPathHasType},
    {CheckPathLeadsTo, &CheckPathLeadsToRoom},
    {CheckLightSource, &CheckRoomHasLightSource},
    {CheckProcessProcedure, &CheckProcessProcedureIs},
    {CheckMode, &CheckModeIs},
    {CheckChoiceActive, &CheckChoiceIsActive},
    {CheckChoiceFrequency, &CheckChoiceHasFrequency},
    {CheckInClass, &CheckItemIsInClass},
    {CheckStrength, &CheckStrengthIs},
    {CheckSearchInput, &CheckInputHasMessage},
    {CheckContainer, &CheckItemContainerIs},
});
// The last entry, code 61, must have a function. If the highest code loses its line, or
// CheckCodeCount grows past it, compilation fails here.
static_assert(checkTable.back() != nullptr, "the table ends at the highest check code");

} // namespace

bool EvaluateCheck(EngineContext& ctx, const TEvalObj& step) {
    const CheckFunction check = CodeTableEntry(checkTable, step.GFunc);
    // The null test comes first, so an unlisted code never calls through a null pointer.
    return check != nullptr && check(ctx, step);
}

} // namespace vesk
