#pragma once

#include "SharedState.h"
#include "procedures/SystemValues.h"

#include <optional>

namespace vesk {

// The modes that check 25 reads and action 15 switches on or off.
enum TGameMode : int {
    ModeTesting = 1,
    ModeFlagNewChoices = 2,
    ModeMapUpdate = 3,
};

// Where a mode is kept: its row of gv and its flag in the shared state.
struct GameModeSetting {
    TSystemGV Row;
    bool SharedState::*Flag;
};

// The setting of a mode; none for a number that names no mode.
constexpr std::optional<GameModeSetting> FindGameMode(int mode) {
    switch (mode) {
    case ModeTesting:
        return GameModeSetting{SystemTestingMode, &SharedState::TestingMode};
    case ModeFlagNewChoices:
        return GameModeSetting{SystemFlagNewChoices, &SharedState::FlagNewChoices};
    case ModeMapUpdate:
        return GameModeSetting{SystemMapUpdateMode, &SharedState::MapUpdateMode};
    default:
        return std::nullopt;
    }
}

} // namespace vesk
