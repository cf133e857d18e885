/*
 * Converts between the game's packed colours and Qt's QColor, resolving system colours against the
 * running application's palette. The table maps system colour indexes to a palette group and role.
 * An index the table does not list falls back to ClassicSystemColour.
 */
#include "settings/SystemColours.h"

#include "game/ColourText.h"

#include <QGuiApplication>
#include <QPalette>
#include <array>

namespace vesk {

namespace {

struct PaletteRole {
    int Index; // the system colour
    QPalette::ColorGroup Group;
    QPalette::ColorRole Role;
};

// Indexes 4 and 30 both read the Window role. Grey text takes the Disabled group's Text; every
// other entry uses the Active group.
constexpr std::array<PaletteRole, 17> paletteRoles{{
    {4, QPalette::Active, QPalette::Window},           // menu
    {5, QPalette::Active, QPalette::Base},             // window
    {7, QPalette::Active, QPalette::WindowText},       // menu text
    {8, QPalette::Active, QPalette::Text},             // window text
    {13, QPalette::Active, QPalette::Highlight},       // highlight
    {14, QPalette::Active, QPalette::HighlightedText}, // highlighted text
    {15, QPalette::Active, QPalette::Button},          // button face
    {16, QPalette::Active, QPalette::Dark},            // button shadow
    {17, QPalette::Disabled, QPalette::Text},          // grey text
    {18, QPalette::Active, QPalette::ButtonText},      // button text
    {20, QPalette::Active, QPalette::Light},           // button highlight
    {21, QPalette::Active, QPalette::Shadow},          // 3-D dark shadow
    {22, QPalette::Active, QPalette::Midlight},        // 3-D light
    {23, QPalette::Active, QPalette::ToolTipText},     // tool tip text
    {24, QPalette::Active, QPalette::ToolTipBase},     // tool tip background
    {26, QPalette::Active, QPalette::Link},            // hot light
    {30, QPalette::Active, QPalette::Window},          // menu bar
}};

} // namespace

TColor ScreenSystemColour(int index) {
    // A linear scan over the 17 entries, where the first match wins.
    for (const PaletteRole& role : paletteRoles)
        if (role.Index == index)
            return FromQColor(QGuiApplication::palette().color(role.Group, role.Role));
    return ClassicSystemColour(index);
}

QColor ToQColor(TColor colour) {
    // The low byte of a system colour is its index; once resolved, the value is an ordinary packed
    // colour.
    if (IsSystemColour(colour))
        colour = ScreenSystemColour(static_cast<int>(colour & 0xFF));
    // Red is the low byte and blue the third: 0x00FF8000 gives red 0, green 0x80 and blue 0xFF.
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

TColor FromQColor(const QColor& colour) {
    // Alpha is dropped, so a translucent colour comes back opaque through ToQColor.
    return static_cast<TColor>(colour.red()) | (static_cast<TColor>(colour.green()) << 8) |
           (static_cast<TColor>(colour.blue()) << 16);
}

} // namespace vesk
