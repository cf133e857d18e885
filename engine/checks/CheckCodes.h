#pragma once

namespace vesk {

// The question a check step asks (its GFunc). Codes without a name here, and code 14, have no
// evaluation: they answer False.
enum TCheckCode : int {
    CheckItemInRoom = 1,        // item is in room
    CheckAppearance = 2,        // has Appearance
    CheckState = 3,             // has State
    CheckProperty = 4,          // has Property
    CheckGlobalValue = 5,       // GV compare
    CheckPathStatus = 6,        // path has Status
    CheckPathVisibility = 7,    // path has Visibility
    CheckActiveTask = 8,        // has Active Task
    CheckContextKind = 9,       // context item is of type
    CheckContextSlot = 10,      // context slot is / isn't
    CheckKnowledge = 11,        // has Knowledge
    CheckAttitude = 12,         // has Attitude
    CheckActiveMessage = 13,    // has Active Message
    CheckRoomVisited = 14,      // room has been visited / looked into: never evaluated
    CheckScore = 15,            // Score is
    CheckGameTime = 16,         // Game Turn is / Game Days are / Game Time is
    CheckPreRoom = 17,          // Pre-room of person was
    CheckPreviousRoom = 18,     // Previous room of person was
    CheckLastMove = 19,         // person last moved
    CheckPathExists = 20,       // Path exists
    CheckPathType = 21,         // Path is Type
    CheckPathLeadsTo = 22,      // Path leads to
    CheckLightSource = 23,      // room has a lightsource
    CheckProcessProcedure = 24, // Pre-Process / Post-Process Procedure is
    CheckMode = 25,             // mode is Enabled / Disabled
    CheckChoiceActive = 26,     // Choice is Active
    CheckChoiceFrequency = 27,  // Choice has Frequency
    CheckInClass = 52,          // item is in Class
    CheckStrength = 54,         // Strength is
    CheckSearchInput = 60,      // Search input for message
    CheckContainer = 61,        // item's container is
    CheckCodeCount = 62,        // codes 0 to 61 have an entry in the check table
};

// The operator of the comparing checks (left: the game's value, right: the parameter's).
enum TCompareOp : int {
    CompareEqual = 0,
    CompareNotEqual = 1,
    CompareGreater = 2,
    CompareLess = 3,
    CompareGreaterOrEqual = 4,
    CompareLessOrEqual = 5,
};

// left op right; any other operator answers false.
constexpr bool Compare(long long left, int op, long long right) {
    switch (op) {
    case CompareEqual:
        return left == right;
    case CompareNotEqual:
        return left != right;
    case CompareGreater:
        return left > right;
    case CompareLess:
        return left < right;
    case CompareGreaterOrEqual:
        return left >= right;
    case CompareLessOrEqual:
        return left <= right;
    default:
        return false;
    }
}

} // namespace vesk
