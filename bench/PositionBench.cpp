// Loading a game position as the player loads one while a game runs: the position unpacked and
// checked, the game database opened (its check, the item names built with the engine's namer,
// the rows upgraded) and the game set up by the engine, with the recording windows in place of
// the player's and no progress pause. Two positions of the sample game: the one a save of the
// game as installed writes (its database, its help file and its first position), and the same
// game grown to a database of about 10 MB by pictures (compressed image data, which does not
// deflate) and messages of text, saved the same way.
//
// Run: build/check/bench/position_bench --benchmark_repetitions=6
#include "EngineContext.h"
#include "RecordingGameWindows.h"
#include "ScratchFolder.h"
#include "SharedState.h"
#include "StoreContext.h"
#include "dataset/Database.h"
#include "folder/DataFolder.h"
#include "game/SetUp.h"
#include "gamedb/Data.h"
#include "gamedb/GameDatabase.h"
#include "positions/GameInstall.h"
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

// A program folder with the sample game installed and set up, and a saved position of it.
class LoadedGame {
public:
    explicit LoadedGame(std::size_t megabytes) {
        const fs::path appDir = folder_.path();
        for (const fs::path& made :
             {SavedGamesFolder(appDir), MasterFilesFolder(appDir), DataFolderPath(appDir)})
            fs::create_directories(made);
        state_.AppDir = appDir;
        state_.ProgressPause = 0;
        state_.Random.seed(20261213);
        dm_.DatabaseFile = GameDatabasePath(appDir);
        windows_.onSetUpGame = [this](StatusBar bar, int step) { SetUpGame(ctx_, bar, step); };
        if (!GameInstaller(store_).InstallGame(VESK_SAMPLE_GAME))
            throw std::runtime_error("the sample game does not install");
        if (megabytes > 0)
            growDatabase(dm_.DatabaseFile, megabytes);
        position_ = SavedGamesFolder(appDir) / "position.VSG";
        if (!SetUpGame(ctx_, StatusBar::Main, 10) || !positions_.SavePosition(position_, false))
            throw std::runtime_error("the sample game does not load or save");
        windows_.calls.clear();
    }

    // Loads the saved position; false when it did not load.
    bool load() {
        positions_.LoadPosition(position_, StatusBar::Main);
        windows_.calls.clear();
        return state_.DatabaseOK;
    }

    double databaseMegabytes() const {
        return static_cast<double>(fs::file_size(dm_.DatabaseFile)) / (1 << 20);
    }
    double positionMegabytes() const {
        return static_cast<double>(fs::file_size(position_)) / (1 << 20);
    }

private:
    test::ScratchFolder folder_;
    TSKELDM dm_;
    SharedState state_;
    fixture::RecordingGameWindows windows_;
    GameDatabase database_{dm_, state_, windows_};
    EngineContext ctx_{state_, dm_, windows_, database_};
    StoreContext store_{dm_, state_, database_, windows_};
    GamePositions positions_{store_};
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
