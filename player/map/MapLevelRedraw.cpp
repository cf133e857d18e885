/*
 * Steps the progress display chosen by where it shows, has the renderer redraw the level, and ends
 * the main window's display on both the normal and the throwing path.
 */
#include "map/MapLevelRedraw.h"

#include "StoreWindows.h"
#include "map/MapRenderer.h"

namespace vesk {

namespace {

// The progress steps of a redraw.
constexpr int stepOnRunningDisplay = 20;
constexpr int stepOnNewDisplay = 50;

} // namespace

void RedrawMapLevelShowingProgress(StoreWindows& windows, MapRenderer& renderer, int level,
                                   bool mainProgressRunning) {
    if (windows.IsStartScreenVisible()) {
        windows.StepProgress(StatusBar::StartScreen, RedrawingCaption, stepOnRunningDisplay);
    } else if (mainProgressRunning) {
        windows.StepProgress(StatusBar::Main, RedrawingCaption, stepOnRunningDisplay);
    } else {
        windows.StartProgress(StatusBar::Main, RedrawingCaption);
        windows.StepProgress(StatusBar::Main, RedrawingCaption, stepOnNewDisplay);
    }
    // Without the catch, an exception from the redraw would leave the main display running; it is
    // ended first and the exception rethrown.
    try {
        renderer.RedrawLevel(level);
    } catch (...) {
        windows.EndProgress(StatusBar::Main);
        throw;
    }
    windows.EndProgress(StatusBar::Main);
}

} // namespace vesk
