/*
 * Hands one action step of a game procedure to the function for its action code. A table built at
 * compile time maps each named code to its function. ExecuteAction looks up the step's GFunc there
 * and passes on the step and the engine context, so each action reads and changes the shared state
 * through the context. It then returns a flow result to the interpreter.
 */
#include "actions/ExecuteAction.h"

#include "CodeTable.h"
#include "actions/ActionCodes.h"
#include "actions/ConversationAction.h"
#include "actions/FlowActions.h"
#include "actions/GameOverAction.h"
#include "actions/ItemActions.h"
#include "actions/MapActions.h"
#include "actions/MessageActions.h"
#include "actions/MoveActions.h"
#include "actions/MoveVerdictAction.h"
#include "actions/PathActions.h"
#include "actions/PresentationActions.h"
#include "actions/ValueActions.h"
#include "actions/VerdictActions.h"
#include "actions/WeightActions.h"

namespace vesk {

namespace {

// The function of each action code, by name; codes without one do nothing (result done). A new
// action goes into its subject's file beside FlowActions and adds its line here.
constexpr auto actionTable = MakeCodeTable<ActionFunction, ActionCodeCount>({
    {ActionShowMessage, &ShowMessage},
    {ActionSetAppearance, &ChangeAppearance},
    {ActionSetState, &ChangeState},
    {ActionSetProperty, &ChangeProperty},
    {ActionMoveItem, &MoveItemToRoom},
    {ActionAllowMove, &SetMoveVerdict},
    {ActionGlobalArithmetic, &GlobalArithmetic},
    {ActionCopyScenery, &CopyScenery},
    {ActionDeleteScenery, &DeleteScenery},
    {ActionBreakLoop, &BreakLoop},
    {ActionCallProcedure, &CallProcedure},
    {ActionJumpToProcedure, &JumpToProcedure},
    {ActionCutScene, &CutScene},
    {ActionMoveRoom, &MoveRoomOnMap},
    {ActionSetMode, &SetMode},
    {ActionCreatePath, &CreatePath},
    {ActionDestroyPath, &DestroyPath},
    {ActionSetPathStatus, &SetPathStatus},
    {ActionSetPathVisibility, &SetVisibility},
    {ActionSetPathProcedure, &SetPathProcedure},
    {ActionSetActiveTask, &SetActiveTask},
    {ActionEndProcedure, &EndProcedure},
    {ActionOpenConversation, &OpenConversation},
    {ActionWriteMessage, &WriteMessage},
    {ActionStandardResponse, &StandardResponse},
    {ActionMoveToRoom, &MoveToFoundRoom},
    {ActionGameTimeArithmetic, &ClockArithmetic},
    {ActionAllowLook, &PathVerdict},
    {ActionSetChoiceValid, &SetChoiceValid},
    {ActionSetKnowledge, &ChangeKnowledge},
    {ActionSetAttitude, &ChangeAttitude},
    {ActionEndGame, &EndGame},
    {ActionCountItems, &CountItemsInRoom},
    {ActionSetActiveMessage, &SetActiveMessage},
    {ActionSetResponse, &SetResponse},
    {ActionScoreArithmetic, &ChangeScore},
    {ActionAllowThrow, &PathVerdict},
    {ActionStoreInGlobal, &StoreInGlobal},
    {ActionMovePerson, &MovePersonAlong},
    {ActionSetChoiceActive, &SetChoiceActive},
    {ActionSetContext, &SetContextSlot},
    {ActionStoreRoom, &StoreRoom},
    {ActionSetProcessProcedure, &SetTurnProcedure},
    {ActionShowImage, &ShowImage},
    {ActionChangeStyle, &ChangeStyle},
    {ActionClearNarrative, &ClearPage},
    {ActionStrengthArithmetic, &ChangeStrength},
    {ActionSetWeight, &SetWeight},
    {ActionStoreWeight, &StoreWeight},
    {ActionStoreRoomWeight, &StoreRoomWeight},
    {ActionPlaySound, &PlaySound},
    {ActionListRoomItems, &WriteRoomList},
    {ActionMakeContainer, &MakeContainer},
});
// With ActionCodeCount 62 the table covers codes 0 to 61, so its last entry is code 61, Make
// Container. Raising ActionCodeCount without a function for the new top code fails this check at
// compile time, and so does leaving out the top code's line.
static_assert(actionTable.back() != nullptr, "the table ends at the highest action code");

} // namespace

TActionResult ExecuteAction(EngineContext& ctx, const TEvalObj& step) {
    // Codes 28 and 37 share PathVerdict, which gets the whole step and so its GFunc. Codes with no
    // function, such as 0, 40 (Set room Status) or 52, have no function here.
    const ActionFunction action = CodeTableEntry(actionTable, step.GFunc);
    // A step without a function returns FlowDone, the same result an action gives when it does
    // nothing, so the step counts as carried out.
    return action != nullptr ? action(ctx, step) : FlowDone;
}

} // namespace vesk
