// The windows adapter: the map's level pictures, painted by the map renderer and shown on the
// Map page's level tabs.
#include "PlayerWindows.h"
#include "mainwindow/MainWindow.h"
#include "map/MapActions.h"
#include "map/MapController.h"
#include "map/MapLevelRedraw.h"
#include "map/MapLevelShow.h"
#include "map/MapPage.h"
#include "map/MapRenderer.h"
#include "widgets/PanelStatusBar.h"

#include <QAction>

namespace vesk {

// Does nothing without a main window; otherwise the level's picture from the renderer goes onto
// that level's tab.
void PlayerWindows::showMapLevel(int level) {
    if (MainWindow* main = windows_.Main)
        ShowLevelPicture(*main->mapLevels(), map_, state_, level);
}

// Without a main window the renderer still sets the level up, given a default-constructed, invalid
// QSize in place of a tab's size.
void PlayerWindows::setupMapLevel(int level) {
    if (MainWindow* main = windows_.Main)
        SetUpLevelPicture(*main->mapLevels(), map_, state_, level);
    else
        map_.SetupMapLevel(level, QSize());
}

// Levels run from 1 through MapLevelCount inclusive, each set up in turn.
void PlayerWindows::SetupAllMapLevels() {
    for (int level = 1; level <= MapLevelCount; ++level)
        setupMapLevel(level);
}

// The renderer's measured colours are returned unchanged; showing level 1 only refreshes its tab.
TMapColours PlayerWindows::MeasureMapColours(const TMapColours& colours) {
    const TMapColours shown = map_.MeasureColours(colours);
    showMapLevel(1); // the squares were painted on level 1's picture
    return shown;
}

// Answers false when there is no main window, as for a hidden tab.
bool PlayerWindows::IsMapLevelTabVisible(int level) {
    MainWindow* main = windows_.Main;
    return main && main->mapLevels()->isLevelTabVisible(level);
}

void PlayerWindows::SetMapLevelTabVisible(int level, bool visible) {
    if (MainWindow* main = windows_.Main)
        main->mapLevels()->setLevelTabVisible(level, visible);
}

// The renderer answers with the level it drew the room on, and only that level is shown again.
void PlayerWindows::DrawRoom(int room) {
    showMapLevel(map_.DrawRoom(room));
}

// Progress is shown only while the main status bar's progress is at 0 or more, which StartProgress
// sets and EndProgress resets to -1; without a status bar, or when idle, the level is redrawn
// without it.
void PlayerWindows::RedrawMapLevel(int level) {
    const PanelStatusBar* mainBar = statusBarOf(StatusBar::Main);
    RedrawMapLevelShowingProgress(*this, map_, level, mainBar && mainBar->progress() >= 0);
    showMapLevel(level);
}

void PlayerWindows::ToggleMapSelection() {
    // The renderer answers with the level of the frame, or 0 when there was nothing to draw.
    const int level = map_.DrawMapSelection();
    // With 0, no level is shown again and the map actions keep their state.
    if (level == 0)
        return;
    showMapLevel(level);
    // A frame drawn or erased leaves a selection to view, describe and note.
    if (MainWindow* main = windows_.Main) {
        const MapActions& actions = *main->mapActions();
        // The three actions are only ever enabled here, never disabled.
        for (QAction* command : {actions.centreSelected(), actions.description(), actions.notes()})
            command->setEnabled(true);
    }
}

void PlayerWindows::SelectCurrentRoom() {
    if (MapController* map = windows_.Map)
        map->selectCurrentRoom();
}

// Both questions answer false when no map controller is set.
bool PlayerWindows::IsMapPageActive() {
    const MapController* map = windows_.Map;
    return map && map->isMapPageActive();
}

bool PlayerWindows::IsMapLocked() {
    const MapController* map = windows_.Map;
    return map && map->isLocked();
}

} // namespace vesk
