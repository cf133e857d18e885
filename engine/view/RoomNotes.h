#pragma once

#include <optional>
#include <string>

namespace vesk {

class TSKELDM;

// The kind of comment row (table c) that holds the player's note on a room: (room, 4).
inline constexpr int RoomNoteType = 4;

// The player's note on a room (CText of comment row (room, 4)); none without the row.
std::optional<std::string> ReadRoomNote(TSKELDM& data, int room);

// Stores the player's note on a room: the comment row (room, 4) gets the text, edited when it
// exists, added otherwise. Database errors propagate; a failed post leaves the row as it was.
void WriteRoomNote(TSKELDM& data, int room, const std::string& text);

} // namespace vesk
