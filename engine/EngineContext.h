#pragma once

#include "GameWindows.h"
#include "SharedState.h"
#include "gamedb/Data.h"
#include "gamedb/GameDatabase.h"

namespace vesk {

// What the engine's routines work on: the shared state, the game data, the windows and the
// opening and emptying of the data folder's game database. The program builds one and hands it
// to every engine routine that needs more than the shared state; routines that need only the
// shared state take that alone.
struct EngineContext {
    SharedState& State;
    TSKELDM& Data;
    GameWindows& Windows;
    GameDatabase& Database;
};

} // namespace vesk
