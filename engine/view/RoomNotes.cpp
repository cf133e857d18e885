/*
 * Reads and writes the player's note on a room as CText of the comment row keyed by room and
 * RoomNoteType, locating that row before each use. A write edits the found row or appends one with
 * its key, then posts.
 */
#include "view/RoomNotes.h"

#include "gamedb/Data.h"

namespace vesk {

std::optional<std::string> ReadRoomNote(TSKELDM& data, int room) {
    Table& comments = data.tblComment;
    if (!comments.locate("CNum;CType", {room, RoomNoteType}))
        return std::nullopt;
    return comments.field("CText").asString();
}

void WriteRoomNote(TSKELDM& data, int room, const std::string& text) {
    Table& comments = data.tblComment;
    if (comments.locate("CNum;CType", {room, RoomNoteType})) {
        comments.edit();
    } else {
        comments.append();
        comments.setField("CNum", room);
        comments.setField("CType", RoomNoteType);
    }
    comments.setField("CText", text);
    try {
        comments.post();
    } catch (...) {
        // Cancel drops the pending edit or append, so the table does not stay in edit state before
        // the error is rethrown.
        comments.cancel();
        throw;
    }
}

} // namespace vesk
