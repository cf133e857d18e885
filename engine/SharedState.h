#pragma once

#include "StateTypes.h"
#include "StoreState.h"

#include <array>
#include <cstdint>
#include <deque>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace vesk {

// The state of the running program that is not in the game database. The program owns one
// instance; the game store, the engine, the windows and the testing views all read and write
// it directly, on the one thread the program runs on. The main window itself is not here: the
// engine reaches it through the windows interface it is given.
//
// Arrays that the game numbers from 1 keep an unused entry 0, so that the game's numbers index
// them directly.
struct SharedState : StoreState {
    // ----- Values with a start value -----

    int MessageLength = 0;       // running length of the paragraph while a message is built
    std::string DeferredMessage; // the pending message of the turn, released at its end
    int ProcDepth = -1;          // nesting level of the interpreter and debugger; -1 none
    int ChoiceCount = 0;         // automatic conversation choices since a layer was offered
    int StartupProcedure = 0;    // run when a new game is entered; 0 none
    TGameState GameState = GameRunning;
    int ProgressPause =
        UsualProgressPause;  // milliseconds the progress display waits after "Finished!"
    int ProcCallCount = 0;   // procedures run since the last reset (limit 1000)
    int MovingDirection = 0; // direction of the move whose exit procedure runs
    int MovingPerson = 0;    // person of that move
    int FirstIdle = 0;       // 1 from the main window's creation until the first idle moment's work

    // Map cell sizes in pixels by zoom code 1 (x4), 2 (x2), 4 (x1); code 3 is not used.
    static constexpr std::array<int, 5> CellWidths{0, 49, 25, 0, 13};
    static constexpr std::array<int, 5> CellHeights{0, 49, 25, 0, 13};
    // Names of the item kinds 1 to 5.
    static constexpr std::array<const char*, 6> KindNames{"",       "Object", "Scenery",
                                                          "Person", "Room",   "Map Level"};
    // Direction names of the step texts, 1 to 11.
    static constexpr std::array<const char*, 12> DirectionNames{
        "",           "North", "North-East", "East", "South-East", "South",
        "South-West", "West",  "North-West", "Up",   "Down",       "Context"};
    // Words of the movement message, directions 1 to 10.
    static constexpr std::array<const char*, 11> DirectionWords{
        "",           "north", "north-east", "east", "south-east", "south",
        "south-west", "west",  "north-west", "up",   "down"};

    // ----- Values that start empty -----

    // What the end-of-turn refresh must redo, indexed by TRefreshFlag.
    std::array<bool, RefreshFlagCount> RefreshFlags{};
    std::string MessageText;    // the text the message builder produced last
    TSelectedRoom SelectedRoom; // game set-up clears it to level -1
    std::array<TMapView, MapLevelCount + 1> MapViews{}; // per map level; entry 0 the whole map
    int MessageTruncate = 0;                            // Truncate of the message built last
    TProcedureContext ProcContext;
    TPendingConversation PendingConversation;
    TConversationPending ConversationPending = NoConversationPending;
    bool PendingShowAttitude = false;
    int FirstItemKind = 0; // first item of a two-object click command; -1 none
    int FirstItemNumber = 0;
    int PopupItemKind = 0; // the item the object popup menu was opened for
    int PopupItemNumber = 0;
    std::array<std::vector<TEvalObj>, 5> ProcStepLists; // loaded steps per nesting level
    std::array<TProcFrame, 5> ProcFrames{};             // callers per nesting level

    // The eleven name lists of the testing views, filled only in testing mode.
    NameList ObjectNames;       // 1
    NameList SceneryNames;      // 2
    NameList PeopleNames;       // 3
    NameList RoomNames;         // 4
    NameList LevelNames;        // 5
    NameList ConversationNames; // 6
    NameList LayerNames1;       // 7
    NameList ChoiceNames1;      // 8
    NameList LayerNames2;       // 9
    NameList ChoiceNames2;      // 10
    NameList ClassNames;        // 15

    // Empties the eleven name lists.
    void ClearNameLists();

    std::vector<ItemListEntry> EnvironmentItems; // what the current room shows, by name
    int CurrentRoom = 0;
    int CurrentRoomParent = 0;     // MParent of the current room when drawn in its cell, else 0
    TRoomLit RoomLit = RoomIsDark; // after the last refresh
    int GameTurn = 0;              // 0: the game has not begun
    TMoveResult MoveVerdict = MovePreventSilent;
    int ConversationResponse = 0;
    TScoreMode ScoreMode = ScoreNone;
    int Score = 0;
    int Strength = 0;
    bool TestingMode = false;
    bool FlagNewChoices = false;
    bool ChoiceValid = false;
    bool MapUpdateMode = false;
    bool DefiniteArticles = false;
    bool FirstPerson = false;
    std::string EnvironmentText; // the sentence of what the room shows
    std::string InventoryText;   // the sentence of what the player carries

    // The user's own narrative style (view preferences).
    bool UseAdventureStyle = false;
    TColor InputColour = 0;
    TColor BackColour = 0;
    TColor TextColour = 0;
    TColor LinkColour = 0;
    std::uint8_t TextSize = 0; // 6 to 24
    std::string FontName;
    int StyleRecord = 0;         // style row last applied
    int MaxNarrativeLines = 0;   // lines the narrative keeps; read through NarrativeLineLimit
    std::string InputColourHTML; // the echo's colour: "#" and six hexadecimal digits
    int BackgroundImage = 0;     // picture behind the narrative; 0 or less none

    // The colours of map levels 1 to 10: the game sets those of levels 1 to 5, levels 6 to 10
    // take the default scheme.
    std::array<TMapColours, MapLevelCount + 1> MapColours{};
    std::array<TMapColours, MapLevelCount + 1> ShownMapColours{}; // what the canvas shows for them

    // The narrative and what goes with it: an undone command leaves them as it made them
    // (StateBeforeCommand), so that the page shows what the command showed.
    NarrativeLines NarrativeList; // the narrative page as HTML lines
    // Beside NarrativeList, entry for entry: true where the line is a command's echo, which
    // takes the echo colour of each narrative style chosen after it. AppendNarrative and
    // ClearNarrative keep the two in step; lines set into NarrativeList otherwise are no echoes.
    std::deque<bool> NarrativeEchoes;
    // How many text lines AppendNarrative has added to the narrative in all, trimmed and
    // cleared ones too: with the page, it tells a pane that shows the narrative which lines of
    // the page are new.
    std::uint64_t NarrativeLinesAdded = 0;
    // While a front end sets KeepNarrativeLog, AppendNarrative also adds every text line it
    // inserts to NarrativeLog, in the order it inserts them, and keeps it there whatever later
    // trims or clears the page; the front end takes the lines out as it writes them.
    bool KeepNarrativeLog = false;
    std::vector<std::string> NarrativeLog;
    std::string TypedCommand;   // the command line as typed
    std::string CurrentCommand; // the part of it being executed

    // ----- The engine's own state beside the windows -----

    // Counts the games the program has had: game set-up and leaving a game (restart, back to
    // the start screen) increase it, so that code which ran a command can tell that the game it
    // was running is gone.
    std::uint64_t GameSerial = 0;
    // Set while a pending message has been started this turn; the end of turn clears it.
    bool MessagePending = false;
    // The command box's history, newest first. The echo keeps it (each command once) and hands
    // the list to the window, which only shows it.
    std::vector<std::string> CommandHistory;
    // The entries of the inventory list box. The engine fills the box and tests its entries for
    // a light source, so the entries live here and the window only shows them.
    std::vector<ItemListEntry> InventoryItems;
    TConversationState Conversation;
    TStepDebuggerState StepDebugger;
    // The verb word of the current typed command: the word as typed, then the full verb word
    // that verb completion found. It stays until the next typed command; the built-in commands
    // read it for their replies.
    std::string VerbWord;
    // The echo of the current command: a typed command's parse builds it whole; a clicked
    // command's is built by the echo routines that the main window calls one after another.
    std::string EchoText;
    // The steps of game procedures the running command has run, and its bound (CommandWork.h).
    TCommandWork CommandWork;
    // RunProcedure activations on the native stack (Jump to Procedure recurses there); the
    // runner refuses a new one beyond its limit.
    int ProcRunsActive = 0;

    // The random generator of stock replies and procedures; the start screen seeds it from the
    // clock, tests with a fixed seed.
    std::mt19937 Random;
};

// Where each name list lives in the shared state, by its number.
struct NameListPlace {
    TNameListNumber Number;
    NameList SharedState::*List;
};

inline constexpr NameListPlace NameListPlaces[] = {
    {ObjectNamesList, &SharedState::ObjectNames},
    {SceneryNamesList, &SharedState::SceneryNames},
    {PeopleNamesList, &SharedState::PeopleNames},
    {RoomNamesList, &SharedState::RoomNames},
    {LevelNamesList, &SharedState::LevelNames},
    {ConversationNamesList, &SharedState::ConversationNames},
    {LayerNames1List, &SharedState::LayerNames1},
    {ChoiceNames1List, &SharedState::ChoiceNames1},
    {LayerNames2List, &SharedState::LayerNames2},
    {ChoiceNames2List, &SharedState::ChoiceNames2},
    {ClassNamesList, &SharedState::ClassNames},
};
static_assert(std::size(NameListPlaces) == std::size(AllNameLists));

inline void SharedState::ClearNameLists() {
    for (const NameListPlace& place : NameListPlaces)
        (this->*place.List).clear();
}

} // namespace vesk
