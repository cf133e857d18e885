#pragma once

#include <QImage>

namespace vesk {

// The small pictures of the modal windows, painted by the program.

// The partner's attitude on the conversation's speaker panel, 16 x 16: -1 hostile, 0 neutral,
// 1 friendly (any other value is drawn as neutral).
QImage AttitudePicture(int attitude);
// The hint of an attitude picture: "Hostile", "Neutral" or "Friendly".
const char* AttitudeHint(int attitude);
// The picture a conversation's choices pane shows for "newimage": a choice not taken yet.
QImage NewChoicePicture();
// The game-over dialog's picture, 60 x 60.
QImage GameOverPicture();

} // namespace vesk
