/*
 * Builds the View Details report for one object, scenery item, person or room. itemColumns picks
 * the table and columns that hold the item's name and place for its kind. DetailLines then appends
 * labelled lines and indented entries in a fixed order: the room (object or person) or rooms
 * (scenery), appearance, state, properties, then knowledge and attitude (person), active message
 * (object or person), active task and contents (room). A kind outside object to room gives an
 * empty report, and an item without a row gives the single line "Unable to locate".
 */
#include "EngineContext.h"
#include "gamedb/GameStatements.h"
#include "gamedb/ItemKind.h"
#include "itemlist/Report.h"
#include "names/QuietText.h"
#include "names/TableRows.h"
#include "world/ItemData.h"

#include <array>
#include <optional>

namespace vesk {

namespace {

// The property and knowledge bits the report names.
constexpr int LastReportedBit = 29;
// What comes before each entry of a list in the report.
constexpr const char* Indent = "   ";

// Where the rows of each kind of item keep their name and place, by kind - 1.
struct ItemColumns {
    TABSTable2 TSKELDM::*Table;
    const char* Name;
    const char* Place;
};
// Indexed by kind - KindObject, so the entries must follow the order of the kinds from object to
// room; for rooms the place column is MLevel.
constexpr std::array<ItemColumns, KindRoom> itemColumns{{
    {&TSKELDM::tblObj, "ODesc", "ORm"},
    {&TSKELDM::tblScen, "SDesc", "SRm"},
    {&TSKELDM::tblPeople, "PDesc", "PRm"},
    {&TSKELDM::tblRooms, "MName", "MLevel"},
}};

// The attitudes -1, 0 and 1 by attitude + 1.
constexpr std::array<const char*, 3> attitudeNames{"Hostile", "Neutral", "Friendly"};

struct ItemRow {
    std::string Name;
    int Place = 0;
};

std::optional<ItemRow> readItem(TSKELDM& dm, ItemRef item) {
    // ItemDetailsReport has already rejected kinds outside object to room, which keeps this index
    // inside the array.
    const ItemColumns& columns = itemColumns[static_cast<std::size_t>(item.kind - KindObject)];
    TABSTable2& table = dm.*columns.Table;
    if (!table.findKey({item.number}))
        return std::nullopt;
    return ItemRow{table.field(columns.Name).asString(), table.field(columns.Place).asInt()};
}

std::optional<std::string> roomName(TSKELDM& dm, int room) {
    if (!dm.tblRooms.findKey({room}))
        return std::nullopt;
    return dm.tblRooms.field("MName").asString();
}

// The ADesc of a naming row of table a, or "Description not found".
std::string namingText(TSKELDM& dm, ItemRef named, TNamingType type, int value) {
    // The key has four parts: the named number, the kind, the naming type and the value.
    // Appearance and state pass the item's own number, while property and knowledge names pass
    // number 0 with the kind.
    if (!dm.tblAtts.findKey({named.number, named.kind, static_cast<int>(type), value}))
        return "Description not found";
    return dm.tblAtts.field("ADesc").asString();
}

std::string attitudeText(TSKELDM& dm, int person) {
    const std::optional<int> attitude = ReadItemData(dm, {person, KindPerson}, VerbAttitude);
    // A missing value or one outside -1..1 gives "Value not found"; for example attitude 1 gives
    // index 2, "Friendly".
    if (!attitude || *attitude < -1 || *attitude > 1)
        return "Value not found";
    return attitudeNames[static_cast<std::size_t>(*attitude + 1)];
}

// The report's lines, written one after another.
class DetailLines {
public:
    explicit DetailLines(std::vector<ReportLine>& lines) : lines_(lines) {}
    void labelled(std::string label, std::string value = {}) {
        lines_.push_back({std::move(label), std::move(value)});
    }
    // An entry has an empty label and the text after three blanks.
    void entry(const std::string& text) { lines_.push_back({{}, Indent + text}); }
    void empty() { lines_.push_back({}); }

private:
    std::vector<ReportLine>& lines_;
};

void writeSceneryRooms(TSKELDM& dm, int scenery, DetailLines& out) {
    out.labelled("Room(s): ");
    for (int room : SceneryRooms(dm, scenery))
        out.entry(roomName(dm, room).value_or("Room " + std::to_string(room)));
    out.empty();
}

void writeBits(TSKELDM& dm, ItemRef item, DetailLines& out) {
    out.labelled("Properties Set: ");
    // Each of bits 0 to 29 is tested one by one, and only set bits add an entry, so a report can
    // show the label with no entries under it.
    for (int bit = 0; bit <= LastReportedBit; ++bit)
        if (HasProperty(dm, item, bit))
            out.entry(namingText(dm, {0, item.kind}, NamingProperty, bit));
}

void writeKnowledge(TSKELDM& dm, int person, DetailLines& out) {
    out.labelled("Knowledge Set: ");
    for (int bit = 0; bit <= LastReportedBit; ++bit)
        if (HasKnowledge(dm, person, bit))
            out.entry(namingText(dm, {0, KindPerson}, NamingKnowledge, bit));
    out.empty();
    out.labelled("Attitude: ", attitudeText(dm, person));
}

void writeActiveMessage(EngineContext& ctx, ItemRef item, DetailLines& out) {
    // A missing value counts as 0. The message is built only for a number above 0, with the item's
    // appearance as the switch value and line breaks kept as new lines; an empty text adds no
    // entry.
    const int message = ReadItemData(ctx.Data, item, VerbActiveMessage).value_or(0);
    out.labelled("Active Message: ", std::to_string(message));
    if (message <= 0)
        return;
    const int appearance = GetAppearance(ctx.Data, item);
    const std::string text = QuietMessageText(ctx, message, appearance, LineBreakForm::NewLine);
    if (!text.empty())
        out.entry(text);
}

void writeActiveTask(TSKELDM& dm, ItemRef item, DetailLines& out) {
    const int task = ReadItemData(dm, item, VerbActiveTask).value_or(0);
    out.labelled("Active Task: ", std::to_string(task));
    // The task's title is added only for a number above 0 that has a program header row.
    if (task > 0 && dm.tblPgmHdr.findKey({task}))
        out.entry(dm.tblPgmHdr.field("GText").asString());
}

// The names in one column of the rows a filter on a room column lets through, in key order.
std::vector<std::string> namesInRoom(Table& table, const char* roomColumn, const char* name,
                                     int room) {
    std::vector<std::string> names;
    for (TableRows row(table, Filter::equals(roomColumn, room)); !row.done(); row.next())
        names.push_back(row.text(name));
    return names;
}

void writeContents(TSKELDM& dm, int room, DetailLines& out) {
    out.labelled("Contents: ");
    // Objects, then scenery, then people, each list in its table's key order.
    for (const auto& names : {namesInRoom(dm.tblObj, "ORm", "ODesc", room),
                              namesInRoom(dm.tblScen, "SRm", "SDesc", room),
                              namesInRoom(dm.tblPeople, "PRm", "PDesc", room)})
        for (const std::string& name : names)
            out.entry(name);
}

} // namespace

Report ItemDetailsReport(EngineContext& ctx, ItemRef item) {
    Report report;
    const TItemKind kind = item.kind;
    // An out-of-range kind returns before any read, so the report has no caption and no lines.
    if (kind < KindObject || kind > KindRoom)
        return report;
    TSKELDM& dm = ctx.Data;
    const std::string kindName = SharedState::KindNames[static_cast<std::size_t>(kind)];
    const std::optional<ItemRow> row = readItem(dm, item);
    if (!row) {
        report.Lines.push_back(
            {{}, "Unable to locate " + kindName + " " + std::to_string(item.number)});
        return report;
    }
    report.Caption = "Details of " + kindName + ": " + row->Name;
    DetailLines out(report.Lines);
    const bool objectOrPerson = kind == KindObject || kind == KindPerson;
    if (objectOrPerson) {
        // A place with no room row shows "Room name not found".
        out.labelled("Room: ", roomName(dm, row->Place).value_or("Room name not found"));
        out.empty();
    }
    if (kind == KindScenery)
        writeSceneryRooms(dm, item.number, out);
    out.labelled("Appearance: ", namingText(dm, item, NamingAppearance, GetAppearance(dm, item)));
    out.empty();
    out.labelled("State: ", namingText(dm, item, NamingState, GetState(dm, item)));
    out.empty();
    writeBits(dm, item, out);
    if (kind == KindPerson) {
        out.empty();
        writeKnowledge(dm, item.number, out);
    }
    if (objectOrPerson) {
        out.empty();
        writeActiveMessage(ctx, item, out);
    }
    out.empty();
    writeActiveTask(dm, item, out);
    if (kind == KindRoom) {
        out.empty();
        writeContents(dm, item.number, out);
    }
    return report;
}

} // namespace vesk
