#pragma once

#include "EngineContext.h"
#include "FixtureGame.h"
#include "RecordingGameWindows.h"
#include "SharedState.h"
#include "gamedb/Data.h"
#include "gamedb/GameDatabase.h"

#include <string>
#include <vector>

namespace vesk::fixture {

// A fixture game with the engine's objects around it, as a test fixture's members: the data
// module, the shared state, the recording fake in place of the windows, the game database and
// the engine's context over them. Nothing is opened yet; each fixture opens the game its way.
struct FixtureEngine {
    explicit FixtureEngine(const std::vector<std::string>& scripts) : game(scripts) {}

    FixtureGame game;
    TSKELDM dm;
    SharedState state;
    RecordingGameWindows windows;
    GameDatabase database{dm, state, windows};
    EngineContext ctx{state, dm, windows, database};
};

} // namespace vesk::fixture
