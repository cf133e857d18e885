/*
 * Drives the Map page from Qt signals. Clicks on a level picture pick a room from the pixel's
 * colour and cell, zoom and centring commands rebuild or scroll a level's picture, and the three
 * floating windows follow their menu switches. All selection and view state lives in the shared
 * state and the pictures live in the renderer; the controller only reads and updates them, and
 * redraws through GameWindows. The selection frame is toggled, so eraseFrame must run before the
 * selection changes and drawFrame after it. Each of the two checks the renderer first, so that the
 * frame is never drawn twice. A resize of the level page is seen by an event filter and handled
 * after a queued call.
 */
#include "map/MapController.h"

#include "EngineContext.h"
#include "GameWindows.h"
#include "commands/CommandErrors.h"
#include "map/MapActions.h"
#include "map/MapGeometry.h"
#include "map/MapLevelShow.h"
#include "map/MapPage.h"
#include "map/MapRenderer.h"
#include "map/MapToolWindows.h"
#include "qt/GuardedConnection.h"
#include "settings/SystemColours.h"
#include "view/MapRoomText.h"
#include "world/Map.h"

#include <QAction>
#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>

namespace vesk {

namespace {

// The scroll position that puts a cell's start `cellStart` in the middle of a view `viewSize`
// wide or high.
int centredPosition(int cellStart, int cellSize, int viewSize) {
    // For example, a cell starting at pixel 200 and 16 wide, in a view 100 wide, gives 200 - 42 =
    // 158. A negative result for a cell near the picture's start is clamped by the scroll bar to
    // its minimum.
    return cellStart - (viewSize - cellSize) / 2;
}

} // namespace

MapController::MapController(EngineContext& engine, MapRenderer& renderer, const MapHost& host,
                             const QCursor& hand)
    : engine_(engine), windows_(engine.Windows), state_(engine.State), renderer_(renderer),
      host_(host), description_(std::make_unique<MapDescriptionWindow>()),
      notes_(std::make_unique<MapNotesWindow>()), compass_(std::make_unique<CompassWindow>()) {
    compass_->setButtonCursor(hand);

    connect(description_.get(), &MapToolWindow::hidden, this,
            [this] { windowHidden(description_->guard, host_.Actions.description()); });
    connect(notes_.get(), &MapToolWindow::hidden, this,
            [this] { windowHidden(description_->guard, host_.Actions.notes()); });
    connect(compass_.get(), &MapToolWindow::hidden, this,
            [this] { windowHidden(compass_->guard, host_.Actions.compass()); });
    ConnectGuarded(compass_.get(), &CompassWindow::directionClicked, this, engine_,
                   [this](int verb) { compassClicked(verb); });
    connect(notes_.get(), &MapNotesWindow::edited, this,
            [this] { setNoteState(NoteState::Edited); });
    ConnectGuarded(notes_.get(), &MapNotesWindow::saveAsked, this, engine_, [this] { saveNote(); });
    ConnectGuarded(notes_.get(), &MapNotesWindow::resetAsked, this, engine_,
                   [this] { resetNote(); });
    connect(notes_.get(), &MapNotesWindow::clearAllAsked, this, &MapController::clearAllNote);

    ConnectGuarded(host_.Actions.centreCurrent(), &QAction::triggered, this, engine_,
                   [this] { centreOnCurrentRoom(); });
    ConnectGuarded(host_.Actions.centreSelected(), &QAction::triggered, this, engine_,
                   [this] { centreOnSelectedRoom(); });
    ConnectGuarded(host_.Actions.lock(), &QAction::triggered, this, engine_,
                   [this](bool locked) { lockToggled(locked); });
    connect(host_.Actions.description(), &QAction::triggered, this,
            [this](bool shown) { switchWindow(*description_, description_->guard, shown); });
    connect(host_.Actions.notes(), &QAction::triggered, this,
            [this](bool shown) { switchWindow(*notes_, description_->guard, shown); });
    connect(host_.Actions.compass(), &QAction::triggered, this,
            [this](bool shown) { switchWindow(*compass_, compass_->guard, shown); });
    ConnectGuarded(&host_.Actions, &MapActions::zoomChosen, this, engine_,
                   [this](int code) { zoomChosen(code); });

    QTabWidget* pages = &host_.Pages;
    // Records the page shown now, so that the first page change knows which page it leaves.
    shownPage_ = pages->currentIndex();
    ConnectGuarded(pages, &QTabWidget::currentChanged, this, engine_,
                   [this](int index) { mainPageChanged(index); });
    MapPage* levels = &host_.Levels;
    // The user picks another level: the note of the room shown so far is dealt with first.
    ConnectGuarded(levels->levelTabs()->tabBar(), &QTabBar::tabBarClicked, this, engine_,
                   [this](int index) {
                       // tabBarClicked arrives before currentChanged, so the old room's note is
                       // dealt with while the old level is still shown. Index -1 means a click
                       // beside the tabs, and a click on the shown tab changes nothing.
                       if (index >= 0 && index != host_.Levels.levelTabs()->currentIndex())
                           showSelectedRoom();
                   });
    ConnectGuarded(levels->levelTabs(), &QTabWidget::currentChanged, this, engine_, [this] {
        // A tab change made while another main page is shown does no Map page work.
        if (isMapPageActive())
            levelTabShown();
    });
    // Each level view reports its own level with the press, so one lambda serves all MapLevelCount
    // views.
    for (int level = 1; level <= MapLevelCount; ++level)
        ConnectGuarded(levels->levelView(level), &MapLevelView::pressed, this, engine_,
                       [this](int shown, QPoint position) { levelPressed(shown, position); });
    levels->installEventFilter(this);
}

// The handler is queued, so it runs after the layout has resized the scroll areas.
// RunShowingDatabaseErrors wraps it because a queued call has no caller to pass an error on to.
bool MapController::eventFilter(QObject* watched, QEvent* event) {
    // The page's scroll areas take their new sizes after this: the view moves once they have.
    if (watched == &host_.Levels && event->type() == QEvent::Resize)
        QMetaObject::invokeMethod(
            this, [this] { RunShowingDatabaseErrors(engine_, [this] { pageResized(); }); },
            Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}

// The pictures keep their size; the room the player looks at stays in the middle of the view:
// the selected room when it is on the shown level, else the current room when it is.
void MapController::pageResized() {
    // On another page, or with the main window hidden, nothing is scrolled.
    if (!isMapPageActive() || !host_.Window.isVisible())
        return;
    const int level = shownLevel();
    const TSelectedRoom& selected = state_.SelectedRoom;
    if (selected.Level == level) {
        scrollToCell(level, selected.Col, selected.Row);
    } else if (const std::optional<TSelectedRoom> current = currentRoomCell(CellOf::DrawnCell);
               current && current->Level == level) {
        scrollToCell(level, current->Col, current->Row);
    }
}

MapController::~MapController() = default;

bool MapController::gameOpen() const {
    // An active rooms table is taken to mean that a game is open.
    return engine_.Data.tblRooms.active();
}

std::optional<TSelectedRoom> MapController::currentRoomCell(CellOf cell) const {
    if (!gameOpen())
        return std::nullopt;
    return cell == CellOf::DrawnCell ? CurrentRoomMapCell(engine_)
                                     : RoomMapCell(engine_.Data, state_.CurrentRoom);
}

bool MapController::isMapPageActive() const {
    return host_.Pages.currentWidget() == &host_.MapTab;
}

bool MapController::isLocked() const {
    return host_.Actions.lock()->isChecked();
}

int MapController::shownLevel() const {
    // Tabs count from 0 and levels from 1, so tab 0 is level 1.
    return host_.Levels.levelTabs()->currentIndex() + 1;
}

QScrollArea* MapController::scrollArea(int level) const {
    return host_.Levels.scrollArea(level);
}

// ----- The selection frame -----

void MapController::eraseFrame() {
    // ToggleMapSelection flips the frame, so it is called only while the frame is drawn.
    if (renderer_.IsSelectionFramed())
        windows_.ToggleMapSelection();
}

void MapController::drawFrame() {
    // The frame is drawn only when it is missing and a room is selected (Level of 0 or more).
    if (!renderer_.IsSelectionFramed() && state_.SelectedRoom.Level >= 0)
        windows_.ToggleMapSelection();
}

void MapController::redrawIfDirty(int level) {
    // MapViews is indexed by the level number itself, and a level is redrawn only when marked
    // dirty.
    if (!IsMapLevel(level) || !state_.MapViews[static_cast<std::size_t>(level)].Dirty)
        return;
    windows_.RedrawMapLevel(level);
    // The new picture has lost the frame that the page shows.
    if (isMapPageActive() && state_.SelectedRoom.Level == level)
        drawFrame();
}

// ----- Zoom, clicks and the lock -----

void MapController::zoomChosen(int code) {
    const int level = shownLevel();
    if (!IsMapLevel(level))
        return;
    TMapView& view = state_.MapViews[static_cast<std::size_t>(level)];
    // Choosing the zoom the level already has rebuilds nothing.
    if (view.Zoom == code)
        return;
    view.Zoom = code;
    host_.Actions.showZoom(code);
    windows_.SetScreenCursor(ScreenCursor::Hourglass);
    // The picture is resized for the new cell size before it is redrawn. The redraw loses the
    // frame, which is why drawFrame follows.
    SetUpLevelPicture(host_.Levels, renderer_, state_, level);
    windows_.RedrawMapLevel(level);
    if (state_.SelectedRoom.Level == level) {
        drawFrame();
        centreOnSelectedRoom();
    } else if (const std::optional<TSelectedRoom> current = currentRoomCell(CellOf::OwnCell);
               current && current->Level == level) {
        centreOnCurrentRoom();
    }
    windows_.SetScreenCursor(ScreenCursor::Default);
}

void MapController::levelPressed(int level, QPoint position) {
    if (isLocked() || !IsMapLevel(level))
        return;
    const QImage& picture = renderer_.LevelImage(level);
    // A press outside the picture is ignored.
    if (!picture.valid(position))
        return;
    const TColor pixel = FromQColor(QColor(picture.pixel(position)));
    const TMapColours& shown = state_.ShownMapColours[static_cast<std::size_t>(level)];
    // Only pixels in the level's fill, text or highlight colour count as a room, so a press on the
    // background or on an exit line selects nothing.
    if (pixel != shown.Fill && pixel != shown.Text && pixel != shown.Highlight)
        return;
    const TMapView& view = state_.MapViews[static_cast<std::size_t>(level)];
    const int size = MapCellSize(view.Zoom);
    // Guards the divisions below against a zoom code that gives no cell size.
    if (size == 0)
        return;
    // The first member comes from y and the second from x. For example, OriginX 10, a cell size of
    // 16 and x = 50 give (50 - 10) / 16 = 2.
    const TSelectedRoom cell{(position.y() - view.OriginY) / size,
                             (position.x() - view.OriginX) / size, level};
    // Pressing the room that is already selected does nothing, so its note is not asked about
    // again.
    if (cell == state_.SelectedRoom)
        return;
    // The frame is still drawn around the old cell, so it must be erased before the selection
    // moves.
    eraseFrame();
    state_.SelectedRoom = cell;
    drawFrame();
    showSelectedRoom();
}

void MapController::lockToggled(bool locked) {
    // Turning the lock on moves the selection to the current room; turning it off keeps the
    // selection.
    if (locked)
        selectCurrentRoom();
}

// ----- Centring and selecting -----

void MapController::centreOnCurrentRoom() {
    if (const std::optional<TSelectedRoom> cell = currentRoomCell(CellOf::DrawnCell))
        centreOnCell(cell->Level, cell->Col, cell->Row);
}

void MapController::centreOnSelectedRoom() {
    const TSelectedRoom& selected = state_.SelectedRoom;
    if (selected.Level < 0) {
        windows_.SetStatusText(0, "No room selected");
        return;
    }
    // A selection with a Level of 0 or more that is not a map level is not centred.
    if (IsMapLevel(selected.Level))
        centreOnCell(selected.Level, selected.Col, selected.Row);
}

void MapController::centreOnCell(int level, int col, int row) {
    {
        // The tab is chosen here, and its handlers run below in their order.
        const QSignalBlocker quiet(host_.Levels.levelTabs());
        // Without the blocker, currentChanged would run levelTabShown while the Map page is
        // active, and then run it again below.
        host_.Levels.levelTabs()->setCurrentIndex(level - 1);
    }
    showSelectedRoom();
    levelTabShown();
    // Scrolling comes last, once the level's tab is shown.
    scrollToCell(level, col, row);
}

void MapController::scrollToCell(int level, int col, int row) {
    const TMapView& view = state_.MapViews[static_cast<std::size_t>(level)];
    const int size = MapCellSize(view.Zoom);
    QScrollArea* area = scrollArea(level);
    // Cell positions are the picture's origin plus col or row times the cell size, so with OriginX
    // 10, size 16 and col 3 the cell starts at 58.
    area->horizontalScrollBar()->setValue(
        centredPosition(view.OriginX + col * size, size, area->width()));
    area->verticalScrollBar()->setValue(
        centredPosition(view.OriginY + row * size, size, area->height()));
}

void MapController::selectCurrentRoom() {
    const std::optional<TSelectedRoom> cell = currentRoomCell(CellOf::OwnCell);
    if (!cell)
        return;
    // The frame is only toggled while the Map page shows it; on other pages the selection changes
    // without a frame.
    const bool onMap = isMapPageActive();
    if (onMap)
        eraseFrame();
    state_.SelectedRoom = *cell;
    if (onMap)
        drawFrame();
    showSelectedRoom();
}

} // namespace vesk
