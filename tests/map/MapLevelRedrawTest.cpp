// Redrawing a level with the progress display on the start screen's or the main window's bar.
#include "map/MapLevelRedraw.h"

#include "MapTest.h"
#include "RecordingWindows.h"
#include "dataset/DatabaseError.h"

namespace vesk {
namespace {

using MapLevelRedrawTest = MapTest;

// Each case sets whether the start screen shows and whether the main window's progress display
// already runs, then compares the recorded window calls. The caption and the step at 20 go to the
// start screen whenever it shows, and to the main bar only when that bar already runs. When no
// display runs, the main bar is started first and stepped to 50 instead. In all four cases the
// main display is ended, even where this call did not start it.
TEST_F(MapLevelRedrawTest, CaptionsAndStepsOnEitherBarAndTheMainDisplayAlwaysEnds) {
    struct Case {
        const char* what;
        bool startScreenShowing;
        bool mainProgressRunning;
        std::vector<std::string> calls;
    } cases[] = {
        {"the start screen shows",
         true,
         false,
         {"StepProgress StartScreen 20: Redrawing...", "EndProgress Main"}},
        {"the start screen shows while the main window's display runs",
         true,
         true,
         {"StepProgress StartScreen 20: Redrawing...", "EndProgress Main"}},
        {"the main window's display runs",
         false,
         true,
         {"StepProgress Main 20: Redrawing...", "EndProgress Main"}},
        {"no display runs",
         false,
         false,
         {"StartProgress Main: Redrawing...", "StepProgress Main 50: Redrawing...",
          "EndProgress Main"}},
    };
    // Level 1 at zoom code 1 in the default scroll area, so cellCorner gives the room cells' real
    // pixels.
    size(1, 1);
    for (const Case& c : cases) {
        fixture::RecordingWindows<> windows;
        windows.startScreenVisible = c.startScreenShowing;
        // The picture is filled red and the level marked dirty so the checks can tell a real
        // redraw from a stale picture: the background and the hub's cell must be repainted and the
        // flag cleared.
        QImage& picture = const_cast<QImage&>(image(1));
        picture.fill(Qt::red);
        state.MapViews[1].Dirty = true;

        RedrawMapLevelShowingProgress(windows, renderer, 1, c.mainProgressRunning);

        EXPECT_EQ(windows.calls, c.calls) << c.what;
        EXPECT_FALSE(state.MapViews[1].Dirty) << c.what;
        EXPECT_EQ(at(1, {0, 0}), DarkGreen) << c.what;
        EXPECT_EQ(at(1, cellCorner(1, 4, 3)), Black) << c.what;
    }
}

// Dropping the exit table makes the redraw throw DatabaseError; the last recorded call must still
// end the main display, so a failure leaves no progress bar running.
TEST_F(MapLevelRedrawTest, AFailedRedrawStillEndsTheDisplay) {
    size(1, 1);
    fixture::RecordingWindows<> windows;
    dm.RunSQL("DROP TABLE x");
    EXPECT_THROW(RedrawMapLevelShowingProgress(windows, renderer, 1, false), DatabaseError);
    EXPECT_EQ(windows.calls.back(), "EndProgress Main");
}

} // namespace
} // namespace vesk
