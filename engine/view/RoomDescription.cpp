#include "view/RoomDescription.h"

#include "EngineContext.h"
#include "gamedb/GameStatements.h"
#include "gamedb/ItemKind.h"
#include "narrative/Html.h"
#include "narrative/Messages.h"
#include "narrative/Narrative.h"
#include "view/RoomNotes.h"
#include "world/ItemData.h"
#include "world/Map.h"

#include <string>
#include <vector>

namespace vesk {

namespace {

// What the room's row says for its description.
struct RoomDetails {
    int picture = 0;
    int mapCell = 0;
    int message = 0;
};

// Reads the room's row; false without one.
bool readRoomDetails(TSKELDM& dm, int room, bool lit, RoomDetails& details) {
    TABSTable2& rooms = dm.tblRooms;
    if (!rooms.findKey({room}))
        return false;
    details.picture = rooms.field("RImage").asInt();
    details.mapCell = rooms.field("MDrawType").asInt() == DrawnInParentCell
                          ? rooms.field("MParent").asInt()
                          : room;
    details.message = rooms.field(lit ? "RDescMsg" : "RDarkMsg").asInt();
    return true;
}

// Remembers on the map cell's row the message and switch it was last described with; a cell
// without a row is skipped.
void writeMapRepeat(TSKELDM& dm, int mapCell, int message, int switchValue) {
    TABSTable2& rooms = dm.tblRooms;
    if (!rooms.findKey({mapCell}))
        return;
    rooms.edit();
    rooms.setField("MRptMsg", message);
    rooms.setField("MRptApp", switchValue);
    rooms.post();
}

// Continues MessageText with the active messages of the objects and then the people (the
// player too) standing in the room, after a paragraph break before the first.
void addActiveMessages(EngineContext& ctx, int room) {
    const std::vector<StandingItem> standing = ItemsStandingInRoom(ctx.Data, room);
    bool first = true;
    for (const StandingItem& entry : standing) {
        const ItemRef item = entry.item;
        if (item.kind != KindObject && item.kind != KindPerson)
            continue;
        const int message = ReadItemData(ctx.Data, item, VerbActiveMessage).value_or(0);
        if (message <= 0)
            continue;
        if (first) {
            ctx.State.MessageText += "\r\n\r\n";
            ctx.State.MessageLength = 0;
            first = false;
        }
        BuildMessage(ctx, false, message, GetAppearance(ctx.Data, item));
    }
}

// The user's note as a line of the narrative: its text shown as typed, each line break
// (CR LF, LF or CR) as "<BR>".
std::string noteLine(std::string_view note) {
    const std::string escaped = HtmlEscape(note);
    std::string line;
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        if (escaped[i] == '\r' || escaped[i] == '\n') {
            if (escaped[i] == '\r' && i + 1 < escaped.size() && escaped[i + 1] == '\n')
                ++i;
            line += "<BR>";
        } else {
            line += escaped[i];
        }
    }
    return line;
}

} // namespace

void DescribeRoom(EngineContext& ctx, bool lit) {
    SharedState& state = ctx.State;
    const int room = state.CurrentRoom;
    const std::string roomText = "[" + std::to_string(room) + "]";
    RoomDetails details;
    if (!readRoomDetails(ctx.Data, room, lit, details)) {
        state.MessageText = "Error locating details for room " + roomText;
    } else {
        const int switchValue = GetAppearance(ctx.Data, {room, KindRoom});
        writeMapRepeat(ctx.Data, details.mapCell, details.message, switchValue);
        if (details.message > 0)
            BuildMessage(ctx, true, details.message, switchValue);
        else
            state.MessageText =
                lit ? "Error retrieving description for room " + roomText : PitchDarkText;
    }

    if (lit) {
        addActiveMessages(ctx, room);
        if (details.picture > 0 && state.RefreshFlags[RefreshPicture])
            state.MessageText = ImageHtml(details.picture) + state.MessageText;
        state.RefreshFlags[RefreshPicture] = false;
        state.MessageText += " " + state.EnvironmentText;
    }
    AppendNarrative(state, state.MessageText);

    const std::string note = ReadRoomNote(ctx.Data, details.mapCell).value_or("");
    if (!note.empty())
        AppendNarrative(state, noteLine(note));
    state.RefreshFlags[RefreshDescription] = false;
}

} // namespace vesk
