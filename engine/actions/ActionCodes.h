#pragma once

namespace vesk {

// What an action step does (its GFunc). Codes without a name here, and code 40, do nothing.
enum TActionCode : int {
    ActionShowMessage = 1,          // Show Msg
    ActionSetAppearance = 2,        // Set Appearance
    ActionSetState = 3,             // Set State
    ActionSetProperty = 4,          // Set Property / Unset Property
    ActionMoveItem = 5,             // Move item to room
    ActionAllowMove = 6,            // Allow Move / Prevent Move, Reported / Silent
    ActionGlobalArithmetic = 7,     // GV arithmetic
    ActionCopyScenery = 8,          // Copy scenery to room
    ActionDeleteScenery = 9,        // Delete scenery from room
    ActionBreakLoop = 10,           // Break Loop
    ActionCallProcedure = 11,       // Call Procedure
    ActionJumpToProcedure = 12,     // Jump to Procedure
    ActionCutScene = 13,            // Cut Scene
    ActionMoveRoom = 14,            // Move room to co-ordinates
    ActionSetMode = 15,             // Enable / Disable a mode
    ActionCreatePath = 16,          // Create a path
    ActionDestroyPath = 17,         // Destroy path
    ActionSetPathStatus = 18,       // Set path Status
    ActionSetPathVisibility = 19,   // Set path Visibility
    ActionSetPathProcedure = 20,    // For path, set Move / Look / Throw Procedure
    ActionSetActiveTask = 21,       // Set Active Task
    ActionEndProcedure = 22,        // End Procedure - Relative / Absolute
    ActionOpenConversation = 23,    // Open Conversation
    ActionWriteMessage = 24,        // Overwrite / Append Message
    ActionStandardResponse = 25,    // Standard response
    ActionMoveToRoom = 26,          // Move an item to a room, to the room of an item or to Room GV
    ActionGameTimeArithmetic = 27,  // Game Turn, Game Days and Game Time arithmetic
    ActionAllowLook = 28,           // Allow / Prevent Look (Dir)
    ActionSetChoiceValid = 29,      // Set Choice to Valid / Invalid
    ActionSetKnowledge = 30,        // Set Knowledge / Unset Knowledge
    ActionSetAttitude = 31,         // Set / Improve / Worsen Attitude
    ActionEndGame = 32,             // End Game
    ActionCountItems = 33,          // Count items in a room and store in GV
    ActionSetActiveMessage = 34,    // Set Active Message
    ActionSetResponse = 35,         // Set Response
    ActionScoreArithmetic = 36,     // Score arithmetic
    ActionAllowThrow = 37,          // Allow / Prevent Throw (Dir)
    ActionStoreInGlobal = 38,       // Store Score, Strength, Game Turn, Days or Time in GV
    ActionMovePerson = 39,          // Move person in direction
    ActionSetRoomStatus = 40,       // Set room Status: nothing happens
    ActionSetChoiceActive = 41,     // Set Choice Active / Inactive
    ActionSetContext = 42,          // Set Context
    ActionStoreRoom = 43,           // Store a room in GV
    ActionSetProcessProcedure = 44, // Set Pre-Process / Post-Process Procedure
    ActionShowImage = 50,           // Show Image
    ActionChangeStyle = 51,         // Change Style
    ActionClearNarrative = 53,      // Clear Narrative
    ActionStrengthArithmetic = 55,  // Strength arithmetic
    ActionSetWeight = 56,           // Set Weight
    ActionStoreWeight = 57,         // Store Weight in GV
    ActionStoreRoomWeight = 58,     // Store weight in room in GV
    ActionPlaySound = 59,           // Play Sound
    ActionListRoomItems = 60,       // List items of room in message
    ActionMakeContainer = 61,       // Make an item a container, or not
    ActionCodeCount = 62,           // codes 0 to 61 have an entry in the action table
};

} // namespace vesk
