/*
 * Builds a compass pad from two fixed tables, with one arrow button per direction placed at its
 * row and column and the letters placed around them; EnableCompassPad then switches those same
 * buttons, where entry i is direction i + 1.
 */
#include "widgets/CompassPad.h"

#include "SharedState.h"

#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

namespace vesk {

namespace {

struct CompassPlace {
    const char* Arrow;
    int Row;
    int Column;
};

// Directions 1 to 10: north, north-east, east, south-east, south, south-west, west,
// north-west, up, down. Rows and columns of the pad, whose letters lie around it.
constexpr std::array<CompassPlace, 10> compassPlaces{{
    {"\u2191", 1, 2},
    {"\u2197", 1, 3},
    {"\u2192", 2, 3},
    {"\u2198", 3, 3},
    {"\u2193", 3, 2},
    {"\u2199", 3, 1},
    {"\u2190", 2, 1},
    {"\u2196", 1, 1},
    {"\u21e7", 1, 6},
    {"\u21e9", 3, 6},
}};

struct CompassLetter {
    const char* Letter;
    int Row;
    int Column;
};

constexpr std::array<CompassLetter, 6> compassLetters{
    {{"N", 0, 2}, {"E", 2, 4}, {"S", 4, 2}, {"W", 2, 0}, {"U", 0, 6}, {"D", 4, 6}}};

// Side in pixels of every square compass button.
constexpr int buttonSize = 26;

} // namespace

std::array<QToolButton*, 10> BuildCompassPad(QGridLayout& grid) {
    std::array<QToolButton*, 10> buttons{};
    grid.setSpacing(1);
    for (std::size_t i = 0; i < compassPlaces.size(); ++i) {
        const CompassPlace& place = compassPlaces[i];
        // Entry 0 is direction 1, so its verb is 18 + 2 × 1 = 20; entry 9 (down) gets 38.
        const int direction = static_cast<int>(i) + 1;
        auto* button = new QToolButton;
        button->setText(QString::fromUtf8(place.Arrow));
        button->setFixedSize(buttonSize, buttonSize);
        button->setProperty("tag", DirectionVerb(direction));
        button->setProperty(CompassButtonProperty, true);
        // DirectionNames is indexed by direction, 1 to 10, not by entry.
        button->setToolTip(SharedState::DirectionNames[static_cast<std::size_t>(direction)]);
        buttons[i] = button;
        grid.addWidget(button, place.Row, place.Column, Qt::AlignCenter);
    }
    for (const CompassLetter& letter : compassLetters) {
        auto* label = new QLabel(letter.Letter);
        label->setAlignment(Qt::AlignCenter);
        grid.addWidget(label, letter.Row, letter.Column, Qt::AlignCenter);
    }
    // Column 5 holds nothing; its minimum width leaves a 10-pixel gap between the pad and the
    // up/down column 6.
    grid.setColumnMinimumWidth(5, 10);
    return buttons;
}

void EnableCompassPad(const std::array<QToolButton*, 10>& buttons,
                      const std::array<bool, 10>& enabled) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->setEnabled(enabled[i]);
        // A disabled button gets an empty hint.
        buttons[i]->setToolTip(enabled[i] ? SharedState::DirectionNames[i + 1] : "");
    }
}

} // namespace vesk
