#pragma once

#include "StateTypes.h"

#include <optional>
#include <string>
#include <string_view>

namespace vesk {

struct EngineContext;
class TSKELDM;

// What the map's description and notes windows show for a map cell.
struct MapRoomText {
    int Room = 0;            // RNum of the room in the cell
    std::string Description; // HTML, as the description window shows it
    std::string Note;        // the player's note; empty without one
};

// The map cell of a room: its level, column and row; none without its row or for a room off
// map levels 1 to 10.
std::optional<TSelectedRoom> RoomMapCell(TSKELDM& data, int room);

// The map cell that stands for the current room: its own, or its parent's when it is drawn in
// its parent's cell (MDrawType 2; a missing parent counts as room 2, which is off the map).
std::optional<TSelectedRoom> CurrentRoomMapCell(EngineContext& ctx);

// The room in a map cell (the first room row, in room order, with the cell's level, column and
// row) and its texts: the room's last description as the engine showed it (MRptMsg with switch
// MRptApp) when it has one; otherwise "It is pitch dark." for a dark room in which nothing
// gives light (what the player carries does not count, the player himself does in the current
// room); otherwise its description message with its appearance as switch. A message's text
// loses the characters its truncation count names (TruncatedDescription). None without a
// selection (level below 0) or without a room row for the cell. Builds the messages into
// MessageText; database errors propagate.
std::optional<MapRoomText> DescribeMapCell(EngineContext& ctx, const TSelectedRoom& cell);

// A text without its first `count` characters (UTF-8 code points) and without one more when
// that next one is a blank, its new first character in upper case. A count below 1 keeps the
// whole text; a count at or beyond the text's length leaves nothing.
std::string TruncatedDescription(std::string_view text, int count);

} // namespace vesk
