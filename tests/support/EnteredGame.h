#pragma once

#include "EngineContext.h"
#include "RecordingGameWindows.h"
#include "ScratchFolder.h"
#include "SharedState.h"
#include "StoreContext.h"
#include "gamedb/Data.h"
#include "gamedb/GameDatabase.h"

#include <filesystem>
#include <functional>

namespace vesk::fixture {

// A game file installed into a program folder of its own, as the player installs one, then set
// up and entered through the engine in this process as the player enters a new game, with the
// recording windows in place of the player's (their calls so far cleared), no progress pause
// and the random generator seeded.
class EnteredGame {
public:
    // Installs the game file; `changeDatabase`, when given, may change the installed game
    // database (a closed file) before the game is set up. Throws std::runtime_error when the
    // game does not install or does not open.
    explicit EnteredGame(
        const std::filesystem::path& gameFile,
        const std::function<void(const std::filesystem::path& database)>& changeDatabase = {});
    EnteredGame(const EnteredGame&) = delete;
    EnteredGame& operator=(const EnteredGame&) = delete;

    EngineContext& engine() { return ctx_; }
    SharedState& state() { return state_; }
    TSKELDM& data() { return dm_; }
    RecordingGameWindows& windows() { return windows_; }

private:
    test::ScratchFolder folder_;
    TSKELDM dm_;
    SharedState state_;
    RecordingGameWindows windows_;
    GameDatabase database_{dm_, state_, windows_};
    EngineContext ctx_{state_, dm_, windows_, database_};
    StoreContext store_{dm_, state_, database_, windows_};
};

} // namespace vesk::fixture
