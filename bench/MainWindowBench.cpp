// The main window on the sample game, entered as the start screen's New does: a command typed
// into the command box and Return, timed until the narrative pane, both item lists, the compass
// and the status bar are painted, with the narrative as long as the lines the player keeps:
// 30 by default, 1000 and 10,000 at most.
//
// Run: QT_QPA_PLATFORM=offscreen build/dev/bench/main_window_bench (6 repetitions unless
// --benchmark_repetitions says otherwise)
#include "DefaultRepetitions.h"
#include "PlayerWindows.h"
#include "ScratchFolder.h"
#include "StandInPlayer.h"
#include "app/PlayerProgram.h"
#include "mainwindow/ListBoxOver.h"
#include "mainwindow/MainWindow.h"
#include "narrative/Narrative.h"
#include "settings/Preferences.h"
#include "start/StartScreen.h"
#include "widgets/HtmlPane.h"
#include "widgets/PanelStatusBar.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>

namespace vesk {
namespace {

// A narrative line as the engine writes them: text with an item link.
std::string narrativeLine(int number) {
    return "Line " + std::to_string(number) +
           ": the wind pulls at the gallery rail, and far below <a href=\"2:1:3\">the "
           "lamp</a> glints on the rocks.";
}

// Paints these widgets now, as the window system would once the command's events are done.
void paint(const std::vector<QWidget*>& widgets) {
    QCoreApplication::processEvents();
    for (QWidget* widget : widgets)
        widget->repaint();
}

void BM_TypedCommandToWindowPainted(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    test::ScratchFolder folder;
    bench::StandInPlayer player(folder.path());
    PlayerProgram& program = player.program();
    if (!program.start()) {
        state.SkipWithError("the player did not start");
        return;
    }
    QCoreApplication::processEvents();
    if (!player.installSampleGame()) {
        state.SkipWithError("the sample game did not install");
        return;
    }
    WriteShowTutorial(PreferencesPath(folder.path()), false);
    program.windows().ShowGameInfo();
    program.startScreen()->newButton()->click();
    MainWindow& main = *program.mainWindow();
    if (!main.isVisible()) {
        state.SkipWithError("the sample game was not entered");
        return;
    }
    SharedState& shared = program.state();
    shared.MaxNarrativeLines = lines;
    for (int line = 1; line <= lines; ++line)
        AppendNarrative(shared, narrativeLine(line));
    main.showNarrative(shared.NarrativeList, shared.NarrativeLinesAdded);
    const std::vector<QWidget*> shown = {main.narrative()->viewport(), main.environmentList(),
                                         main.inventoryList(), main.compassPanel(), main.status()};
    paint(shown);
    main.activateWindow();
    if (!QTest::qWaitForWindowActive(&main)) {
        state.SkipWithError("the main window did not become active");
        return;
    }
    QLineEdit* typed = main.commandBox()->lineEdit();
    typed->setFocus();
    const auto typeCommand = [&] {
        QTest::keyClicks(typed, "look");
        QTest::keyClick(typed, Qt::Key_Return);
        paint(shown);
    };
    const std::string lastLine = shared.NarrativeList[shared.NarrativeList.size() - 3];
    typeCommand();
    if (shared.NarrativeList[shared.NarrativeList.size() - 3] == lastLine) {
        state.SkipWithError("the typed command did not run");
        return;
    }

    for (auto _ : state)
        typeCommand();
    state.counters["kept_lines"] = static_cast<double>(shared.NarrativeList.size());
    main.hide();
    program.data().Disconnect();
}
BENCHMARK(BM_TypedCommandToWindowPainted)
    ->Arg(30)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->ReportAggregatesOnly(true);

} // namespace
} // namespace vesk

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    vesk::bench::InitializeWithRepetitions(argc, argv, 6);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
