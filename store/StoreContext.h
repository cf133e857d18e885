#pragma once

#include "StoreState.h"
#include "StoreWindows.h"
#include "gamedb/Data.h"
#include "gamedb/GameDatabase.h"

namespace vesk {

// What the routines over game positions and game files work on: the game data, the shared
// state, the opening and closing of the game database, and the windows. The program builds
// one and hands it to them; none of it is reached as a global.
struct StoreContext {
    TSKELDM& Data;
    StoreState& State;
    GameDatabase& Database;
    StoreWindows& Windows;
};

} // namespace vesk
