#pragma once

#include <array>

class QGridLayout;
class QToolButton;

namespace vesk {

// The property, true on every compass button, by which the skins dress the buttons.
inline constexpr const char* CompassButtonProperty = "compassButton";

// The verb of direction 1 (north) to 10 (down): 20, 22, ... 38.
constexpr int DirectionVerb(int direction) {
    return 18 + 2 * direction;
}

// Lays out a compass pad in a grid: the eight compass arrows around the middle, up and down
// beside them, and the letters N, E, S, W, U and D around them. Each button carries its
// direction's verb in its "tag" property, its direction's name as its hint and
// CompassButtonProperty. Answers the
// buttons of directions 1 to 10 (entries 0 to 9).
std::array<QToolButton*, 10> BuildCompassPad(QGridLayout& grid);

// Enables the buttons of directions 1 to 10 (entries 0 to 9) of a pad; a button shows its
// hint only while it is enabled.
void EnableCompassPad(const std::array<QToolButton*, 10>& buttons,
                      const std::array<bool, 10>& enabled);

} // namespace vesk
