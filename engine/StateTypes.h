#pragma once

#include "gamedb/ItemKind.h"
#include "procedures/StepTypes.h"

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace vesk {

// A colour as the game database and the preferences store it: 0x00BBGGRR for a plain colour;
// a value with the top bit set (negative as a signed number, 0xFF0000nn) names system colour nn
// by its low byte.
using TColor = std::uint32_t;

// The progress display's pause after "Finished!", in milliseconds; map redraws of procedures
// set it to 0 meanwhile and back to this afterwards.
inline constexpr int UsualProgressPause = 250;

// The game state: what the end of turn does next.
enum TGameState : int {
    GameRunning = 0,      // the game goes on
    GameRestartAsked = 1, // the game-over dialog's Restart
    GameLeaveAsked = 2,   // the game-over dialog's Exit: back to the start screen
    GameAborted = 3,      // the player cancelled a conversation
};

// The verdict that an exit's move procedure leaves.
enum TMoveResult : int {
    MoveAllowReported = 1,
    MoveAllowSilent = 2,
    MovePreventReported = 3,
    MovePreventSilent = 4, // also the verdict before the procedure runs
};

// Whether the current room was lit when the views were last refreshed.
enum TRoomLit : int {
    RoomLightUnknown = -1, // not refreshed since the player came in or the game was set up
    RoomIsDark = 0,
    RoomIsLit = 1,
};

// Whether a conversation waits for the step debugger to close.
enum TConversationPending : int {
    NoConversationPending = 0,
    ConversationWaits = 1, // PendingConversation opens when the debugger closes
};

// The score modes of the game's settings (ScoreMode).
enum TScoreMode : int {
    ScoreNone = 0,       // the game keeps no score: the panel is empty
    ScoreOutOf = 1,      // "Score: 40 out of 100", the maximum from the game's settings
    ScorePercentage = 2, // "Score: 40%"
};

// What the end-of-turn refresh must redo; indexes SharedState::RefreshFlags.
enum TRefreshFlag : int {
    RefreshDescription = 0, // the room description
    RefreshPicture = 1,     // the room picture (first visit or Look)
    RefreshEnvironment = 2, // the environment list
    RefreshInventory = 3,   // the inventory list
    RefreshCompass = 4,     // the compass pad
    RefreshPageFrame = 5,   // the narrative page's frame (BODY tag)
    RefreshFlagCount = 6,
};

// The kinds of stock reply; table re stores each wording with responsetype = kind + 1, and a
// kind may have several wordings.
enum TResponseType : int {
    ReplyNextMove = 0,          // the prompt for the next move
    ReplyUnknownVerb = 1,       // the verb is unknown
    ReplyNoSpecialResponse = 2, // no procedure handles the verb on the items
    ReplyObjectNotKnown = 3,    // the mentioned object is not known
    ReplyNotAvailable = 4,      // the mentioned object is out of reach
    ReplyCannotTake = 5,        // taking a person, scenery or a room
    ReplyMovementPrefix = 6,    // the player walks
    ReplyEmptyInventory = 7,    // nothing is carried
    ReplyNoMove = 8,            // a move is refused
    ReplyTooHeavy = 9,          // taking an object exceeds the strength
    ReplyDefaultTake = 10,      // built-in Take succeeds
    ReplyDefaultDrop = 11,      // built-in Drop succeeds
    ReplyAlreadyCarried = 12,   // taking an object already carried
    ReplyNotCarried = 13,       // dropping an item not carried
    ReplyNoExamine = 14,        // built-in Examine without a procedure
    ReplyNoTalk = 15,           // built-in Talk without a procedure
    ReplyAfterTalk = 16,        // after the procedure of a built-in Talk
    ReplyWait = 17,             // the reply to Wait
};

// The seven slots a procedure runs in. Kinds are item kinds (0 none).
struct TProcedureContext {
    std::int32_t Subject = 0;
    std::int32_t SubjectKind = 0;
    std::int32_t Object = 0;
    std::int32_t ObjectKind = 0;
    std::int32_t ActionRoom = 0;
    std::int32_t PersonRoom = 0;
    std::int32_t Direction = 0;
    // The subject and the object as items.
    ItemRef SubjectItem() const { return {Subject, SubjectKind}; }
    ItemRef ObjectItem() const { return {Object, ObjectKind}; }
    bool operator==(const TProcedureContext&) const = default;
};

// One loaded step of a game procedure. The interpreter writes into the loaded copy only (loop
// counters, saved context), never into the table.
struct TEvalObj {
    std::int32_t GLevel = 0;              // nesting depth inside the procedure (0 at the top)
    TStepType GType{};                    // the step kind (any number a game holds)
    std::int32_t GOper = 0;               // 1 AND, 2 OR
    bool Done = false;                    // executed in the current pass
    bool Decision = false;                // the truth value the step carries
    std::int32_t GFunc = 0;               // the check or action code
    std::array<std::int32_t, 6> GParam{}; // GParam0 .. GParam5
    // Loading left out every child of this block: it had children in the table, all of them
    // empty or unallocated steps. Such a block finishes at once instead of being malformed.
    bool ChildrenDropped = false;
};

// The work of the command that runs: the steps of game procedures it has run, the narrative it
// has added and the statements of the game database it has run. Only while one runs are they
// bounded (CommandStepLimit); afterwards they tell what the last command did, until the next
// begins. See CommandWork.h.
struct TCommandWork {
    bool Running = false;      // a command or the entry of a game runs under the bound
    std::uint64_t Steps = 0;   // steps counted since it began, narrative and messages included
    std::uint64_t SqlWork = 0; // thousands of instructions its statements ran
};

// A suspended caller of a nested procedure, kept while the step debugger shows procedures.
struct TProcFrame {
    std::int32_t Position = 0;  // the calling step's index in its level's list
    std::int32_t Procedure = 0; // the calling procedure
};

// The map's levels are numbered 1 to MapLevelCount.
inline constexpr int MapLevelCount = 10;

// One map level's view; entry 0 of the map views holds the whole map's bounds.
struct TMapView {
    int Zoom = 0; // 1 (x4, 49-pixel cells), 2 (x2, 25 pixels) or 4 (x1, 13 pixels)
    int OriginX = 0;
    int OriginY = 0;
    int Rows = 0;
    int Cols = 0;
    bool Dirty = false; // must be redrawn before it is shown
};

// The five colours of one map level.
struct TMapColours {
    TColor Background = 0;
    TColor Pen = 0;       // outlines and exit lines
    TColor Fill = 0;      // room cells
    TColor Text = 0;      // cell texts
    TColor Highlight = 0; // the current room's cell
    bool operator==(const TMapColours&) const = default;
};

// The room selected on the map; Level -1 means none.
struct TSelectedRoom {
    int Row = 0;
    int Col = 0;
    int Level = 0;
    bool operator==(const TSelectedRoom&) const = default;
};

// A conversation that a procedure opened while the step debugger was showing.
struct TPendingConversation {
    int ConvNumber = 0;
    ItemRef Item; // the partner
};

// One entry of the inventory or environment list: the name shown and the item behind it (an
// object, scenery item or person).
struct ItemListEntry {
    std::string Name;
    ItemRef Item;
    bool operator==(const ItemListEntry&) const = default;
};

// What an entry of a name list (and a node of the item-list tree) stands for.
struct TTreeData2 {
    std::int32_t Group = 0;  // map level, conversation, layer or 15 for classes; else 0
    std::int32_t Number = 0; // item, level, conversation, layer, choice or class number
    std::int32_t Kind = 0;   // item kind, 5 level, 10 conversation, 12 layer, 13 choice; a
                             // class entry holds the class's ClType
    bool operator==(const TTreeData2&) const = default;
};

// One entry of a name list: the name and what it stands for.
struct NameListEntry {
    std::string Name;
    TTreeData2 Data;
    bool operator==(const NameListEntry&) const = default;
};

// A name list of the testing views; duplicates are accepted.
using NameList = std::vector<NameListEntry>;

// The lines of the narrative page, oldest first. A deque, so that the oldest text line goes
// from the front of a full page at the same cost however many lines it keeps.
using NarrativeLines = std::deque<std::string>;

// The numbers by which the testing views name their eleven shared name lists (the engine asks
// the windows to refill one by its number).
enum TNameListNumber : int {
    ObjectNamesList = 1,
    SceneryNamesList = 2,
    PeopleNamesList = 3,
    RoomNamesList = 4,
    LevelNamesList = 5,
    ConversationNamesList = 6,
    LayerNames1List = 7,
    ChoiceNames1List = 8,
    LayerNames2List = 9,
    ChoiceNames2List = 10,
    ClassNamesList = 15,
};

// The list numbers that name a list, in the order the lists are filled.
inline constexpr TNameListNumber AllNameLists[] = {
    ObjectNamesList, SceneryNamesList,      PeopleNamesList, RoomNamesList,
    LevelNamesList,  ConversationNamesList, LayerNames1List, ChoiceNames1List,
    LayerNames2List, ChoiceNames2List,      ClassNamesList};

// The running conversation. The engine decides all of it and the conversation window only
// shows it (the window reads none of it back), so it lives here rather than in the window's
// controls, and a whole conversation can run without a window.
struct TConversationState {
    int Number = 0;            // the conversation
    int Partner = 0;           // the partner's number
    int PartnerKind = 0;       // 3 person, 4 room
    int Layer = 0;             // the layer offered last
    bool SpeakerShown = false; // the speaker panel (name and attitude) is visible
    bool Showing = false;      // the window is open: set around its modal run
};

// The step debugger's place in the procedures. The procedure runner writes it at each
// hand-over, the step flow reads the procedure shown, and the debugger's own logic writes it
// as it steps and returns to callers; kept here so that the interpreter and the debugger share
// one copy without asking a window.
struct TStepDebuggerState {
    bool Showing = false; // the debugger window is open: set around its modal run
    int Procedure = 0;    // the procedure shown
    int Level = 0;        // that procedure's nesting level (index into the step lists)
    int Position = 0;     // the next step to visit
    // Hand-overs made so far: the runner adds one each time it gives a procedure to the
    // debugger, so that the debugger and Call Procedure see that another procedure is shown
    // (also when a procedure calls or jumps to itself).
    int HandOvers = 0;
    // Set by the debugger just before it executes a Call or Jump step, cleared after it. While
    // the debugger shows, only a run started with it set goes to the debugger; every other run
    // (enter, leave and move procedures, starts inside those) goes on inline. RunProcedure
    // takes and clears it on entry, so that it never reaches a run started further down.
    bool HandOverAllowed = false;
};

} // namespace vesk
