#pragma once

#include <filesystem>

namespace vesk {

// Whether a new game can be started: the installed game's first position (INITIAL.VOP) lies in
// the program's folder and was not refused as damaged (IsInitialPositionRefused). Without it New
// is greyed and a game over offers no restart, since loading that position is the only way into
// a new game and its absence, or its damage, ends the program.
bool HasInitialPosition(const std::filesystem::path& appDir);

} // namespace vesk
