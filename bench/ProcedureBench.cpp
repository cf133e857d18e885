// The procedure interpreter on the cottage fixture game: a 1000-pass [Loop] of an action that
// does nothing, the loading of a 200-step procedure, and a loop of GV additions and comparisons
// beside the same reads and writes made directly through the data module; class loops over a
// thousand and ten thousand members (large-classes.sql), and a 1000-pass [Loop] around a class
// loop over one member in a game whose table i holds a million further rows; and how soon a
// command that counts a room of a million objects a thousand times is stopped at its bound.
#include "FixtureEngine.h"
#include "ProcedureListing.h"
#include "commands/BoundedCommand.h"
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
constexpr int ThousandMembers = 103;    // a class loop of action 40 over class 20
constexpr int TenThousandMembers = 104; // the same over class 21
constexpr int OneMemberInLoop = 105;    // 1000 passes of a class loop over class 22
constexpr int CountingLoop33 = 106;     // 1000 passes of action 33 counting room 50
constexpr int CrowdedRoom = 50;         // the room of the million objects

// A class loop over a class, its body an action that does nothing.
std::string classLoop(int classNumber) {
    return "[Class Loop]\n  FOR EACH\n    class: " + std::to_string(classNumber) +
           " 5\n  DO\n    action 40\n";
}

struct Game : fixture::FixtureEngine {
    Game() : FixtureEngine({"cottage.sql", "procedures.sql", "large-classes.sql"}) {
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
        fixture::AddProcedure(dm.SkeletonDB, ThousandMembers, classLoop(20));
        fixture::AddProcedure(dm.SkeletonDB, TenThousandMembers, classLoop(21));
        fixture::AddProcedure(dm.SkeletonDB, OneMemberInLoop,
                              "[Loop]\n  REPEAT\n    [Class Loop]\n      FOR EACH\n"
                              "        class: 22 5\n      DO\n        action 40\n"
                              "  UNTIL\n    check 14 and\n");
        fixture::AddProcedure(dm.SkeletonDB, CountingLoop33,
                              "[Loop]\n  REPEAT\n    action 33: 4 1 " +
                                  std::to_string(CrowdedRoom) + " 11\n  UNTIL\n    check 14 and\n");
    }

    // Runs a procedure as a command does, in a transaction of its own.
    void runCommand(int procedure) {
        Transaction transaction(dm.SkeletonDB);
        state.ProcCallCount = 0;
        RunProcedure(ctx, true, procedure);
        transaction.commit();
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

// The game with a million further rows of i: the members of classes 100 to 1099, a thousand
// objects each.
Game& crowdedGame() {
    static Game g;
    static const bool crowded = [] {
        g.dm.SkeletonDB.execScript(
            "WITH RECURSIVE k(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM k WHERE n < 999999) "
            "INSERT INTO i (INum, IType, ClNum) SELECT 100000 + n % 1000, 1, 100 + n / 1000 "
            "FROM k");
        return true;
    }();
    (void)crowded;
    return g;
}

// The game with a million objects in a room that no one enters, put there a hundred thousand
// at a time (each statement of the game database is bounded on its own).
Game& objectsGame() {
    static Game g;
    static const bool filled = [] {
        for (int first = 0; first < 1'000'000; first += 100'000)
            g.dm.SkeletonDB.execScript("WITH RECURSIVE k(n) AS (SELECT " + std::to_string(first) +
                                       " UNION ALL SELECT n + 1 FROM k WHERE n < " +
                                       std::to_string(first + 99'999) +
                                       ") INSERT INTO o (ONum, ORm) SELECT 100000 + n, " +
                                       std::to_string(CrowdedRoom) + " FROM k");
        return true;
    }();
    (void)filled;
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

// A class loop in a command of its own. The engine keeps the members of a class while table i
// stays unchanged; with `readFirst` (argument 1) i changes before each command, so that the
// loop reads its class afresh, as the first loop over it in a game does.
void classLoopCommand(benchmark::State& state, Game& g, int procedure) {
    const bool readFirst = state.range(0) != 0;
    for (auto _ : state) {
        if (readFirst) {
            state.PauseTiming();
            g.dm.SkeletonDB.execScript("UPDATE i SET ClNum = ClNum WHERE rowid = 1");
            state.ResumeTiming();
        }
        g.runCommand(procedure);
    }
}

void ClassLoopOver1000Members(benchmark::State& state) {
    classLoopCommand(state, game(), ThousandMembers);
}
BENCHMARK(ClassLoopOver1000Members)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void ClassLoopOver10000Members(benchmark::State& state) {
    classLoopCommand(state, game(), TenThousandMembers);
}
BENCHMARK(ClassLoopOver10000Members)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void OneMemberClassLoop1000TimesBesideAMillionRows(benchmark::State& state) {
    classLoopCommand(state, crowdedGame(), OneMemberInLoop);
}
BENCHMARK(OneMemberClassLoop1000TimesBesideAMillionRows)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

// The time until the bound stops the command and it is undone (the command would run on for
// a thousand counts otherwise).
void CountingAMillionObjects1000TimesIsStopped(benchmark::State& state) {
    Game& g = objectsGame();
    for (auto _ : state) {
        g.state.ProcCallCount = 0;
        if (RunBoundedCommand(g.ctx, [&] { RunProcedure(g.ctx, true, CountingLoop33); }))
            state.SkipWithError("the command ran to its end");
    }
}
BENCHMARK(CountingAMillionObjects1000TimesIsStopped)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
