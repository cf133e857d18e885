// Redrawing a whole map level of 20 x 20 rooms with every kind of exit at zoom x4 and showing
// it: what a player waits for (besides the progress display's pause) after a procedure changed
// the map or the zoom. Each iteration paints the level's picture anew and then paints the
// Map page's view of it on the screen, as the level's tab shows it.
//
// Run: build/check/bench/map_bench (on the offscreen platform unless QT_QPA_PLATFORM is set; 9
// repetitions unless --benchmark_repetitions says otherwise)
#include "DefaultRepetitions.h"
#include "SharedState.h"
#include "dataset/Database.h"
#include "game/MapSetUp.h"
#include "gamedb/Data.h"
#include "gamedb/GameSchema.h"
#include "map/MapPage.h"
#include "map/MapRenderer.h"
#include "settings/SystemColours.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollArea>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using namespace vesk;
namespace fs = std::filesystem;

constexpr int roomsPerSide = 20;

// A game whose level 1 holds 20 x 20 drawn rooms on every other cell, each with all ten exits:
// the types 1 to 5 in turn, unused, looked along and travelled in turn, on the map.
struct MapGame {
    fs::path file =
        fs::temp_directory_path() / ("vesk-map-bench-" + std::to_string(getpid()) + ".db");
    TSKELDM data;
    SharedState state;

    MapGame() {
        fs::remove(file);
        {
            Database db;
            db.open(file, Database::OpenMode::CreateIfMissing);
            CreateGameTables(db);
            Transaction t(db);
            const int side = 2 * roomsPerSide;
            db.run("INSERT INTO r (RNum, RDrawType, MLevel, MCol, MRow, MName) "
                   "VALUES (-1, 2, 1, ?1, ?1, 'Maze')",
                   {side});
            for (int k = 0; k < roomsPerSide * roomsPerSide; ++k) {
                const int room = 3 + k;
                db.run("INSERT INTO r (RNum, RDrawType, MLevel, MCol, MRow, MName, MParent, "
                       "MDrawType, MDesc1, MDesc2, MDesc3) "
                       "VALUES (?1, ?2, 1, ?3, ?4, 'Room', 0, 0, 'Room', ?5, 'of the maze')",
                       {room, 1 + k % 2, 2 * (k % roomsPerSide), 2 * (k / roomsPerSide),
                        std::to_string(room)});
                for (int d = 1; d <= 10; ++d)
                    db.run("INSERT INTO x (RNum, XNum, XDest, XStatus, XType, XVis) "
                           "VALUES (?1, ?2, 0, ?3, ?4, ?5)",
                           {room, d, (d + k) % 3, 1 + (d + k) % 5, d % 2 == 0 ? 0 : 2});
            }
            t.commit();
            db.close();
        }
        data.DatabaseFile = file;
        data.OpenDataSets();
        LoadMapColours(state, data);
        for (TMapView& view : state.MapViews)
            view.Zoom = 1;
    }
    ~MapGame() {
        data.Disconnect();
        fs::remove(file);
    }
};

// Whether a shown widget's window is exposed, waiting a little for it: only then do its
// repaints paint.
bool exposed(QWidget& widget) {
    QElapsedTimer waited;
    waited.start();
    while (!(widget.windowHandle() && widget.windowHandle()->isExposed()) &&
           waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QCoreApplication::processEvents();
    return widget.windowHandle() && widget.windowHandle()->isExposed();
}

void RedrawWholeLevelAtX4(benchmark::State& state) {
    MapGame game;
    MapRenderer renderer(game.state, game.data);
    MapPage page;
    page.resize(800, 600);
    page.setLevelTabVisible(1, true);
    page.show();
    if (!exposed(page)) {
        state.SkipWithError("the Map page was not shown");
        return;
    }
    renderer.SetupMapLevel(1, page.scrollAreaSize(1));
    const QColor background = ToQColor(game.state.MapColours[1].Background);
    QWidget* shown = page.scrollArea(1)->viewport();
    for (auto _ : state) {
        renderer.RedrawLevel(1);
        page.showLevel(1, &renderer.LevelImage(1), background);
        shown->repaint();
    }
    state.counters["rooms"] = roomsPerSide * roomsPerSide;
}
BENCHMARK(RedrawWholeLevelAtX4)->Unit(benchmark::kMillisecond)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vesk::bench::InitializeWithRepetitions(argc, argv, 9);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
