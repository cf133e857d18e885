/*
 * Converts between the game's colours, which are 0x00BBGGRR numbers, and Qt colours; a system
 * colour is first replaced by its classic desktop colour.
 */
#include "map/MapColour.h"

#include "game/ColourText.h"

namespace vesk {

QColor MapQColor(TColor colour) {
    if (IsSystemColour(colour))
        colour = ClassicSystemColour(static_cast<int>(colour & 0xFF));
    // Red is the low byte and blue the third, so the game value 0x00FF8000 gives red 0, green 128
    // and blue 255.
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

TColor MapPixelColour(QRgb pixel) {
    return static_cast<TColor>(qRed(pixel)) | static_cast<TColor>(qGreen(pixel)) << 8 |
           static_cast<TColor>(qBlue(pixel)) << 16;
}

} // namespace vesk
