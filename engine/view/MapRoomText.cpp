/*
 * Maps rooms to map cells and back, and builds the texts the map's description and notes windows
 * show for a cell. RoomMapCell and CurrentRoomMapCell go from a room to its level, column and row,
 * using the parent room when the current one is drawn in its parent's cell. DescribeMapCell goes
 * from a cell to the first room row there and builds its description and note.
 * TruncatedDescription cuts a message's leading characters by UTF-8 code point and upper-cases the
 * new first character.
 */
#include "view/MapRoomText.h"

#include "EngineContext.h"
#include "dataset/TextCase.h"
#include "gamedb/ItemKind.h"
#include "narrative/Messages.h"
#include "view/RoomDescription.h"
#include "view/RoomNotes.h"
#include "world/ItemData.h"
#include "world/Location.h"
#include "world/Map.h"

namespace vesk {

namespace {

// The byte where the character after the first `count` characters of a UTF-8 text begins;
// the text's size when it has no more.
std::size_t characterOffset(std::string_view text, int count) {
    // Each step moves past one lead byte, then past any continuation bytes (10xxxxxx). For
    // example, for "éa" (C3 A9 61) and count 1 the result is 2.
    std::size_t at = 0;
    for (int skipped = 0; skipped < count && at < text.size(); ++skipped) {
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
            ++at;
    }
    return at;
}

// The description of a room row as the map's description window shows it.
std::string describeRoom(EngineContext& ctx, int room, int repeatMessage, int repeatSwitch,
                         int descriptionMessage) {
    SharedState& state = ctx.State;
    // A stored repeat message wins over darkness, so the map shows what the engine last showed,
    // even for a dark room.
    if (repeatMessage >= 1) {
        BuildMessage(ctx, true, repeatMessage, repeatSwitch);
    } else if (HasProperty(ctx.Data, {room, KindRoom}, BitDark) &&
               !RoomHasLightSource(ctx, room, CarriedLight::Ignored)) {
        // The pitch-dark text is returned as is, without truncation, since it is not a built
        // message.
        return PitchDarkText;
    } else {
        BuildMessage(ctx, true, descriptionMessage, GetAppearance(ctx.Data, {room, KindRoom}));
    }
    return TruncatedDescription(state.MessageText, state.MessageTruncate);
}

} // namespace

std::optional<TSelectedRoom> RoomMapCell(TSKELDM& data, int room) {
    const LookupResult row = data.tblRooms.LocateLookup("RNum", {room}, "MLevel;MCol;MRow");
    if (!row)
        return std::nullopt;
    // Lookup columns come back in the order asked: 0 MLevel, 1 MCol, 2 MRow. They are passed on as
    // MRow, MCol, then the level.
    const int level = row[0].asInt();
    if (!IsMapLevel(level))
        return std::nullopt;
    return TSelectedRoom{row[2].asInt(), row[1].asInt(), level};
}

std::optional<TSelectedRoom> CurrentRoomMapCell(EngineContext& ctx) {
    int room = ctx.State.CurrentRoom;
    const LookupResult row = ctx.Data.tblRooms.LocateLookup("RNum", {room}, "MDrawType;MParent");
    if (!row)
        return std::nullopt;
    // A missing parent falls back to LimboRoom, which RoomMapCell then rejects as off the map.
    if (row[0].asInt() == DrawnInParentCell)
        room = row[1].isNull() ? LimboRoom : row[1].asInt();
    return RoomMapCell(ctx.Data, room);
}

std::optional<MapRoomText> DescribeMapCell(EngineContext& ctx, const TSelectedRoom& cell) {
    if (cell.Level < 0)
        return std::nullopt;
    const LookupResult row = ctx.Data.tblRooms.LocateLookup(
        "MLevel;MCol;MRow", {cell.Level, cell.Col, cell.Row}, "RNum;MRptMsg;MRptApp;RDescMsg");
    if (!row)
        return std::nullopt;
    MapRoomText text;
    text.Room = row[0].asInt();
    text.Description = describeRoom(ctx, text.Room, row[1].asInt(), row[2].asInt(), row[3].asInt());
    text.Note = ReadRoomNote(ctx.Data, text.Room).value_or("");
    return text;
}

std::string TruncatedDescription(std::string_view text, int count) {
    if (count < 1)
        return std::string(text);
    // For example, "Hello there" with count 5: start lands on the blank at byte 5, skips it to
    // byte 6, and 't' is upper-cased, giving "There".
    std::size_t start = characterOffset(text, count);
    if (start < text.size() && text[start] == ' ')
        ++start;
    // Nothing is left when the count reaches the end, or when only the skipped blank remained.
    if (start >= text.size())
        return {};
    const std::size_t next = characterOffset(text.substr(start), 1) + start;
    return toUpperText(text.substr(start, next - start)) + std::string(text.substr(next));
}

} // namespace vesk
