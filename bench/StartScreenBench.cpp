// The player's start as a user meets it: each repetition starts a fresh process of the player
// (start_screen_child: the player's main() with a watch that reports the start screen's first
// complete paint) on a data folder of its own, and times it from just before the process is
// spawned to the end of that paint. The process's loading of its libraries, the application
// object, the program's start and the start screen's first paint are all inside the time.
// Two cases: an empty data folder (the no-game look) and a folder with the sample game
// installed (its title, picture and the session's set-up). "paint_began_ms" is when the paint
// began, on the same clock.
//
// Run: build/check/bench/start_screen_bench (on the offscreen platform unless QT_QPA_PLATFORM
// is set; 21 repetitions unless --benchmark_repetitions says otherwise)
#include "DefaultRepetitions.h"
#include "ScratchFolder.h"
#include "StandInPlayer.h"
#include "app/PlayerApplication.h"

#include <benchmark/benchmark.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace vesk {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int paintDeadlineMilliseconds = 10000;

// Milliseconds from the process's spawn to its first paint's beginning and end.
struct StartTimes {
    double PaintBegan = 0;
    double PaintCompleted = 0;
};

double millisecondsSince(Clock::time_point from, long long nanoseconds) {
    const auto at = Clock::time_point(std::chrono::nanoseconds(nanoseconds));
    return std::chrono::duration<double, std::milli>(at - from).count();
}

// Reads the child's report from `pipe` until it ends or the deadline passes.
std::string readReport(int pipe) {
    std::string report;
    const Clock::time_point deadline =
        Clock::now() + std::chrono::milliseconds(paintDeadlineMilliseconds);
    char buffer[256];
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return report;
        pollfd ready{pipe, POLLIN, 0};
        const int polled = poll(&ready, 1, static_cast<int>(left.count()));
        if (polled < 0 && errno == EINTR)
            continue;
        if (polled <= 0)
            return report;
        const ssize_t got = read(pipe, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return report;
        report.append(buffer, static_cast<std::size_t>(got));
        if (report.find('\n') != std::string::npos)
            return report;
    }
}

// One start of the player in a fresh process on `appDir`; the times of its first paint, or
// none when the start screen did not paint in time.
std::optional<StartTimes> startPlayerOnce(const fs::path& appDir) {
    setenv("VESK_APPDIR", appDir.c_str(), 1);
    int out[2];
    if (pipe(out) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    // The platform's warnings of every start would bury the figures.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char program[] = VESK_START_SCREEN_CHILD;
    char* arguments[] = {program, nullptr};

    const Clock::time_point spawned = Clock::now();
    pid_t child = 0;
    const int failed = posix_spawn(&child, program, &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (failed != 0) {
        close(out[0]);
        return std::nullopt;
    }
    const std::string report = readReport(out[0]);
    close(out[0]);

    std::istringstream words(report);
    std::string word;
    long long began = 0;
    long long completed = 0;
    const bool painted = (words >> word >> began >> completed) && word == "painted";
    if (!painted)
        kill(child, SIGKILL);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!painted)
        return std::nullopt;
    return StartTimes{millisecondsSince(spawned, began), millisecondsSince(spawned, completed)};
}

// Starts the player on a fresh copy of `prepared` (an empty folder when it is empty) each
// repetition.
void runStarts(benchmark::State& state, const std::optional<fs::path>& prepared) {
    double began = 0;
    for (auto _ : state) {
        state.PauseTiming();
        test::ScratchFolder folder;
        const fs::path appDir = folder / "player";
        if (prepared)
            fs::copy(*prepared, appDir, fs::copy_options::recursive);
        state.ResumeTiming();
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
    runStarts(state, std::nullopt);
}

void BM_StartScreenFirstPaint_SampleGameInstalled(benchmark::State& state) {
    test::ScratchFolder folder;
    {
        // Installed by a player of its own, which leaves the folder as a user's would be.
        bench::StandInPlayer installer(folder.path());
        if (!installer.program().start() || !installer.installSampleGame()) {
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
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_StartScreenFirstPaint_SampleGameInstalled)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->ReportAggregatesOnly(true);

} // namespace
} // namespace vesk

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The file association is registered as the player does it, in folders of the benchmark's
    // own, so that the user's desktop is left alone; the started players inherit them.
    vesk::test::ScratchFolder desktop;
    setenv("XDG_DATA_HOME", (desktop.path() / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (desktop.path() / "config").c_str(), 1);
    vesk::PlayerApplication application(argc, argv);
    vesk::bench::InitializeWithRepetitions(argc, argv, 21);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
