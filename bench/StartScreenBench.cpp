// The player's start: the program object made and started as main() does, with the services
// main() gives it, until the start screen's first paint has completed. Two cases: an empty data
// folder (the no-game look) and a folder with the sample game installed (its title, picture and
// the session's set-up, whose progress display pauses after "Finished!").
//
// A window is painted in one synchronous pass, the window first and then its children, when
// the window system exposes it or when its pending updates are due. The time runs from the
// services' creation to the end of the first such pass of the start screen's window that
// painted the start screen; "paint_began_ms" is when that paint began.
//
// Run: QT_QPA_PLATFORM=offscreen build/check/bench/start_screen_bench
#include "ScratchFolder.h"
#include "app/PlayerApplication.h"
#include "app/PlayerProgram.h"
#include "help/DesktopOpener.h"
#include "sound/SoundOutput.h"
#include "start/FileAssociation.h"
#include "start/StartScreen.h"

#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <optional>

namespace vesk {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int paintDeadlineMilliseconds = 10000;

// Watches the application's events for the start screen's first paint: the passes that paint
// its window (an exposure of the window, or the window's update request) are delivered here,
// so that their end is seen; the loop is left once a pass has painted the start screen.
class FirstPaintWatch final : public QObject {
public:
    FirstPaintWatch(const PlayerProgram& program, QEventLoop& loop)
        : program_(program), loop_(loop) {}

    std::optional<Clock::time_point> began;
    std::optional<Clock::time_point> completed;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        StartScreen* start = program_.startScreen();
        if (completed || !start)
            return false;
        if (event->type() == QEvent::Paint && watched == start && !began)
            began = Clock::now();
        const bool paintPass =
            (event->type() == QEvent::Expose && watched == start->windowHandle()) ||
            (event->type() == QEvent::UpdateRequest && watched == start);
        if (!paintPass || inPass_)
            return false;
        inPass_ = true;
        watched->event(event);
        inPass_ = false;
        if (began) {
            completed = Clock::now();
            loop_.quit();
        }
        return true;
    }

private:
    const PlayerProgram& program_;
    QEventLoop& loop_;
    bool inPass_ = false;
};

double millisecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Milliseconds from the start of the player to its first paint's beginning and end.
struct StartTimes {
    double PaintBegan = 0;
    double PaintCompleted = 0;
};

// One start of the player on `appDir`, as main() makes it; the times of its first paint, or
// none when the start screen did not paint in time.
std::optional<StartTimes> startPlayerOnce(const std::filesystem::path& appDir) {
    std::optional<StartTimes> times;
    {
        const Clock::time_point start = Clock::now();
        DialogFileChooser files;
        SleepingPause pause;
        ImmediateExit exit;
        SystemDesktopOpener desktop;
        DeviceSoundOutput sounds;
        DesktopFileTypeRegistrar fileTypes;
        PlayerProgram program(appDir, {}, {files, pause, exit, desktop, sounds, &fileTypes});
        QEventLoop loop;
        FirstPaintWatch watch(program, loop);
        QCoreApplication::instance()->installEventFilter(&watch);
        if (program.start()) {
            QTimer::singleShot(paintDeadlineMilliseconds, &loop, &QEventLoop::quit);
            loop.exec();
        }
        QCoreApplication::instance()->removeEventFilter(&watch);
        if (watch.began && watch.completed)
            times = StartTimes{millisecondsBetween(start, *watch.began),
                               millisecondsBetween(start, *watch.completed)};
    }
    // The windows' deferred deletions, outside the time.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return times;
}

void runStarts(benchmark::State& state, const std::filesystem::path& appDir) {
    double began = 0;
    for (auto _ : state) {
        const std::optional<StartTimes> times = startPlayerOnce(appDir);
        if (!times) {
            state.SkipWithError("the start screen did not paint");
            return;
        }
        state.SetIterationTime(times->PaintCompleted / 1000.0);
        began += times->PaintBegan;
    }
    state.counters["paint_began_ms"] =
        benchmark::Counter(began, benchmark::Counter::kAvgIterations);
}

void BM_StartScreenFirstPaint_EmptyFolder(benchmark::State& state) {
    test::ScratchFolder folder;
    runStarts(state, folder.path());
}

void BM_StartScreenFirstPaint_SampleGameInstalled(benchmark::State& state) {
    test::ScratchFolder folder;
    {
        // Installed by a player of its own, which leaves the folder as a user's would be.
        SleepingPause pause;
        DialogFileChooser files;
        ImmediateExit exit;
        SystemDesktopOpener desktop;
        DeviceSoundOutput sounds;
        PlayerProgram installer(folder.path(), {}, {files, pause, exit, desktop, sounds});
        if (!installer.start() || !installer.installer().InstallGame(VESK_SAMPLE_GAME)) {
            state.SkipWithError("the sample game did not install");
            return;
        }
    }
    QCoreApplication::processEvents();
    runStarts(state, folder.path());
}

BENCHMARK(BM_StartScreenFirstPaint_EmptyFolder)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(21)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_StartScreenFirstPaint_SampleGameInstalled)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(21)
    ->ReportAggregatesOnly(true);

} // namespace
} // namespace vesk

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The file association is registered as the player does it, in folders of the benchmark's
    // own, so that the user's desktop is left alone.
    vesk::test::ScratchFolder desktop;
    setenv("XDG_DATA_HOME", (desktop.path() / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (desktop.path() / "config").c_str(), 1);
    vesk::PlayerApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
