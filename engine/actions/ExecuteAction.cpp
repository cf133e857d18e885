#include "actions/ExecuteAction.h"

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

#include <iterator>

namespace vesk {

namespace {

// One entry per action code, in code order; nullptr: the code does nothing (result done). A new
// action goes into its subject's file beside FlowActions and takes its code's line here.
constexpr ActionFunction actionTable[] = {
    nullptr,           // 0
    &ShowMessage,      // 1 Show Msg
    &ChangeAppearance, // 2 Set Appearance
    &ChangeState,      // 3 Set State
    &ChangeProperty,   // 4 Set Property / Unset Property
    &MoveItemToRoom,   // 5 Move item to room
    &SetMoveVerdict,   // 6 Allow Move / Prevent Move, Reported / Silent
    &GlobalArithmetic, // 7 GV arithmetic
    &CopyScenery,      // 8 Copy scenery to room
    &DeleteScenery,    // 9 Delete scenery from room
    &BreakLoop,        // 10 Break Loop
    &CallProcedure,    // 11 Call Procedure
    &JumpToProcedure,  // 12 Jump to Procedure
    &CutScene,         // 13 Cut Scene
    &MoveRoomOnMap,    // 14 Move room to co-ordinates
    &SetMode,          // 15 Enable / Disable a mode
    &CreatePath,       // 16 Create a path
    &DestroyPath,      // 17 Destroy path
    &SetPathStatus,    // 18 Set path Status
    &SetVisibility,    // 19 Set path Visibility
    &SetPathProcedure, // 20 For path, set Move / Look / Throw Procedure
    &SetActiveTask,    // 21 Set Active Task
    &EndProcedure,     // 22 End Procedure - Relative / Absolute
    &OpenConversation, // 23 Open Conversation
    &WriteMessage,     // 24 Overwrite / Append Message
    &StandardResponse, // 25 Standard response
    &MoveToFoundRoom,  // 26 Move an item to a room, to the room of an item or to Room GV
    &ClockArithmetic,  // 27 Game Turn, Game Days and Game Time arithmetic
    &PathVerdict,      // 28 Allow / Prevent Look (Dir)
    &SetChoiceValid,   // 29 Set Choice to Valid / Invalid
    &ChangeKnowledge,  // 30 Set Knowledge / Unset Knowledge
    &ChangeAttitude,   // 31 Set / Improve / Worsen Attitude
    &EndGame,          // 32 End Game
    &CountItemsInRoom, // 33 Count items in a room and store in GV
    &SetActiveMessage, // 34 Set Active Message
    &SetResponse,      // 35 Set Response
    &ChangeScore,      // 36 Score arithmetic
    &PathVerdict,      // 37 Allow / Prevent Throw (Dir)
    &StoreInGlobal,    // 38 Store Score, Strength, Game Turn, Days or Time in GV
    &MovePersonAlong,  // 39 Move person in direction
    nullptr,           // 40 Set room Status: nothing happens
    &SetChoiceActive,  // 41 Set Choice Active / Inactive
    &SetContextSlot,   // 42 Set Context
    &StoreRoom,        // 43 Store a room in GV
    &SetTurnProcedure, // 44 Set Pre-Process / Post-Process Procedure
    nullptr,           // 45
    nullptr,           // 46
    nullptr,           // 47
    nullptr,           // 48
    nullptr,           // 49
    &ShowImage,        // 50 Show Image
    &ChangeStyle,      // 51 Change Style
    nullptr,           // 52
    &ClearPage,        // 53 Clear Narrative
    nullptr,           // 54
    &ChangeStrength,   // 55 Strength arithmetic
    &SetWeight,        // 56 Set Weight
    &StoreWeight,      // 57 Store Weight in GV
    &StoreRoomWeight,  // 58 Store weight in room in GV
    &PlaySound,        // 59 Play Sound
    &WriteRoomList,    // 60 List items of room in message
    &MakeContainer,    // 61 Make an item a container, or not
};
static_assert(std::size(actionTable) == ActionCodeCount, "one entry per action code");

} // namespace

TActionResult ExecuteAction(EngineContext& ctx, const TEvalObj& step) {
    if (step.GFunc < 0 || step.GFunc >= ActionCodeCount)
        return FlowDone;
    const ActionFunction action = actionTable[step.GFunc];
    return action != nullptr ? action(ctx, step) : FlowDone;
}

} // namespace vesk
