#pragma once

#include "StateTypes.h"
#include "map/MapHost.h"

#include <QObject>
#include <QPoint>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QCursor;
class QScrollArea;

namespace vesk {

class CompassWindow;
struct EngineContext;
class GameWindows;
class MapDescriptionWindow;
class MapNotesWindow;
class MapRenderer;
class MapToolWindow;
struct SharedState;

// The state of the note in the notes window: as stored, or edited since.
enum class NoteState { AsStored, Edited };

// The Map page at work: selecting rooms by click, zooming, centring on the current or the
// selected room and locking the selection to the current room; the three floating windows
// (the selected room's description, the player's notes on it, the compass) with their
// switches; and what happens as the main window's pages and the level tabs change. It keeps no
// game state of its own: the selection and the map views are the shared state's, the pictures
// the renderer's.
//
// The handlers of window events (clicks, page and tab changes, the notes' and the compass's
// commands) show a database error in an error message and go no further; the methods called
// from elsewhere let it pass on to their caller.
class MapController : public QObject {
    Q_OBJECT
public:
    // Made after the main window; makes the three windows (hidden) and connects to the host's
    // Map page and map commands. It reaches the game's windows through `engine.Windows` and
    // sizes and frames the level pictures with `renderer`, whose pictures those windows show
    // too. The description window's pane is left for the program to give the game's pictures
    // and the narrative's style. `hand` is the floating compass's button cursor.
    MapController(EngineContext& engine, MapRenderer& renderer, const MapHost& host,
                  const QCursor& hand);
    ~MapController() override;

    MapDescriptionWindow& descriptionWindow() const { return *description_; }
    MapNotesWindow& notesWindow() const { return *notes_; }
    CompassWindow& compassWindow() const { return *compass_; }

    // The main window's handler of its compass buttons, which the floating compass runs with
    // the clicked button's verb; none: the buttons only centre the map.
    std::function<void(int verb)> runDirection;

    // ----- What the windows adapter and the other windows ask -----

    // Whether the Map page is the main window's active page.
    bool isMapPageActive() const;
    // Whether "Lock Selected to Current" is on.
    bool isLocked() const;
    // Makes the current room the selected one (framed while the Map page shows) and shows its
    // description and note. A current room without a row or off levels 1 to 10 changes
    // nothing.
    void selectCurrentRoom();
    // Shows the current room's level (the room it is drawn in) with its cell in the middle.
    void centreOnCurrentRoom();
    // Shows the selected room's level with its cell in the middle; without a selection says
    // "No room selected" in the main status bar.
    void centreOnSelectedRoom();
    // Fills the description and notes windows for the selected room, first asking whether an
    // edited note is to be saved.
    void showSelectedRoom();
    // Sets the memo's modified flag and which note commands can be used.
    void setNoteState(NoteState state);
    // The note commands: store the memo under its room (the current room's is described again
    // in the narrative, note and all), go back to the stored note, empty it.
    void saveNote();
    void resetNote();
    void clearAllNote();

    // The map's half of bringing the windows to a freshly set-up game: the lock off, the
    // description and notes switches off, the three windows hidden (the description guard
    // stays raised), the notes memo empty and without a room, level 1 shown at zoom x4 and the
    // Main Game page's controls shown. The main page is switched without the page handlers.
    void resetForNewGame();
    // Leaving the game from the Map page (any way out, see PlayerWindows::HideGameWindows): the
    // three windows hidden as their frames would hide them (switches off), the memo emptied and
    // unmodified.
    void hideWindowsForInstall();
    // Enables the floating compass's buttons as the main window's.
    void setCompassButtons(const std::array<bool, 10>& enabled);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // ----- Handlers of the main window's Map page -----
    void mainPageChanged(int index);
    void leaveMapPage();
    void enterMapPage();
    void afterPageChange();
    void levelTabShown();
    void zoomChosen(int code);
    void levelPressed(int level, QPoint position);
    void lockToggled(bool locked);
    void switchWindow(MapToolWindow& window, bool& guard, bool shown);
    void windowHidden(const bool& guard, QAction* item);
    void compassClicked(int verb);

    // ----- Helpers -----
    // Whether a game's rooms can be read: the Map page works only on an open game.
    bool gameOpen() const;
    // Which cell stands for the current room: the one it is drawn in (its parent's, for a room
    // drawn inside its parent's cell), or its own.
    enum class CellOf { DrawnCell, OwnCell };
    // The current room's cell; none off the map or without an open game.
    std::optional<TSelectedRoom> currentRoomCell(CellOf cell) const;
    int shownLevel() const;
    QScrollArea* scrollArea(int level) const;
    void redrawIfDirty(int level);
    void eraseFrame();
    void drawFrame();
    void centreOnCell(int level, int col, int row);
    void scrollToCell(int level, int col, int row);
    void pageResized();
    void hideWindows();
    // Shows one of the three windows in front, the three placed beside the map the first time.
    void showWindow(MapToolWindow& window);
    void placeWindows();
    void askToSaveEditedNote();

    EngineContext& engine_;
    GameWindows& windows_;
    SharedState& state_;
    MapRenderer& renderer_;
    const MapHost host_;
    std::unique_ptr<MapDescriptionWindow> description_;
    std::unique_ptr<MapNotesWindow> notes_;
    std::unique_ptr<CompassWindow> compass_;
    int shownPage_ = 0;          // the main page control's page before its change
    bool pagesQuiet_ = false;    // the page is changed without the page handlers
    bool windowsPlaced_ = false; // the three windows have their places beside the map
};

} // namespace vesk
