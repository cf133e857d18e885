#pragma once

#include <QCursor>
#include <QImage>

namespace vesk {

// The screen cursors of the item lists, numbered as the windows use them: 5 the hand (pick an
// item), 8 use-with (pick the second item of a two-item command). Loaded from the program's
// resources "RMNCRHAND" and "RMNCRUSEWITH".
struct PlayerCursors {
    QCursor Hand;    // 5
    QCursor UseWith; // 8
};

// Loads both cursors; call with the application object made.
PlayerCursors LoadPlayerCursors();

// The start screen's front picture, shown while no game is installed.
QImage FrontPicture();

// The emblem of the about box.
QImage LanternPicture();

} // namespace vesk
