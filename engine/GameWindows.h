#pragma once

#include "StateTypes.h"
#include "StoreWindows.h"
#include "gamedb/WaveList.h"

#include <array>
#include <string>
#include <vector>

namespace vesk {

// The two item list boxes of the main window.
enum class ItemListBox { Environment, Inventory };

// How the game-over dialog was closed.
enum class GameOverChoice { Restart, Exit };

// Font styles that a game adds to a control's own style (never takes away).
struct FontStyleSet {
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    bool operator==(const FontStyleSet&) const = default;
};

// One font group of the game's settings: the font of a group of controls and the colour of
// their panels.
struct GameFontGroup {
    int Charset = 0;
    TColor TextColour = 0;
    int Size = 0;
    std::string FontName;
    FontStyleSet Styles;
    TColor PanelColour = 0;
    bool operator==(const GameFontGroup&) const = default;
};

// Everything the engine does to the player's windows, beyond what the game store does to them
// (dialogs, status bars, progress display, cursor, captions), which it inherits. The windowed
// player implements it with Qt, the headless player with text, tests with a recording fake; it is
// handed to the engine, never reached as a global. Calls that show a modal window block until it
// closes and may run the engine again meanwhile (a clicked conversation choice runs procedures), so
// callers hold no reference, iterator or open statement across them.
//
// Window state that the engine only writes lives in the shared state where the engine needs it
// back (the inventory entries, the command history, the conversation and step debugger state);
// what the user toggles in the windows (the map lock, the active page, the Tools menu checks)
// and what the window layout fixes (the list hints) is asked for with the query methods below,
// since the window holds the only true copy.
class GameWindows : public StoreWindows {
public:
    // ----- Main window: what it shows -----

    // Sets the prompt line below the narrative.
    virtual void SetPrompt(const std::string& text) = 0;
    // Replaces the command box's history with these commands, newest first.
    virtual void SetCommandHistory(const std::vector<std::string>& commands) = 0;
    // Replaces the entries of an item list box, in this order.
    virtual void SetItemList(ItemListBox box, const std::vector<ItemListEntry>& entries) = 0;
    // The hint text of an item list box, as the window layout sets it.
    virtual std::string ItemListHint(ItemListBox box) = 0;
    // Enables the compass buttons of directions 1 to 10 (entries 0 to 9) on the main window
    // and the floating compass; a button shows its hint only while enabled.
    virtual void SetCompassButtons(const std::array<bool, 10>& enabled) = 0;
    // Loads these HTML lines into the narrative pane (base ".") and scrolls to "#END".
    virtual void LoadNarrative(const NarrativeLines& lines) = 0;
    // Applies narrative style row `style` (or the user's own style) to the narrative panes and
    // sets StyleRecord, InputColourHTML and BackgroundImage in the shared state.
    virtual void ApplyNarrativeStyle(int style) = 0;
    // Applies the game's three font groups: the conversation panel (only its panel colour is
    // used), the map notes with the conversation's choices, and the main page controls.
    virtual void ApplyGameFonts(const GameFontGroup& conversation,
                                const GameFontGroup& notesAndChoices,
                                const GameFontGroup& pages) = 0;
    // Shows or hides the Tools menu.
    virtual void SetToolsMenuVisible(bool visible) = 0;
    // Shows the Game Help menu item for this help file in PData; hides it when empty.
    virtual void SetGameHelpMenu(const std::string& helpFile) = 0;
    // Shows the Game Web Site menu item for this address; hides it when empty.
    virtual void SetGameWebsiteMenu(const std::string& address) = 0;
    // Makes this text the one line of the about box.
    virtual void SetAboutText(const std::string& text) = 0;
    // Brings the pages to a freshly set-up game: Main Game page, map lock, description and
    // notes buttons up, map windows hidden, level 1 at zoom x4, the page's tools and menus; the
    // item list and its windows hidden, its tree rebuilt from the name lists as they are.
    virtual void ResetGameViews() = 0;
    // Appends a line, stamped with the time of day, to the transcript.
    virtual void AddTranscriptLine(const std::string& text) = 0;

    // ----- Leaving the running game (both may run the engine again) -----

    // The main window's new-game routine: the game's first position is loaded and entered.
    virtual void StartNewGame() = 0;
    // The main window's File > Welcome: hides the game and shows the start screen.
    virtual void ShowStartScreen() = 0;

    // ----- Sounds -----

    // The main window's wave list, which loading the game's sounds fills.
    virtual WaveList& Waves() = 0;
    // Plays the wave of this name from the wave list without waiting.
    virtual void PlayWave(const std::string& name) = 0;

    // ----- Map -----

    // Sizes the ten level images from the map views and the header rows of the levels.
    virtual void SetupAllMapLevels() = 0;
    // The colours as the map canvas really shows them, measured by painting each.
    virtual TMapColours MeasureMapColours(const TMapColours& colours) = 0;
    // Whether the tab of map level 1 to 10 is visible.
    virtual bool IsMapLevelTabVisible(int level) = 0;
    // Shows or hides the tab of map level 1 to 10.
    virtual void SetMapLevelTabVisible(int level, bool visible) = 0;
    // Paints a room's map cell and its exits.
    virtual void DrawRoom(int room) = 0;
    // Clears and repaints a whole map level (1 to 10) and clears its dirty flag.
    virtual void RedrawMapLevel(int level) = 0;
    // Draws or erases the selection frame around SelectedRoom (drawing twice erases it).
    virtual void ToggleMapSelection() = 0;
    // Makes the current room the selected one and shows its description and notes.
    virtual void SelectCurrentRoom() = 0;
    // Whether the Map page is the main window's active page.
    virtual bool IsMapPageActive() = 0;
    // Whether "Lock Selected to Current" is on.
    virtual bool IsMapLocked() = 0;

    // ----- Conversation window (its state is SharedState::Conversation) -----

    // Sets the window's caption.
    virtual void SetConversationCaption(const std::string& caption) = 0;
    // Shows or hides the speaker panel (partner's name and attitude).
    virtual void ShowConversationSpeaker(bool visible) = 0;
    // Sets the partner's name on the speaker panel.
    virtual void SetConversationName(const std::string& name) = 0;
    // Shows the attitude picture and hint for -1 hostile, 0 neutral, 1 friendly.
    virtual void ShowAttitude(int attitude) = 0;
    // Hides the attitude picture.
    virtual void HideAttitude() = 0;
    // Empties the conversation pane.
    virtual void ClearConversation() = 0;
    // Appends a line to the conversation pane (highlighted: an echoed choice) and scrolls.
    virtual void AddConversationLine(const std::string& html, bool highlight) = 0;
    // Hides the choices pane while the choices are worked out.
    virtual void HideChoices() = 0;
    // Loads these HTML lines into the choices pane and shows it.
    virtual void ShowChoices(const std::vector<std::string>& lines) = 0;
    // Shows the conversation window modally; true when it closed with OK (the exit link).
    virtual bool RunConversation() = 0;
    // The exit link: closes the showing conversation window with OK.
    virtual void CloseConversation() = 0;

    // ----- Cut scene and game over -----

    // Shows an HTML text modally under a caption until Continue, then repaints the windows.
    virtual void RunCutScene(const std::string& caption, const std::string& html) = 0;
    // Shows the game-over dialog modally.
    virtual GameOverChoice RunGameOver() = 0;

    // ----- Testing views -----

    // Refills name list 1 to 6 or 15 from the game database in testing mode; outside testing
    // mode empties list 1 to 10 or 15 (the testing views' FillNameList does both).
    virtual void FillNameList(TNameListNumber list) = 0;
    // Rebuilds the item list's tree from the name lists.
    virtual void BuildItemTree() = 0;
    // Hides the item list window.
    virtual void HideItemList() = 0;
    // Whether Tools > View Procedures is checked.
    virtual bool IsViewProceduresChecked() = 0;
    // Whether Tools > Debug Auto Procs is checked.
    virtual bool IsDebugAutoProcsChecked() = 0;
    // Builds the step debugger's tree for StepDebugger.Procedure at StepDebugger.Position.
    virtual void BuildProcedureTree() = 0;
    // Shows the step debugger modally; it steps the loaded procedure until it ends or aborts.
    virtual void RunStepDebugger() = 0;
};

} // namespace vesk
