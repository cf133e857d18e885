#pragma once

#include "settings/Preferences.h"

#include <array>

namespace vesk {

// The View menu's captions of the skins, indexed by Skin.
inline constexpr std::array<const char*, SkinCount> SkinCaptions{"Blue Ice", "Leaf", "Wood",
                                                                 "Clear"};

// Dresses every window of the application in a skin: its palette and a few styles of the tool
// bars, status bars and buttons.
void ApplySkin(Skin skin);

} // namespace vesk
