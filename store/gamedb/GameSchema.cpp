#include "gamedb/GameSchema.h"

#include "dataset/DatabaseError.h"
#include "dataset/TextCase.h"

#include <initializer_list>

namespace vesk {

namespace {

using Type = ColumnDefinition::Type;

ColumnDefinition integer(std::string name) {
    return {std::move(name), Type::Integer, 0, false};
}
ColumnDefinition text(std::string name) {
    return {std::move(name), Type::Text, 0, false};
}
ColumnDefinition boolean(std::string name) {
    return {std::move(name), Type::Boolean, 0, false};
}

// Adds integer columns prefix0 .. prefix<count - 1>.
void addNumbered(std::vector<ColumnDefinition>& columns, const std::string& prefix, int count) {
    for (int i = 0; i < count; ++i)
        columns.push_back(integer(prefix + std::to_string(i)));
}

IndexDefinition index(std::string name, std::initializer_list<std::string> fields) {
    return {std::move(name), std::vector<std::string>(fields), false};
}

std::vector<TableDefinition> buildGameTables() {
    std::vector<TableDefinition> tables;

    // Objects.
    tables.push_back(
        {"o",
         {integer("ONum"), text("ODesc"), integer("ORm"), integer("OListMsg"), boolean("OArticle"),
          integer("OWeight"), integer("OContainer"), integer("oDefaultVerb")},
         {index("oIndex", {"ONum"}), index("oRoomIndex", {"ORm"})}});

    // Scenery: one row per room the item stands in. Rows are appended by position, so the
    // order is fixed; SFlags and SShown are kept for the authoring program only.
    tables.push_back({"s",
                      {integer("SNum"), text("SDesc"), integer("SRm"), integer("SListMsg"),
                       integer("SContainer"), boolean("SArticle"), integer("SFlags"),
                       boolean("SShown"), integer("SDefaultVerb"), integer("SWeight")},
                      {index("sIndex", {"SNum", "SRm"}), index("sRoomIndex", {"SRm"})}});

    // People; person 1 is the player.
    tables.push_back(
        {"pp",
         {integer("PNum"), text("PDesc"), integer("PRm"), integer("PListMsg"), boolean("PArticle"),
          integer("PWeight"), integer("PContainer"), integer("PLastDir"), integer("PPrevRm"),
          integer("PPreRm"), integer("pDefaultVerb")},
         {index("ppIndex", {"PNum"}), index("ppRoomIndex", {"PRm"})}});

    // Messages: the ten follower columns switch0 .. switch9 stand at positions 5 to 14, where
    // the message builder reads them; MsgNote is the author's own note.
    TableDefinition m{"m",
                      {integer("MsgNum"), text("MsgText"), boolean("ForcePara"),
                       integer("Truncate"), text("MsgNote")},
                      {index("mIndex", {"MsgNum"})}};
    addNumbered(m.columns, "switch", 10);
    tables.push_back(std::move(m));

    // Rooms and map cells; row -n heads map level n, row 0 holds the whole map's size.
    tables.push_back(
        {"r",
         {integer("RNum"), integer("RDescMsg"), integer("RDarkMsg"), integer("RImage"),
          integer("RStatus"), integer("RDrawType"), integer("MLevel"), integer("MCol"),
          integer("MRow"), text("MName"), integer("MParent"), integer("MDrawType"), text("MDesc1"),
          text("MDesc2"), text("MDesc3"), integer("MRptMsg"), integer("MRptApp")},
         {index("rIndex", {"RNum"}), index("rMapIndex", {"MLevel", "MCol", "MRow"})}});

    // Conversation responses.
    tables.push_back(
        {"t",
         {integer("TNum"), integer("TMsg"), integer("TPgm"), integer("TFollow"), boolean("TAuto")},
         {index("tIndex", {"TNum"})}});

    // Conversation choices.
    TableDefinition vc{"vc",
                       {integer("VNum"), integer("VLayer"), integer("VChoice"), integer("VSeq"),
                        integer("VCMsg"), boolean("VCActive"), integer("VCDisplay"),
                        integer("VCFreq"), integer("VCType"), integer("VCVal")},
                       {index("vcIndex", {"VNum", "VLayer", "VChoice"})}};
    addNumbered(vc.columns, "VCParam", 9);
    tables.push_back(std::move(vc));

    // Conversation headers (layer 0) and layers.
    tables.push_back({"vh",
                      {integer("VNum"), integer("VLayer"), integer("VParm")},
                      {index("vhIndex", {"VNum", "VLayer"})}});

    // Procedure headers.
    tables.push_back(
        {"ph", {integer("GNum"), integer("GType"), text("GText")}, {index("phIndex", {"GNum"})}});

    // Names of appearances, states, property bits and knowledge bits.
    tables.push_back(
        {"a",
         {integer("ANum"), integer("AClass"), integer("AType"), integer("AValue"), text("ADesc")},
         {index("aIndex", {"ANum", "AClass", "AType", "AValue"})}});

    // Exits (paths).
    tables.push_back({"x",
                      {integer("RNum"), integer("XNum"), integer("XDest"), integer("XStatus"),
                       integer("XType"), integer("XVis"), integer("XClass"), integer("XPgmLook"),
                       integer("XPgmMove"), integer("XPgmThrow")},
                      {index("xIndex", {"RNum", "XNum"})}});

    // Verb handlers and per-item data; a one-item handler has Null targets.
    tables.push_back({"v",
                      {integer("INum"), integer("IType"), integer("VerbNum"), integer("ProgNum"),
                       integer("TargNum"), integer("TargType")},
                      {index("vIndex", {"INum", "IType", "VerbNum", "TargNum", "TargType"}),
                       // The end of every turn reads the active-task rows (VerbNum 11).
                       index("vVerbIndex", {"VerbNum"})}});

    // Verb words; VShown is kept for the authoring program only.
    tables.push_back({"ve",
                      {integer("verbID"), text("Verb"), integer("parentVerb"), text("Conjunct"),
                       boolean("VShown"), boolean("typable"), integer("DefaultVerb")},
                      {index("VerbIndex", {"verbID"})}});

    // Procedure steps.
    TableDefinition p{"p",
                      {integer("GNum"), integer("GSeq"), integer("GLevel"), integer("GType"),
                       integer("GOper"), integer("GFunc")},
                      {index("pIndex", {"GNum", "GSeq"})}};
    addNumbered(p.columns, "GParam", 6);
    p.columns.push_back(integer("GParent"));
    tables.push_back(std::move(p));

    // Comments and game texts.
    tables.push_back({"c",
                      {integer("CNum"), integer("CType"), text("CText")},
                      {index("CIndex", {"CNum", "CType"})}});

    // Global variables and system settings.
    tables.push_back({"gv",
                      {integer("GVNum"), integer("GVVal"), text("GVDesc")},
                      {index("GVIndex", {"GVNum"})}});

    // Class membership.
    tables.push_back({"i",
                      {integer("INum"), integer("IType"), integer("ClNum")},
                      {index("iIndex", {"INum", "IType", "ClNum"})}});

    // Classes.
    tables.push_back({"cl",
                      {integer("ClNum"), integer("ClType"), text("ClDesc")},
                      {index("CLIndex", {"ClNum"})}});

    // Pictures.
    tables.push_back({"im",
                      {{"ImageID", Type::Integer, 0, true},
                       {"ImageName", Type::Text, 0, true},
                       {"ImagePic", Type::Binary, 0, true},
                       integer("ImageSize")},
                      {index("imIndex", {"ImageID"})}});

    // Stock replies, several wordings per kind.
    tables.push_back({"re",
                      {integer("responsetype"), text("ResponseString")},
                      {index("reIndex", {"responsetype"})}});

    // Narrative styles; row 0 is the default style.
    tables.push_back(
        {"st",
         {integer("StyleNum"), text("Font"), text("backgroundColour"), text("TextColour"),
          text("LinkColour"), text("InputColour"), integer("BackgroundImage")},
         {index("StyleIndex", {"StyleNum"})}});

    // Sounds: complete WAV files played by name.
    tables.push_back(
        {"so",
         {integer("SoundNum"), text("SoundName"), {"SoundWav", Type::Binary, 0, false}},
         {index("soIndex", {"SoundNum"})}});

    return tables;
}

TableDefinition buildItemNamesTable() {
    return {"kw",
            {{"ItemName", Type::Text, 50, true},
             integer("ItemNameLength"),
             integer("ItemNumber"),
             integer("ItemType"),
             integer("BaseMessageNumber"),
             boolean("Article")},
            {index("kwIndex", {"ItemNameLength"}),
             // An item's own row, found by kind and number for echoes and renaming; with the
             // length last, the first of several rows needs no sorting.
             index("kwItemIndex", {"ItemType", "ItemNumber", "ItemNameLength"})}};
}

} // namespace

const std::vector<TableDefinition>& GameTableDefinitions() {
    static const std::vector<TableDefinition> tables = buildGameTables();
    return tables;
}

const TableDefinition& ItemNamesTableDefinition() {
    static const TableDefinition table = buildItemNamesTable();
    return table;
}

const TableDefinition& GameTableDefinition(std::string_view tableName) {
    for (const TableDefinition& table : GameTableDefinitions())
        if (sameTextIgnoringAsciiCase(table.name, tableName))
            return table;
    if (sameTextIgnoringAsciiCase(ItemNamesTableDefinition().name, tableName))
        return ItemNamesTableDefinition();
    throw DatabaseError("No game table is named '" + std::string(tableName) + "'");
}

std::vector<std::string> KeyFields(const TableDefinition& definition) {
    if (definition.indexes.empty())
        return {};
    return definition.indexes.front().fields;
}

std::vector<std::string> KeyFields(std::string_view tableName) {
    return KeyFields(GameTableDefinition(tableName));
}

void CreateGameTables(Database& db) {
    std::string script;
    for (const TableDefinition& table : GameTableDefinitions())
        script += createTableSql(table) + "\n";
    db.execScript(script);
}

} // namespace vesk
