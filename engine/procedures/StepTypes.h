#pragma once

namespace vesk {

// The kind of a procedure step (GType). A procedure is a flat list of steps; the nesting of
// conditions, loops and switches lies only in each step's GLevel: the children of a step at
// level L are the steps after it at level L + 1 up to the next step at level L or lower.
enum TStepType : int {
    StepCondition = 1,         // [Condition]: IF, then THEN, then ELSE
    StepLoop = 2,              // [Loop]: REPEAT, UNTIL; GParam5 counts the iterations
    StepCheck = 3,             // a check: GFunc the check code, GOper 1 AND, 2 OR
    StepGroup = 4,             // [...] bracket group of checks and groups; GOper 1 AND, 2 OR
    StepAction = 5,            // an action: GFunc the action code
    StepIf = 6,                // IF: checks and groups
    StepThen = 7,              // THEN: statements
    StepElse = 8,              // ELSE: statements
    StepConnector = 9,         // AND / OR between checks (shown only)
    StepUnallocated = 10,      // never loaded
    StepEmpty = 11,            // never loaded
    StepRepeat = 12,           // REPEAT: statements
    StepUntil = 13,            // UNTIL: checks and groups
    StepLocationLoop = 98,     // [Location Loop]: FOR EACH (103), IN ROOM, DO (107)
    StepClassLoop = 99,        // [Class Loop]: FOR EACH (100), DO (102)
    StepClassForEach = 100,    // FOR EACH ITEM IN CLASS of a class loop: one class step
    StepClassMembers = 101,    // class of a class loop: GParam0 class, GParam1 ClType
    StepClassDo = 102,         // DO of a class loop: statements
    StepLocationForEach = 103, // FOR EACH ITEM IN CLASS of a location loop
    StepLocationMembers = 104, // class of a location loop
    StepInRoom = 105,          // IN ROOM: room steps
    StepRoom = 106,            // room: GParam0 the room
    StepLocationDo = 107,      // DO of a location loop: statements
    StepSwitchLocation = 200,  // SWITCH on the location of something
    StepSwitchContext = 201,   // SWITCH on the context subject or object
    StepSwitchGlobal = 202,    // SWITCH on a global variable
    StepOtherwise = 203,       // OTHERWISE: statements
    StepCaseLocation = 210,    // CASE : Location
    StepCaseItem = 211,        // CASE : Item is
    StepCaseGlobal = 212,      // CASE : GV value is
};

// Tables by kind of step hold the kinds 0 to StepCaseGlobal.
inline constexpr int StepTypeCount = StepCaseGlobal + 1;

// Whether the runner loads steps of this kind; the others (10, 11 and unknown numbers) are
// left out of the loaded list.
constexpr bool IsLoadedStepType(TStepType type) {
    return (type >= StepCondition && type <= StepConnector) || type == StepRepeat ||
           type == StepUntil || (type >= StepLocationLoop && type <= StepLocationDo) ||
           (type >= StepSwitchLocation && type <= StepOtherwise) ||
           (type >= StepCaseLocation && type <= StepCaseGlobal);
}

// The three kinds of SWITCH.
constexpr bool IsSwitchType(TStepType type) {
    return type >= StepSwitchLocation && type <= StepSwitchGlobal;
}

// Statements: the steps a THEN, ELSE, REPEAT, DO, CASE or OTHERWISE holds.
constexpr bool IsStatementType(TStepType type) {
    return type == StepCondition || type == StepLoop || type == StepAction ||
           type == StepLocationLoop || type == StepClassLoop || IsSwitchType(type);
}

// Conditions: the steps an IF, UNTIL or bracket group holds.
constexpr bool IsConditionType(TStepType type) {
    return type == StepCheck || type == StepGroup;
}

// The steps that hold conditions: their children's results combine into their Decision.
constexpr bool IsConditionHolderType(TStepType type) {
    return type == StepGroup || type == StepIf || type == StepUntil;
}

// The loops whose first visit resets the counters of the loops inside them.
constexpr bool IsLoopType(TStepType type) {
    return type == StepLoop || type == StepLocationLoop || type == StepClassLoop;
}

// The steps whose GParam5 counts: [Loop] iterations and class members taken.
constexpr bool HasStepCounter(TStepType type) {
    return type == StepLoop || type == StepClassMembers || type == StepLocationMembers;
}

// CASE steps of every kind.
constexpr bool IsCaseType(TStepType type) {
    return type >= StepCaseLocation && type <= StepCaseGlobal;
}

} // namespace vesk
