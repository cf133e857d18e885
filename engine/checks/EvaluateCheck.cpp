#include "checks/EvaluateCheck.h"

#include "checks/CheckCodes.h"
#include "checks/ChoiceChecks.h"
#include "checks/InputSearch.h"
#include "checks/ItemChecks.h"
#include "checks/PathChecks.h"
#include "checks/PersonChecks.h"
#include "checks/ValueChecks.h"

#include <iterator>

namespace vesk {

namespace {

// One entry per check code, in code order; nullptr: the code has no evaluation (False). A new
// check goes into its subject's file and takes its code's line here.
constexpr CheckFunction checkTable[] = {
    nullptr,                     // 0
    &CheckItemIsInRoom,          // 1 item is in room
    &CheckHasAppearance,         // 2 has Appearance
    &CheckHasState,              // 3 has State
    &CheckHasProperty,           // 4 has Property
    &CheckGlobalValueCompare,    // 5 GV compare
    &CheckPathHasStatus,         // 6 path has Status
    &CheckPathHasVisibility,     // 7 path has Visibility
    &CheckHasActiveTask,         // 8 has Active Task
    &CheckContextKindIs,         // 9 context item is of type
    &CheckContextSlotIs,         // 10 context slot is / isn't
    &CheckHasKnowledge,          // 11 has Knowledge
    &CheckHasAttitude,           // 12 has Attitude
    &CheckHasActiveMessage,      // 13 has Active Message
    nullptr,                     // 14 room visited: never evaluated
    &CheckScoreIs,               // 15 Score is
    &CheckGameTimeIs,            // 16 Game Turn / Days / Time is
    &CheckPersonPreRoomWas,      // 17 Pre-room of person was
    &CheckPersonPreviousRoomWas, // 18 Previous room of person was
    &CheckPersonLastMoved,       // 19 person last moved
    &CheckPathLeadsSomewhere,    // 20 Path exists
    &CheckPathHasType,           // 21 Path is Type
    &CheckPathLeadsToRoom,       // 22 Path leads to
    &CheckRoomHasLightSource,    // 23 room has a lightsource
    &CheckProcessProcedureIs,    // 24 Pre-/Post-Process Procedure is
    &CheckModeIs,                // 25 mode is Enabled / Disabled
    &CheckChoiceIsActive,        // 26 Choice is Active
    &CheckChoiceHasFrequency,    // 27 Choice has Frequency
    nullptr,                     // 28
    nullptr,                     // 29
    nullptr,                     // 30
    nullptr,                     // 31
    nullptr,                     // 32
    nullptr,                     // 33
    nullptr,                     // 34
    nullptr,                     // 35
    nullptr,                     // 36
    nullptr,                     // 37
    nullptr,                     // 38
    nullptr,                     // 39
    nullptr,                     // 40
    nullptr,                     // 41
    nullptr,                     // 42
    nullptr,                     // 43
    nullptr,                     // 44
    nullptr,                     // 45
    nullptr,                     // 46
    nullptr,                     // 47
    nullptr,                     // 48
    nullptr,                     // 49
    nullptr,                     // 50
    nullptr,                     // 51
    &CheckItemIsInClass,         // 52 item is in Class
    nullptr,                     // 53
    &CheckStrengthIs,            // 54 Strength is
    nullptr,                     // 55
    nullptr,                     // 56
    nullptr,                     // 57
    nullptr,                     // 58
    nullptr,                     // 59
    &CheckInputHasMessage,       // 60 Search input for message
    &CheckItemContainerIs,       // 61 item's container is
};
static_assert(std::size(checkTable) == CheckCodeCount, "one entry per check code");

} // namespace

bool EvaluateCheck(EngineContext& ctx, const TEvalObj& step) {
    if (step.GFunc < 0 || step.GFunc >= CheckCodeCount)
        return false;
    const CheckFunction check = checkTable[step.GFunc];
    return check != nullptr && check(ctx, step);
}

} // namespace vesk
