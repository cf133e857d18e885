#pragma once

#include "GameWindows.h"
#include "SharedState.h"
#include "gamedb/Data.h"

namespace vesk {

// What the engine's routines work on: the shared state, the game data and the windows. The
// program builds one and hands it to every engine routine that needs more than the shared
// state; routines that need only the shared state take that alone.
struct EngineContext {
    SharedState& State;
    TSKELDM& Data;
    GameWindows& Windows;
};

} // namespace vesk
