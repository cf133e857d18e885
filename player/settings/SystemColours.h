#pragma once

#include "StateTypes.h"

#include <QColor>

namespace vesk {

// The colour system colour `index` has on this screen: the application palette's colour of
// the matching role (the window, button face, highlight, tool tip and text colours), else the
// classic desktop's colour.
TColor ScreenSystemColour(int index);

// A colour of the game or the preferences as Qt's colour; a system colour is resolved first.
QColor ToQColor(TColor colour);

// Qt's colour as the game stores colours (0x00BBGGRR).
TColor FromQColor(const QColor& colour);

} // namespace vesk
