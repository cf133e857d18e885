// One typed command's whole turn (parse, run, end of turn, refresh) on the sample game, installed,
// set up and entered through the engine in this process, and on worlds ten and a hundred times
// as large: the sample game with 9 or 99 copies of its rooms, exits, objects, scenery, people,
// messages, procedures, item data, handlers and active tasks (CopiedWorld.h), each copy's items
// named by words of their own. Each benchmark walks a fixed cycle of commands that ends where it
// began, in the game and then in each copy in turn (the player is put into the copy's starting
// room between the passes, untimed), so that the turns read and change rows of every part of
// the tables. Besides the mean per turn it reports the median of the single turns timed
// ("median_us"). The narrative is full before the turns are timed, so that every line a turn
// adds drops the oldest: it keeps 1000 lines, or 10,000 (the most a player can choose) in the
// benchmark named so. Every command commits its transaction of the game database into the
// database's write-ahead log, which waits for no sync of the disk: the write of the log is part
// of each turn, and the figures on a disk differ little from those with TMPDIR on a memory file
// system (TMPDIR=/dev/shm), which are the engine's own. Compare the worlds with
// --benchmark_repetitions=6 --benchmark_enable_random_interleaving=true on a busy machine.
//
// The walkthrough benchmarks play the sample game's walkthrough (its typed lines and the links
// of its conversation) once, in the game and in its world a hundred times as large, and report
// the work of its heaviest command (and of entering the game) as the bound of a command counts
// it: the steps of procedures, narrative and messages ("most_steps"), the thousands of
// instructions of the game database ("most_sql_k"), and the two together in steps
// ("most_work", whose line is the label), against CommandStepLimit.
#include "CommandWork.h"
#include "CopiedWorld.h"
#include "EnteredGame.h"
#include "commands/CommandLine.h"
#include "commands/CommandTransaction.h"
#include "dataset/Database.h"
#include "gamedb/ItemKind.h"
#include "narrative/Narrative.h"
#include "view/Refresh.h"
#include "world/Moving.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace vesk;
namespace fs = std::filesystem;

// From the harbour quay: into the boathouse, the lantern taken and put down, the boat looked
// at, back out to the quay and a turn waited. The world is as it was after each pass.
constexpr std::array<const char*, 6> Cycle = {"e", "take lantern", "drop lantern", "examine boat",
                                              "w", "wait"};

// The sample game installed into a program folder of its own, set up and entered as the player
// enters a new game, with the recording windows in place of the player's.
class PlayedGame {
public:
    PlayedGame(int copies, int keptLines)
        : game_(VESK_SAMPLE_GAME, [this, copies](const fs::path& database) {
              if (copies == 0)
                  return;
              Database db;
              db.open(database);
              strides_ = bench::CopyWorld(db, copies);
          }) {
        game_.state().MaxNarrativeLines = keptLines;
        // The line ends by loading the narrative into the windows: the player's pane shows it,
        // which MainWindowBench measures; the stand-in's copy of it into a call line is no part
        // of the turn.
        game_.windows().recordsNarrative = false;
        home_ = game_.state().CurrentRoom;
    }

    // Runs one typed line as the command box runs it.
    void Type(const std::string& line) {
        RunCommandLine(game_.engine(), line);
        game_.windows().calls.clear();
    }

    // What the command that ran last did (what entering the game did, before the first).
    const TCommandWork& LastWork() { return game_.state().CommandWork; }

    // Runs one typed line whose conversation, should it open one, gets these clicks, and whose
    // game-over window, should it show, is answered Exit.
    void TypeAnswering(const std::string& line, const std::vector<std::string>& clicks) {
        game_.windows().engine = &game_.engine();
        game_.windows().conversationScripts.clear();
        game_.windows().queueConversationClicks(clicks.empty() ? std::vector<std::string>{"0:-1"}
                                                               : clicks);
        game_.windows().gameOverChoices = {GameOverChoice::Exit};
        Type(line);
    }

    // Fills the narrative up to the lines it keeps with lines of a typical turn's length.
    void FillNarrative() {
        SharedState& state = game_.state();
        while (state.NarrativeList.size() < static_cast<std::size_t>(state.MaxNarrativeLines))
            AppendNarrative(state, "You are on the harbour quay. Boats rock on the grey water.");
    }

    // Puts the player into the room in which copy k of the player's room lies (0: the game's
    // own), as the testing views move the player, and redraws.
    void EnterCopy(int copy) {
        const int room = home_ + copy * strides_.Room;
        if (room == game_.state().CurrentRoom)
            return;
        CommandTransaction transaction(game_.data().SkeletonDB);
        MoveItem(game_.engine(), PlayerItem, room);
        RefreshViews(game_.engine());
        transaction.commit();
        game_.windows().calls.clear();
    }

private:
    bench::WorldStrides strides_; // set while game_ is made, so declared before it
    fixture::EnteredGame game_;
    int home_ = 0; // the player's room when the game begins
};

// The cycle's line for copy k of the world (0: the game itself).
std::string CycleLine(std::size_t line, int copy) {
    return copy == 0 ? Cycle[line] : bench::CopyItemWords(Cycle[line], copy);
}

void TypedTurns(benchmark::State& state, int copies, int keptLines = 1000) {
    PlayedGame game(copies, keptLines);
    // A first pass in the game and in every copy, so that every room has been visited and every
    // item seen.
    for (int copy = 0; copy <= copies; ++copy) {
        game.EnterCopy(copy);
        for (std::size_t line = 0; line < Cycle.size(); ++line)
            game.Type(CycleLine(line, copy));
    }
    game.FillNarrative();

    std::vector<double> turns;
    std::size_t line = 0;
    int copy = copies;
    for (auto _ : state) {
        if (line == 0 && copies > 0) {
            state.PauseTiming();
            copy = (copy + 1) % (copies + 1);
            game.EnterCopy(copy);
            state.ResumeTiming();
        }
        const std::string typed = CycleLine(line, copy);
        const auto start = std::chrono::steady_clock::now();
        game.Type(typed);
        const auto end = std::chrono::steady_clock::now();
        turns.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        line = (line + 1) % Cycle.size();
    }
    std::nth_element(turns.begin(), turns.begin() + static_cast<long>(turns.size() / 2),
                     turns.end());
    state.counters["median_us"] = turns.empty() ? 0.0 : turns[turns.size() / 2];
}

void SampleGameTurn(benchmark::State& state) {
    TypedTurns(state, 0);
}
BENCHMARK(SampleGameTurn)->Unit(benchmark::kMicrosecond)->Iterations(6000);

void SampleGameTurnKeeping10000Lines(benchmark::State& state) {
    TypedTurns(state, 0, 10000);
}
BENCHMARK(SampleGameTurnKeeping10000Lines)->Unit(benchmark::kMicrosecond)->Iterations(6000);

void TenTimesWorldTurn(benchmark::State& state) {
    TypedTurns(state, 9);
}
BENCHMARK(TenTimesWorldTurn)->Unit(benchmark::kMicrosecond)->Iterations(6000);

void HundredTimesWorldTurn(benchmark::State& state) {
    TypedTurns(state, 99);
}
BENCHMARK(HundredTimesWorldTurn)->Unit(benchmark::kMicrosecond)->Iterations(6000);

// One typed line of the walkthrough with the conversation links clicked after it.
struct WalkthroughLine {
    std::string Typed;
    std::vector<std::string> Clicks;
};

// The typed lines of the walkthrough ("> " and the line); its queries of the database ("> ?")
// are left out, and its clicks ("> !link" with a conversation's choice and layer) go with the
// line before them.
std::vector<WalkthroughLine> WalkthroughLines() {
    std::ifstream transcript(VESK_WALKTHROUGH);
    std::vector<WalkthroughLine> lines;
    for (std::string line; std::getline(transcript, line);) {
        if (!line.starts_with("> ") || line.starts_with("> ?"))
            continue;
        const std::string typed = line.substr(2);
        if (typed.starts_with("!link ")) {
            if (!lines.empty())
                lines.back().Clicks.push_back(typed.substr(6));
        } else if (!typed.starts_with("!")) {
            lines.push_back({typed, {}});
        }
    }
    return lines;
}

void WalkthroughWork(benchmark::State& state, int copies) {
    const std::vector<WalkthroughLine> lines = WalkthroughLines();
    TCommandWork most;
    std::uint64_t mostWork = 0;
    std::string heaviest;
    const auto note = [&](const TCommandWork& work, const std::string& line) {
        most.Steps = std::max(most.Steps, work.Steps);
        most.SqlWork = std::max(most.SqlWork, work.SqlWork);
        if (CommandWorkDone(work) > mostWork) {
            mostWork = CommandWorkDone(work);
            heaviest = line;
        }
    };
    for (auto _ : state) {
        PlayedGame game(copies, 1000);
        note(game.LastWork(), "(entering the game)");
        for (const WalkthroughLine& line : lines) {
            game.TypeAnswering(line.Typed, line.Clicks);
            note(game.LastWork(), line.Typed);
        }
    }
    state.counters["most_steps"] = static_cast<double>(most.Steps);
    state.counters["most_sql_k"] = static_cast<double>(most.SqlWork);
    state.counters["most_work"] = static_cast<double>(mostWork);
    state.SetLabel(heaviest);
}

void SampleGameWalkthroughWork(benchmark::State& state) {
    WalkthroughWork(state, 0);
}
BENCHMARK(SampleGameWalkthroughWork)->Unit(benchmark::kMillisecond)->Iterations(1);

void HundredTimesWorldWalkthroughWork(benchmark::State& state) {
    WalkthroughWork(state, 99);
}
BENCHMARK(HundredTimesWorldWalkthroughWork)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
