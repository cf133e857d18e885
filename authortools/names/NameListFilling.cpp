/*
 * Reads the game database into the shared name lists. FillNameList finds the list's member, then
 * its reader in ListReaders, which walks tables through TableRows or opens queries and builds
 * entries keyed (group, number, kind); the result replaces the emptied list. FillConversationLists
 * does the same for one slot's layer and choice lists. Query rows are copied into vectors and the
 * query is closed before another table is searched or a message is built.
 */
#include "names/NameListFilling.h"

#include "EngineContext.h"
#include "gamedb/ItemKind.h"
#include "names/NameListLookup.h"
#include "names/NameOrder.h"
#include "names/QuietText.h"
#include "names/TableRows.h"

#include <utility>
#include <vector>

namespace vesk {

namespace {

// The Group that every class entry carries where other entries carry a level or 0.
constexpr int ClassEntryGroup = 15;
// The comment type of a conversation's title in table c.
constexpr int ConversationTitleType = 6;
// Characters of a choice's text that name it.
constexpr std::size_t ChoiceNameLength = 30;

NameList itemNames(Table& table, const char* number, const char* name, int kind) {
    NameList names;
    for (TableRows row(table); !row.done(); row.next())
        names.push_back({row.text(name), {0, row.integer(number), kind}});
    return names;
}

// Scenery has one row per room it stands in; only the first row of each item is listed.
NameList sceneryNames(Table& table) {
    NameList names;
    for (TableRows row(table); !row.done(); row.next()) {
        int number = row.integer("SNum");
        // Key order puts an item's rows next to each other, so comparing with the last entry is
        // enough, and this must happen before sorting. Rows with SNum 3, 3, 5 give two entries,
        // the first named by the first row of 3.
        if (names.empty() || names.back().Data.Number != number)
            names.push_back({row.text("SDesc"), {0, number, KindScenery}});
    }
    return names;
}

// Rows 1 and above of table r are rooms; the rows below them are the map's level headers and
// the whole map (row 0), listed as levels.
NameList roomNames(Table& rooms) {
    NameList names;
    for (TableRows row(rooms); !row.done(); row.next()) {
        int number = row.integer("RNum");
        if (number >= 1)
            names.push_back({row.text("MName"), {row.integer("MLevel"), number, KindRoom}});
    }
    return names;
}

NameList levelNames(Table& rooms) {
    NameList names;
    // The walk stops at the first row numbered 1 or above, so it relies on key order putting every
    // level row first. Number is RNum negated: row 0 gives level 0 and row -3 gives level 3.
    for (TableRows row(rooms); !row.done() && row.integer("RNum") < 1; row.next())
        names.push_back(
            {row.text("MName"), {row.integer("MLevel"), -row.integer("RNum"), LevelEntryKind}});
    return names;
}

NameList conversationNames(TSKELDM& data) {
    std::vector<std::pair<int, int>> headers; // conversation, title's comment number
    Query& query = data.qryConvHdrs;
    query.open();
    for (query.first(); !query.eof(); query.next())
        headers.emplace_back(query.field("VNum").asInt(), query.field("VParm").asInt());
    query.close();

    NameList names;
    for (auto [conversation, title] : headers) {
        Table& comments = data.tblComment;
        // A conversation's title is the comment numbered by its header's VParm with type 6. A
        // missing title still yields an entry, named by the fixed error text.
        std::string name = comments.locate("CNum;CType", {title, ConversationTitleType})
                               ? comments.field("CText").asString()
                               : "Error retrieving dialogue name";
        names.push_back({std::move(name), {0, conversation, ConversationEntryKind}});
    }
    return names;
}

NameList classNames(Table& classes) {
    NameList names;
    for (TableRows row(classes); !row.done(); row.next())
        names.push_back(
            {row.text("ClDesc"), {ClassEntryGroup, row.integer("ClNum"), row.integer("ClType")}});
    return names;
}

NameList sorted(NameList names) {
    SortByName(names);
    return names;
}

// How each list that the game's tables fill is read; lists 7 to 10 are filled per
// conversation instead.
struct ListReader {
    int list;
    NameList (*read)(TSKELDM& data);
};

// Lists 1 to 6 are sorted by name, while the class list keeps the table's key order. For a list
// not found here readerOf returns nullptr, and FillNameList leaves that list untouched.
constexpr ListReader ListReaders[] = {
    {ObjectNamesList,
     [](TSKELDM& data) { return sorted(itemNames(data.tblObj, "ONum", "ODesc", KindObject)); }},
    {SceneryNamesList, [](TSKELDM& data) { return sorted(sceneryNames(data.tblScen)); }},
    {PeopleNamesList,
     [](TSKELDM& data) { return sorted(itemNames(data.tblPeople, "PNum", "PDesc", KindPerson)); }},
    {RoomNamesList, [](TSKELDM& data) { return sorted(roomNames(data.tblRooms)); }},
    {LevelNamesList, [](TSKELDM& data) { return sorted(levelNames(data.tblRooms)); }},
    {ConversationNamesList, [](TSKELDM& data) { return sorted(conversationNames(data)); }},
    {ClassNamesList, [](TSKELDM& data) { return classNames(data.tblClass); }},
};

const ListReader* readerOf(int list) {
    for (const ListReader& reader : ListReaders)
        if (reader.list == list)
            return &reader;
    return nullptr;
}

NameList layerNames(TSKELDM& data, int conversation) {
    Query& query = data.qryLayers;
    query.setParam("VNum", conversation);
    query.open();
    NameList names;
    for (query.first(); !query.eof(); query.next()) {
        int layer = query.field("VLayer").asInt();
        // The header row, layer 0, is named INTRO; each entry's Group is the conversation.
        names.push_back({layer == 0 ? "INTRO" : "LAYER " + std::to_string(layer),
                         {conversation, layer, LayerEntryKind}});
    }
    query.close();
    return names;
}

NameList choiceNames(EngineContext& ctx, int conversation, int layer) {
    struct Choice {
        int number;
        int message;
    };
    std::vector<Choice> choices;
    Query& query = ctx.Data.qryChoices;
    query.setParam("VNum", conversation);
    query.setParam("VLayer", layer);
    query.open();
    for (query.first(); !query.eof(); query.next())
        choices.push_back({query.field("VChoice").asInt(), query.field("VCMsg").asInt()});
    query.close();

    NameList names;
    for (const Choice& choice : choices) {
        // Each choice name is built in one line with switch 0, without changing the builder's
        // results; a message number below 1 gives an empty name.
        std::string text = QuietMessageText(ctx, choice.message, 0, LineBreakForm::Blank);
        names.push_back(
            {FirstCharacters(text, ChoiceNameLength), {layer, choice.number, ChoiceEntryKind}});
    }
    return names;
}

} // namespace

void FillNameList(EngineContext& ctx, int list) {
    NameList* names = nameList(ctx.State, list);
    if (!names)
        return;
    // This branch is reached for every existing list, including 7 to 10, which have no reader.
    if (!ctx.State.TestingMode) {
        names->clear();
        return;
    }
    const ListReader* reader = readerOf(list);
    if (!reader)
        return;
    names->clear(); // a list that cannot be read again holds no old names
    *names = reader->read(ctx.Data);
}

void FillConversationLists(EngineContext& ctx, int conversation, int layer, int slot) {
    bool first = slot == 1;
    NameList& layers = first ? ctx.State.LayerNames1 : ctx.State.LayerNames2;
    NameList& choices = first ? ctx.State.ChoiceNames1 : ctx.State.ChoiceNames2;
    // Both lists are emptied before either is read, and layers are assigned before choices are
    // read, so a throw while reading choices leaves the new layers and no choices.
    layers.clear();
    choices.clear();
    layers = layerNames(ctx.Data, conversation);
    choices = choiceNames(ctx, conversation, layer);
}

} // namespace vesk
