// One typed command's whole turn (parse, run, end of turn, refresh) on the sample game, installed,
// set up and entered through the engine in this process, and on a world ten times as large: the
// sample game with nine copies of its rooms (each copy on a map level of its own), objects,
// scenery and people, their item data and names that share words with the real items' names,
// none of them with an active task. Each benchmark walks a fixed cycle of commands that ends
// where it began; besides the mean per turn it reports the median of the single turns timed
// ("median_us"). Every command commits its transaction of the game database into the database's
// write-ahead log, which waits for no sync of the disk: the write of the log is part of each
// turn, and the figures on a disk differ little from those with TMPDIR on a memory file system
// (TMPDIR=/dev/shm), which are the engine's own. Compare the two worlds with
// --benchmark_repetitions=6 --benchmark_enable_random_interleaving=true on a busy machine.
#include "EngineContext.h"
#include "RecordingGameWindows.h"
#include "ScratchFolder.h"
#include "SharedState.h"
#include "StoreContext.h"
#include "commands/CommandLine.h"
#include "dataset/Database.h"
#include "folder/DataFolder.h"
#include "game/EnterGame.h"
#include "game/SetUp.h"
#include "gamedb/Data.h"
#include "gamedb/GameDatabase.h"
#include "positions/GameInstall.h"
#include "positions/PositionFiles.h"
#include "world/ItemNames.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace vesk;
namespace fs = std::filesystem;

// From the harbour quay: into the boathouse, the lantern taken and put down, the boat looked
// at, back out to the quay and a turn waited. The world is as it was after each pass.
constexpr std::array<const char*, 6> Cycle = {"e", "take lantern", "drop lantern", "examine boat",
                                              "w", "wait"};

// Nine copies of the sample game's rooms 3 to 11 and 30, 31 (room n of copy k is 100k + n) on
// map levels 3 to 10, the ninth beside the eighth on level 10; of its objects, scenery and
// people other than the player (item n of copy k is 10k + n) with names of their own; and of
// their item data (states, property bits, attitudes), class rows and exits. The tower door's
// move procedure is left out: the copies' doors are open.
constexpr const char* TenTimesWorld = R"SQL(
CREATE TEMP TABLE copies AS
  WITH RECURSIVE k(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM k WHERE n < 9) SELECT n FROM k;
CREATE TEMP TABLE names (kind INTEGER, item INTEGER, message INTEGER, name TEXT);
INSERT INTO names VALUES (1, 1, 1001, 'rusty lantern'), (1, 2, 1002, 'brass key'),
  (1, 3, 1003, 'wooden box'), (1, 4, 1004, 'tin can'), (2, 1, 1005, 'heap of rope'),
  (2, 2, 1006, 'rowing boat'), (2, 3, 1007, 'cellar door'), (2, 4, 1008, 'brass lamp'),
  (2, 5, 1009, 'hearth stone'), (3, 2, 1010, 'old fisherman'), (3, 3, 1011, 'black cat');
INSERT INTO m SELECT message, name, 0, 0, 'generated name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
  FROM names;
CREATE TEMP VIEW place AS SELECT n, CASE WHEN n <= 8 THEN n + 2 ELSE 10 END AS level,
  CASE WHEN n <= 8 THEN 0 ELSE 7 END AS shift FROM copies;
UPDATE r SET MCol = 14 WHERE RNum = 0;
INSERT INTO r SELECT -level, 0, 0, 0, 0, 0, level, CASE WHEN level = 10 THEN 14 ELSE 7 END, 9,
  'Copy', 0, 0, '', '', '', 0, 0 FROM place WHERE n <= 8;
INSERT INTO r SELECT RNum + 100 * n, RDescMsg, RDarkMsg, RImage, 0, 0,
  CASE WHEN RNum IN (30, 31) THEN 0 ELSE level END,
  CASE WHEN RNum IN (30, 31) THEN 0 ELSE MCol + shift END,
  CASE WHEN RNum IN (30, 31) THEN 0 WHEN MLevel = 2 THEN 9 ELSE MRow END,
  MName, 0, 0, MDesc1, MDesc2, MDesc3, 0, 0 FROM r, place WHERE RNum BETWEEN 3 AND 31;
INSERT INTO x SELECT RNum + 100 * n, XNum, XDest + 100 * n, 0, XType, XVis, XClass, 0, 0, 0
  FROM x, copies;
INSERT INTO o SELECT ONum + 10 * n, name, CASE WHEN ORm > 2 THEN ORm + 100 * n ELSE ORm END,
  message, OArticle, OWeight, 0, oDefaultVerb FROM o, copies, names WHERE kind = 1 AND item = ONum;
INSERT INTO s SELECT SNum + 10 * n, name, SRm + 100 * n, message,
  CASE WHEN SContainer > 0 THEN SContainer + 100 * n ELSE 0 END, SArticle, SFlags, SShown,
  SDefaultVerb, SWeight FROM s, copies, names WHERE kind = 2 AND item = SNum;
INSERT INTO pp SELECT PNum + 10 * n, name, PRm + 100 * n, message, PArticle, PWeight, 0, 0,
  PPrevRm + 100 * n, PPreRm + 100 * n, pDefaultVerb FROM pp, copies, names
  WHERE kind = 3 AND item = PNum;
INSERT INTO v SELECT INum + CASE WHEN IType = 4 THEN 100 ELSE 10 END * n, IType, VerbNum, ProgNum,
  NULL, NULL FROM v, copies WHERE VerbNum IN (13, 14, 16) AND NOT (IType = 3 AND INum = 1);
INSERT INTO i SELECT INum + 10 * n, IType, ClNum FROM i, copies;
)SQL";

// The sample game installed into a program folder of its own, set up and entered as the player
// enters a new game, with the recording windows in place of the player's.
class PlayedGame {
public:
    explicit PlayedGame(bool tenTimes) {
        const fs::path appDir = folder_.path();
        for (const fs::path& made :
             {SavedGamesFolder(appDir), MasterFilesFolder(appDir), DataFolderPath(appDir)})
            fs::create_directories(made);
        state_.AppDir = appDir;
        state_.MaxNarrativeLines = 1000;
        state_.ProgressPause = 0;
        state_.Random.seed(20261213);
        dm_.DatabaseFile = GameDatabasePath(appDir);
        if (!GameInstaller(store_).InstallGame(VESK_SAMPLE_GAME))
            throw std::runtime_error("the sample game does not install");
        if (tenTimes) {
            Database db;
            db.open(dm_.DatabaseFile);
            db.execScript(TenTimesWorld);
        }
        InstallItemNamer(ctx_);
        if (!SetUpGame(ctx_, StatusBar::Main, 10))
            throw std::runtime_error("the sample game does not open");
        EnterGame(ctx_);
        windows_.calls.clear();
    }

    // Runs one typed line as the command box runs it.
    void Type(const std::string& line) {
        state_.TypedCommand = line;
        RunCommandLine(ctx_);
        windows_.calls.clear();
    }

private:
    test::ScratchFolder folder_;
    TSKELDM dm_;
    SharedState state_;
    fixture::RecordingGameWindows windows_;
    GameDatabase database_{dm_, state_, windows_};
    EngineContext ctx_{state_, dm_, windows_, database_};
    StoreContext store_{dm_, state_, database_, windows_};
};

void TypedTurns(benchmark::State& state, bool tenTimes) {
    PlayedGame game(tenTimes);
    // A first pass, so that every room has been visited and every item seen.
    for (const char* line : Cycle)
        game.Type(line);

    std::vector<double> turns;
    std::size_t next = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        game.Type(Cycle[next]);
        const auto end = std::chrono::steady_clock::now();
        turns.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        next = (next + 1) % Cycle.size();
    }
    std::nth_element(turns.begin(), turns.begin() + static_cast<long>(turns.size() / 2),
                     turns.end());
    state.counters["median_us"] = turns.empty() ? 0.0 : turns[turns.size() / 2];
}

void SampleGameTurn(benchmark::State& state) {
    TypedTurns(state, false);
}
BENCHMARK(SampleGameTurn)->Unit(benchmark::kMicrosecond)->Iterations(6000);

void TenTimesWorldTurn(benchmark::State& state) {
    TypedTurns(state, true);
}
BENCHMARK(TenTimesWorldTurn)->Unit(benchmark::kMicrosecond)->Iterations(6000);

} // namespace

BENCHMARK_MAIN();
