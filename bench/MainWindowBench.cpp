// The main window on the sample game: a typed command until the narrative is shown (loaded into
// the pane, scrolled to its end and repainted), with the narrative as long as the lines the
// player keeps: 30 by default, 1000 at most of what users set.
#include "PlayerWindows.h"
#include "ScratchFolder.h"
#include "app/PlayerProgram.h"
#include "folder/DataFolder.h"
#include "help/DesktopOpener.h"
#include "mainwindow/MainInput.h"
#include "mainwindow/MainWindow.h"
#include "sound/SoundOutput.h"
#include "start/StartScreen.h"
#include "widgets/HtmlPane.h"

#include <QApplication>
#include <QComboBox>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>

namespace vesk {
namespace {

class NoFiles final : public FileChooser {
public:
    std::optional<std::filesystem::path> chooseOpen(QWidget*, const FileDialogOptions&) override {
        return std::nullopt;
    }
    std::optional<std::filesystem::path> chooseSave(QWidget*, const FileDialogOptions&) override {
        return std::nullopt;
    }
};
class NoPause final : public ProgressPause {
public:
    void pause(int) override {}
};
class NoDesktop final : public DesktopOpener {
public:
    bool open(const QUrl&) override { return false; }
};
class NoSounds final : public SoundOutput {
public:
    void clear() override {}
    void prepare(const std::string&, const QString&) override {}
    void play(const std::string&) override {}
};

// A narrative line as the engine writes them: a paragraph of text with an item link.
std::string narrativeLine(int number) {
    return "<P>Line " + std::to_string(number) +
           ": the wind pulls at the gallery rail, and far below <a href=\"2:1:3\">the "
           "lamp</a> glints on the rocks.</P>";
}

void BM_TypedCommandToNarrativeShown(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    test::ScratchFolder folder;
    NoFiles files;
    NoPause pause;
    ImmediateExit exit;
    NoDesktop desktop;
    NoSounds sounds;
    PlayerProgram program(folder.path(), {}, {files, pause, exit, desktop, sounds});
    if (!program.start()) {
        state.SkipWithError("the player did not start");
        return;
    }
    QCoreApplication::processEvents();
    if (!program.installer().InstallGame(VESK_SAMPLE_GAME)) {
        state.SkipWithError("the sample game did not install");
        return;
    }
    program.data().DatabaseFile = GameDatabasePath(folder.path());
    program.database().OpenGameDatabase();
    SharedState& shared = program.state();
    shared.MaxNarrativeLines = lines;
    for (int line = 1; line <= lines; ++line)
        shared.NarrativeList.push_back(narrativeLine(line));
    MainWindow& main = *program.mainWindow();
    program.startScreen()->hide();
    main.show();
    QCoreApplication::processEvents();

    for (auto _ : state) {
        main.commandBox()->setEditText("look");
        main.input()->submitCommand();
        main.narrative()->viewport()->repaint();
    }
    main.hide();
    program.data().Disconnect();
}
BENCHMARK(BM_TypedCommandToNarrativeShown)
    ->Arg(30)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
} // namespace vesk

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
