// The progress display on both status bars, its drawn bar, and the busy cursor.
#include "PlayerTest.h"
#include "mainwindow/MainWindow.h"
#include "start/StartScreen.h"
#include "widgets/PanelStatusBar.h"

#include <QApplication>
#include <QEvent>
#include <QImage>

namespace vesk::test {
namespace {

// Matches only the exact colour (0, 0, 128), so anti-aliased or blended pixels near the bar's edge
// count as not navy.
bool isNavy(QRgb pixel) {
    return qRed(pixel) == 0 && qGreen(pixel) == 0 && qBlue(pixel) == 128;
}

// True only while an override cursor is pushed and its shape is the wait cursor; with no override
// cursor it is false rather than a null dereference.
bool hourglass() {
    return QApplication::overrideCursor() &&
           QApplication::overrideCursor()->shape() == Qt::WaitCursor;
}

// Adds nothing to PlayerTest; the tests use its runProgram, its program and its pause recorder.
class ProgressTest : public PlayerTest {};

// Counts the paint events that reach the start screen's window itself.
class StartScreenPaints final : public QObject {
public:
    // Grows with every matching paint from the moment the filter is installed and is never reset,
    // so a reading taken at a pause counts all paints before it.
    int count = 0;

protected:
    // Installed on the application itself, so it sees every object's events; the qobject_cast
    // keeps only those sent to a StartScreen. Passing on the base result means the paint is
    // observed, never swallowed.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && qobject_cast<StartScreen*>(watched))
            ++count;
        return QObject::eventFilter(watched, event);
    }
};

// Runs the same sequence on both bars; a progress of -1 means no bar is shown, 0 is where
// StartProgress begins.
TEST_F(ProgressTest, ProgressRunsFromStartThroughTheCapToFinished) {
    PlayerProgram& player = runProgram();
    for (StatusBar bar : {StatusBar::Main, StatusBar::StartScreen}) {
        PanelStatusBar* status = player.windows().statusBarOf(bar);
        ASSERT_NE(status, nullptr);
        PlayerWindows& windows = player.windows();
        EXPECT_EQ(status->progress(), -1);
        windows.StartProgress(bar, "Loading data...");
        EXPECT_EQ(status->progress(), 0);
        EXPECT_EQ(status->panelText(0), "Loading data...");
        EXPECT_TRUE(hourglass());
        windows.StepProgress(bar, "Setting up...", 95);
        EXPECT_EQ(status->progress(), 95);
        EXPECT_EQ(status->panelText(0), "Setting up...");
        // Steps add to the current value and are capped: 95 + 10 would be 105, and the bar shows
        // 100.
        windows.StepProgress(bar, "Completing...", 10);
        EXPECT_EQ(status->progress(), 100);
        QString duringPause;
        int progressDuringPause = 0;
        // EndProgress clears the text and progress after its pause, so the hook runs inside the
        // pause to catch the "Finished!" text and the full bar before they go.
        pause.duringPause = [&] {
            duringPause = status->panelText(0);
            progressDuringPause = status->progress();
        };
        windows.EndProgress(bar);
        EXPECT_EQ(duringPause, "Finished!");
        EXPECT_EQ(progressDuringPause, 100);
        // With the shared pause left as the program set it, the recorded length is 250.
        EXPECT_EQ(pause.pauses.back(), 250);
        EXPECT_EQ(status->panelText(0), "");
        EXPECT_EQ(status->progress(), -1);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        // Cleared so the next bar's run, and the check after the loop, record nothing stale.
        pause.duringPause = nullptr;
    }
    // The pause is the shared state's, which map redraws set to 0 around their own work.
    player.state().ProgressPause = 0;
    // An empty message still starts and ends a display; with ProgressPause set to 0 the recorded
    // pause is 0.
    player.windows().StartProgress(StatusBar::Main, "");
    player.windows().EndProgress(StatusBar::Main);
    EXPECT_EQ(pause.pauses.back(), 0);
}

TEST_F(ProgressTest, TheStartScreensSecondPanelDrawsTheBar) {
    PlayerProgram& player = runProgram();
    PanelStatusBar* status = player.startScreen()->status();
    StatusPanel* panel = status->panel(1);
    const QRect inside = panel->contentsRect();

    status->setProgress(-1);
    const QImage idle = panel->grab().toImage();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ASSERT_FALSE(isNavy(idle.pixel(x, y))) << "at -1, navy at " << x << "," << y;

    status->setProgress(50);
    const QImage half = panel->grab().toImage();
    const int middle = inside.left() + inside.width() / 2;
    // The left half is navy (the white percentage drawn over part of it); the right half not.
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        EXPECT_TRUE(isNavy(half.pixel(inside.left(), y))) << y;
        EXPECT_TRUE(isNavy(half.pixel(middle - 1, y)) || qRed(half.pixel(middle - 1, y)) > 0) << y;
        for (int x = middle; x <= inside.right(); ++x)
            ASSERT_FALSE(isNavy(half.pixel(x, y))) << "at 50, navy at " << x << "," << y;
    }
    int navy = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x < middle; ++x)
            navy += isNavy(half.pixel(x, y)) ? 1 : 0;
    EXPECT_GT(navy, inside.height() * inside.width() / 4);
}

TEST_F(ProgressTest, AStartScreenJustShownIsPaintedBeforeThePause) {
    // With a game installed, the start screen shows the game and the session is set up at
    // once, with a progress display that pauses after "Finished!".
    ASSERT_TRUE(runProgram().installer().InstallGame(VESK_SAMPLE_GAME));
    program.reset();
    StartScreenPaints paints;
    QApplication::instance()->installEventFilter(&paints);
    std::vector<int> paintsAtPause;
    pause.duringPause = [&] { paintsAtPause.push_back(paints.count); };
    runProgram();
    QApplication::instance()->removeEventFilter(&paints);
    ASSERT_FALSE(paintsAtPause.empty());
    EXPECT_GT(paintsAtPause.front(), 0);
    EXPECT_TRUE(program->startScreen()->isVisible());
}

TEST_F(ProgressTest, TheBusyCursorNeverStacks) {
    PlayerProgram& player = runProgram();
    player.windows().SetScreenCursor(ScreenCursor::Hourglass);
    player.windows().SetScreenCursor(ScreenCursor::Hourglass);
    player.windows().StartProgress(StatusBar::Main, "");
    EXPECT_TRUE(hourglass());
    player.windows().SetScreenCursor(ScreenCursor::Default);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace vesk::test
