// The procedure interpreter on the cottage fixture game: a 1000-pass [Loop] of an action that
// does nothing, the loading of a 200-step procedure, and a loop of GV additions and comparisons
// beside the same reads and writes made directly through the data module.
#include "FixtureEngine.h"
#include "ProcedureListing.h"
#include "dataset/Database.h"
#include "procedures/Runner.h"
#include "procedures/StepLoading.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

using namespace vesk;

constexpr int EmptyLoop = 100;     // 1000 passes of action 40 (does nothing) until check 14
constexpr int LongProcedure = 101; // 200 steps
constexpr int CountingLoop = 102;  // GV 10 + 1 until GV 10 = CountedPasses
constexpr int CountedPasses = 200;

struct Game : fixture::FixtureEngine {
    Game() : FixtureEngine({"cottage.sql", "procedures.sql"}) {
        dm.DatabaseFile = game.databaseFile();
        dm.OpenDataSets();
        fixture::AddProcedure(dm.SkeletonDB, EmptyLoop, R"(
[Loop]
  REPEAT
    action 40
  UNTIL
    check 14 and
)");
        // 40 conditions of five steps each.
        std::string listing;
        for (int i = 0; i < 40; ++i)
            listing +=
                "[Condition]\n  IF\n    check 5 and: 10 0 1 0 1\n  THEN\n    action 1: 900\n";
        fixture::AddProcedure(dm.SkeletonDB, LongProcedure, listing);
        fixture::AddProcedure(dm.SkeletonDB, CountingLoop,
                              "[Loop]\n  REPEAT\n    action 7: 10 1 1 0 1\n  UNTIL\n"
                              "    check 5 and: 10 0 1 0 " +
                                  std::to_string(CountedPasses) + "\n");
    }

    void resetCounter() {
        dm.tblGV.findKey({10});
        dm.tblGV.edit();
        dm.tblGV.setField("GVVal", 0);
        dm.tblGV.post();
    }
};

Game& game() {
    static Game g;
    return g;
}

void EmptyLoopOf1000Passes(benchmark::State& state) {
    Game& g = game();
    for (auto _ : state) {
        g.state.ProcCallCount = 0;
        RunProcedure(g.ctx, true, EmptyLoop);
    }
}
BENCHMARK(EmptyLoopOf1000Passes)->Unit(benchmark::kMillisecond);

void LoadingA200StepProcedure(benchmark::State& state) {
    Game& g = game();
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadProcedureSteps(g.dm, LongProcedure));
}
BENCHMARK(LoadingA200StepProcedure)->Unit(benchmark::kMillisecond);

// Both variants run inside one transaction, so that they compare the work of the interpreter
// and the data module rather than the disk's.
void CountingLoopInAProcedure(benchmark::State& state) {
    Game& g = game();
    Transaction transaction(g.dm.SkeletonDB);
    for (auto _ : state) {
        g.resetCounter();
        g.state.ProcCallCount = 0;
        RunProcedure(g.ctx, true, CountingLoop);
    }
}
BENCHMARK(CountingLoopInAProcedure)->Unit(benchmark::kMillisecond);

void CountingLoopThroughTheDataModule(benchmark::State& state) {
    Game& g = game();
    TABSTable2& gv = g.dm.tblGV;
    Transaction transaction(g.dm.SkeletonDB);
    for (auto _ : state) {
        g.resetCounter();
        for (bool done = false; !done;) {
            gv.findKey({10});
            const int value = gv.field("GVVal").asInt();
            gv.findKey({10});
            gv.edit();
            gv.setField("GVVal", value + 1);
            gv.post();
            gv.findKey({10});
            done = gv.field("GVVal").asInt() == CountedPasses;
        }
    }
}
BENCHMARK(CountingLoopThroughTheDataModule)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
