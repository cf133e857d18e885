// Loading a game position as the player loads one while a game runs: the position unpacked and
// checked, the game database opened (its check, the item names built with the engine's namer,
// the rows upgraded) and the game set up by the engine, with the recording windows in place of
// the player's and no progress pause (fixture::EnteredGame). Two positions of the sample game: the
// one a save of the game as installed writes (its database, its help file and its first position),
// and the same game grown to a database of about 10 MB by pictures (compressed image data, which
// does not deflate) and messages of text, saved the same way.
//
// Run: build/check/bench/position_bench --benchmark_repetitions=6
#include "EnteredGame.h"
#include "StoreContext.h"
#include "dataset/Database.h"
#include "game/SetUp.h"
#include "positions/GamePositions.h"
#include "positions/PositionFiles.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

namespace {

using namespace vesk;
namespace fs = std::filesystem;

// Adds pictures (a quarter of what is added) and messages to a game database until the file
// holds about `megabytes`.
void growDatabase(const fs::path& file, std::size_t megabytes) {
    // The file takes about a ninth more than the values added.
    const std::size_t target = ((megabytes << 20) - fs::file_size(file)) / 9 * 8;
    Database db;
    db.open(file);
    std::mt19937 random(7);
    Transaction transaction(db);
    const std::size_t pictureBytes = 48 * 1024;
    std::size_t added = 0;
    for (int picture = 1000; added < target / 4; ++picture, added += pictureBytes) {
        Blob bytes(pictureBytes);
        for (auto& byte : bytes)
            byte = static_cast<std::uint8_t>(random());
        db.run("INSERT INTO im (ImageID, ImageName, ImagePic, ImageSize) VALUES (?1, ?2, ?3, ?4)",
               {picture, "picture " + std::to_string(picture), bytes,
                static_cast<long long>(pictureBytes)});
    }
    static const char* const words[] = {"the", "lantern", "flickers", "over", "a",     "quay",
                                        "wet", "rope",    "gulls",    "cry",  "north", "door"};
    for (int message = 100000; added < target; ++message) {
        std::string text;
        while (text.size() < 400)
            text += std::string(words[random() % 12]) + ' ';
        db.run("INSERT INTO m (MsgNum, MsgText, ForcePara, Truncate) VALUES (?1, ?2, 0, 0)",
               {message, text});
        added += text.size();
    }
    transaction.commit();
    db.close();
}

// The sample game installed, set up and entered as a new game is, and a saved position of it.
class LoadedGame {
public:
    explicit LoadedGame(std::size_t megabytes)
        : game_(VESK_SAMPLE_GAME, [megabytes](const fs::path& database) {
              if (megabytes > 0)
                  growDatabase(database, megabytes);
          }) {
        EngineContext& ctx = game_.engine();
        game_.windows().onSetUpGame = [&ctx](StatusBar bar, int step) {
            SetUpGame(ctx, bar, step);
        };
        database_ = game_.data().DatabaseFile;
        position_ = SavedGamesFolder(game_.state().AppDir) / "position.VSG";
        if (!positions_.SavePosition(position_, false))
            throw std::runtime_error("the sample game does not save");
        game_.windows().calls.clear();
    }

    // Loads the saved position; false when it did not load.
    bool load() {
        positions_.LoadPosition(position_, StatusBar::Main);
        game_.windows().calls.clear();
        return game_.state().DatabaseOK;
    }

    double databaseMegabytes() const {
        return static_cast<double>(fs::file_size(database_)) / (1 << 20);
    }
    double positionMegabytes() const {
        return static_cast<double>(fs::file_size(position_)) / (1 << 20);
    }

private:
    fixture::EnteredGame game_;
    StoreContext store_{game_.engine().Data, game_.engine().State, game_.engine().Database,
                        game_.engine().Windows};
    GamePositions positions_{store_};
    fs::path database_;
    fs::path position_;
};

// Argument: megabytes the sample game's database is grown to; 0 leaves it as installed.
void LoadPosition(benchmark::State& state) {
    LoadedGame game(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        if (!game.load())
            state.SkipWithError("the position does not load");
    state.counters["database_mb"] = game.databaseMegabytes();
    state.counters["position_mb"] = game.positionMegabytes();
}
BENCHMARK(LoadPosition)->Arg(0)->Arg(10)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

BENCHMARK_MAIN();
