// The Map page at work: the main window's pages, the level tabs and the three floating
// windows with their switches, a new game and an installation.
#include "SharedState.h"
#include "map/MapActions.h"
#include "map/MapController.h"
#include "map/MapPage.h"
#include "map/MapToolWindows.h"
#include "map/ToolWindowPlaces.h"
#include "world/Map.h"

#include <QAction>
#include <QLayout>
#include <QScreen>
#include <QTabWidget>

namespace vesk {

// ----- Pages and level tabs -----

void MapController::mainPageChanged(int index) {
    QTabWidget* pages = &host_.Pages;
    const QWidget* left = pages->widget(shownPage_);
    shownPage_ = index;
    if (pagesQuiet_)
        return;
    if (left == &host_.MapTab)
        leaveMapPage();
    else if (pages->widget(index) == &host_.MapTab)
        enterMapPage();
    afterPageChange();
}

void MapController::leaveMapPage() {
    eraseFrame();
    description_->guard = true;
    compass_->guard = true;
    hideWindows();
    description_->guard = false;
    compass_->guard = false;
    askToSaveEditedNote();
}

void MapController::enterMapPage() {
    levelTabShown();
    showSelectedRoom();
    const bool selected = state_.SelectedRoom.Level >= 0;
    if (!selected) {
        description_->guard = false;
        notes_->room = 0;
        description_->hide();
        notes_->hide();
        host_.Actions.description()->setChecked(false);
        host_.Actions.notes()->setChecked(false);
        centreOnCurrentRoom();
    } else {
        drawFrame();
    }
    host_.Actions.description()->setEnabled(selected);
    host_.Actions.notes()->setEnabled(selected);
}

void MapController::afterPageChange() {
    const bool onMap = isMapPageActive();
    host_.ShowPageControls(!onMap);
    if (!onMap)
        return;
    for (const auto& [window, action] :
         {std::pair<MapToolWindow*, QAction*>{description_.get(), host_.Actions.description()},
          {notes_.get(), host_.Actions.notes()},
          {compass_.get(), host_.Actions.compass()}})
        if (action->isChecked())
            showWindow(*window);
    host_.Actions.centreSelected()->setEnabled(state_.SelectedRoom.Level >= 0);
}

void MapController::levelTabShown() {
    const int level = shownLevel();
    if (!IsMapLevel(level))
        return;
    host_.Actions.showZoom(state_.MapViews[static_cast<std::size_t>(level)].Zoom);
    redrawIfDirty(level);
}

// ----- The three windows -----

void MapController::switchWindow(MapToolWindow& window, bool& guard, bool shown) {
    guard = true;
    if (shown)
        showWindow(window);
    else
        window.hide();
    guard = false;
}

void MapController::showWindow(MapToolWindow& window) {
    if (!windowsPlaced_)
        placeWindows();
    window.show();
    window.raise();
}

// All three are placed together, the first time one of them shows, so that none opens over
// another whichever comes first; afterwards they stay where the user leaves them.
void MapController::placeWindows() {
    windowsPlaced_ = true;
    const QScreen* screen = host_.Window.screen();
    if (!screen)
        return;
    const std::array<MapToolWindow*, 3> windows{description_.get(), notes_.get(), compass_.get()};
    // A window not shown yet has no frame: it is taken to get one like the main window's.
    const QSize decoration = host_.Window.frameGeometry().size() - host_.Window.size();
    std::vector<QSize> frames;
    for (MapToolWindow* window : windows) {
        // The compass takes its fixed size from its layout.
        window->layout()->activate();
        frames.push_back(window->isVisible() ? window->frameGeometry().size()
                                             : window->size() + decoration);
    }
    const QWidget* map = &host_.Levels;
    const QRect mapArea(map->mapToGlobal(QPoint(0, 0)), map->size());
    const std::vector<QPoint> places = ToolWindowPlaces(
        screen->availableGeometry(), host_.Window.frameGeometry(), mapArea, frames);
    for (std::size_t i = 0; i < windows.size(); ++i)
        windows[i]->move(places[i]);
}

void MapController::windowHidden(const bool& guard, QAction* item) {
    if (!guard)
        item->setChecked(false);
}

void MapController::hideWindows() {
    description_->hide();
    notes_->hide();
    compass_->hide();
}

void MapController::compassClicked(int verb) {
    if (runDirection)
        runDirection(verb);
    if (state_.GameState == GameRunning)
        centreOnCurrentRoom();
}

void MapController::setCompassButtons(const std::array<bool, 10>& enabled) {
    compass_->setButtons(enabled);
}

// ----- A new game and an installation -----

void MapController::resetForNewGame() {
    host_.Actions.lock()->setChecked(false);
    host_.Actions.description()->setChecked(false);
    host_.Actions.notes()->setChecked(false);
    {
        pagesQuiet_ = true;
        host_.Pages.setCurrentWidget(&host_.MainGameTab);
        pagesQuiet_ = false;
    }
    // The description guard stays raised until the Map page is next entered without a
    // selection, as it always has.
    description_->guard = true;
    hideWindows();
    // A note being written belongs to the game that went: it is dropped with it.
    notes_->setNoteText("");
    notes_->room = 0;
    setNoteState(NoteState::AsStored);
    {
        const QSignalBlocker quiet(host_.Levels.levelTabs());
        host_.Levels.levelTabs()->setCurrentIndex(0);
    }
    host_.Actions.showZoom(1);
    host_.ShowPageControls(true);
}

void MapController::hideWindowsForInstall() {
    if (!isMapPageActive())
        return;
    description_->guard = false;
    compass_->guard = false;
    hideWindows();
    notes_->setNoteText("");
    notes_->setModified(false);
}

} // namespace vesk
