#pragma once

#include "StateTypes.h"

#include <QColor>
#include <QRgb>

namespace vesk {

// The colour a map colour paints in. A system colour takes the colour of the classic desktop,
// so that a map looks the same on every screen.
QColor MapQColor(TColor colour);

// The game's form (0x00BBGGRR) of a pixel's colour.
TColor MapPixelColour(QRgb pixel);

} // namespace vesk
