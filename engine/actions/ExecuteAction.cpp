#include "actions/ExecuteAction.h"

#include "actions/ActionCodes.h"
#include "actions/FlowActions.h"
#include "actions/MessageActions.h"
#include "actions/ValueActions.h"

#include <iterator>

namespace vesk {

namespace {

// One entry per action code, in code order; nullptr: the code does nothing (result done). A new
// action goes into its subject's file beside FlowActions and takes its code's line here.
constexpr ActionFunction actionTable[] = {
    nullptr,           // 0
    &ShowMessage,      // 1 Show Msg
    nullptr,           // 2 Set Appearance
    nullptr,           // 3 Set State
    nullptr,           // 4 Set Property / Unset Property
    nullptr,           // 5 Move item to room
    nullptr,           // 6 Allow Move / Prevent Move, Reported / Silent
    &GlobalArithmetic, // 7 GV arithmetic
    nullptr,           // 8 Copy scenery to room
    nullptr,           // 9 Delete scenery from room
    &BreakLoop,        // 10 Break Loop
    &CallProcedure,    // 11 Call Procedure
    &JumpToProcedure,  // 12 Jump to Procedure
    nullptr,           // 13 Cut Scene
    nullptr,           // 14 Move room to co-ordinates
    nullptr,           // 15 Enable / Disable a mode
    nullptr,           // 16 Create a path
    nullptr,           // 17 Destroy path
    nullptr,           // 18 Set path Status
    nullptr,           // 19 Set path Visibility
    nullptr,           // 20 For path, set Move / Look / Throw Procedure
    nullptr,           // 21 Set Active Task
    &EndProcedure,     // 22 End Procedure - Relative / Absolute
    nullptr,           // 23 Open Conversation
    nullptr,           // 24 Overwrite / Append Message
    nullptr,           // 25 Standard response
    nullptr,           // 26 Move an item to a room, to the room of an item or to Room GV
    nullptr,           // 27 Game Turn, Game Days and Game Time arithmetic
    nullptr,           // 28 Allow / Prevent Look (Dir)
    nullptr,           // 29 Set Choice to Valid / Invalid
    nullptr,           // 30 Set Knowledge / Unset Knowledge
    nullptr,           // 31 Set / Improve / Worsen Attitude
    nullptr,           // 32 End Game
    nullptr,           // 33 Count items in a room and store in GV
    nullptr,           // 34 Set Active Message
    nullptr,           // 35 Set Response
    nullptr,           // 36 Score arithmetic
    nullptr,           // 37 Allow / Prevent Throw (Dir)
    nullptr,           // 38 Store Score, Strength, Game Turn, Days or Time in GV
    nullptr,           // 39 Move person in direction
    nullptr,           // 40 Set room Status: nothing happens
    nullptr,           // 41 Set Choice Active / Inactive
    nullptr,           // 42 Set Context
    nullptr,           // 43 Store a room in GV
    nullptr,           // 44 Set Pre-Process / Post-Process Procedure
    nullptr,           // 45
    nullptr,           // 46
    nullptr,           // 47
    nullptr,           // 48
    nullptr,           // 49
    nullptr,           // 50 Show Image
    nullptr,           // 51 Change Style
    nullptr,           // 52
    nullptr,           // 53 Clear Narrative
    nullptr,           // 54
    nullptr,           // 55 Strength arithmetic
    nullptr,           // 56 Set Weight
    nullptr,           // 57 Store Weight in GV
    nullptr,           // 58 Store weight in room in GV
    nullptr,           // 59 Play Sound
    nullptr,           // 60 List items of room in message
    nullptr,           // 61 Make an item a container, or not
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
