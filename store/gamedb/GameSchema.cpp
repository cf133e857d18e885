#include "gamedb/GameSchema.h"

#include "dataset/DatabaseError.h"
#include "dataset/TextCase.h"

#include <array>
#include <iterator>
#include <tuple>
#include <utility>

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

// The 22 tables of a game, in opening order: each with its columns in their fixed order and its
// indexes, the key index first.
std::vector<TableDefinition> gameTables() {
    auto tables = std::to_array<TableDefinition>({
        // Objects.
        {"o",
         {integer("ONum"), text("ODesc"), integer("ORm"), integer("OListMsg"), boolean("OArticle"),
          integer("OWeight"), integer("OContainer"), integer("oDefaultVerb")},
         {{"oIndex", {"ONum"}}, {"oRoomIndex", {"ORm"}}}},

        // Scenery: one row per room the item stands in. Rows are appended by position, so the
        // order is fixed; SFlags and SShown are kept for the authoring program only.
        {"s",
         {integer("SNum"), text("SDesc"), integer("SRm"), integer("SListMsg"),
          integer("SContainer"), boolean("SArticle"), integer("SFlags"), boolean("SShown"),
          integer("SDefaultVerb"), integer("SWeight")},
         {{"sIndex", {"SNum", "SRm"}}, {"sRoomIndex", {"SRm"}}}},

        // People; person 1 is the player.
        {"pp",
         {integer("PNum"), text("PDesc"), integer("PRm"), integer("PListMsg"), boolean("PArticle"),
          integer("PWeight"), integer("PContainer"), integer("PLastDir"), integer("PPrevRm"),
          integer("PPreRm"), integer("pDefaultVerb")},
         {{"ppIndex", {"PNum"}}, {"ppRoomIndex", {"PRm"}}}},

        // Messages: the ten follower columns switch0 .. switch9 stand at positions 5 to 14, where
        // the message builder reads them; MsgNote is the author's own note.
        {"m",
         {integer("MsgNum"), text("MsgText"), boolean("ForcePara"), integer("Truncate"),
          text("MsgNote"), integer("switch0"), integer("switch1"), integer("switch2"),
          integer("switch3"), integer("switch4"), integer("switch5"), integer("switch6"),
          integer("switch7"), integer("switch8"), integer("switch9")},
         {{"mIndex", {"MsgNum"}}}},

        // Rooms and map cells; row -n heads map level n, row 0 holds the whole map's size.
        {"r",
         {integer("RNum"), integer("RDescMsg"), integer("RDarkMsg"), integer("RImage"),
          integer("RStatus"), integer("RDrawType"), integer("MLevel"), integer("MCol"),
          integer("MRow"), text("MName"), integer("MParent"), integer("MDrawType"), text("MDesc1"),
          text("MDesc2"), text("MDesc3"), integer("MRptMsg"), integer("MRptApp")},
         {{"rIndex", {"RNum"}}, {"rMapIndex", {"MLevel", "MCol", "MRow"}}}},

        // Conversation responses.
        {"t",
         {integer("TNum"), integer("TMsg"), integer("TPgm"), integer("TFollow"), boolean("TAuto")},
         {{"tIndex", {"TNum"}}}},

        // Conversation choices.
        {"vc",
         {integer("VNum"), integer("VLayer"), integer("VChoice"), integer("VSeq"), integer("VCMsg"),
          boolean("VCActive"), integer("VCDisplay"), integer("VCFreq"), integer("VCType"),
          integer("VCVal"), integer("VCParam0"), integer("VCParam1"), integer("VCParam2"),
          integer("VCParam3"), integer("VCParam4"), integer("VCParam5"), integer("VCParam6"),
          integer("VCParam7"), integer("VCParam8")},
         {{"vcIndex", {"VNum", "VLayer", "VChoice"}}}},

        // Conversation headers (layer 0) and layers.
        {"vh",
         {integer("VNum"), integer("VLayer"), integer("VParm")},
         {{"vhIndex", {"VNum", "VLayer"}}}},

        // Procedure headers.
        {"ph", {integer("GNum"), integer("GType"), text("GText")}, {{"phIndex", {"GNum"}}}},

        // Names of appearances, states, property bits and knowledge bits.
        {"a",
         {integer("ANum"), integer("AClass"), integer("AType"), integer("AValue"), text("ADesc")},
         {{"aIndex", {"ANum", "AClass", "AType", "AValue"}}}},

        // Exits (paths).
        {"x",
         {integer("RNum"), integer("XNum"), integer("XDest"), integer("XStatus"), integer("XType"),
          integer("XVis"), integer("XClass"), integer("XPgmLook"), integer("XPgmMove"),
          integer("XPgmThrow")},
         {{"xIndex", {"RNum", "XNum"}}}},

        // Verb handlers and per-item data; a one-item handler has Null targets.
        {"v",
         {integer("INum"), integer("IType"), integer("VerbNum"), integer("ProgNum"),
          integer("TargNum"), integer("TargType")},
         {{"vIndex", {"INum", "IType", "VerbNum", "TargNum", "TargType"}},
          // The end of every turn reads the active-task rows (VerbNum 11).
          {"vVerbIndex", {"VerbNum"}}}},

        // Verb words; VShown is kept for the authoring program only.
        {"ve",
         {integer("verbID"), text("Verb"), integer("parentVerb"), text("Conjunct"),
          boolean("VShown"), boolean("typable"), integer("DefaultVerb")},
         {{"VerbIndex", {"verbID"}}}},

        // Procedure steps.
        {"p",
         {integer("GNum"), integer("GSeq"), integer("GLevel"), integer("GType"), integer("GOper"),
          integer("GFunc"), integer("GParam0"), integer("GParam1"), integer("GParam2"),
          integer("GParam3"), integer("GParam4"), integer("GParam5"), integer("GParent")},
         {{"pIndex", {"GNum", "GSeq"}}}},

        // Comments and game texts.
        {"c", {integer("CNum"), integer("CType"), text("CText")}, {{"CIndex", {"CNum", "CType"}}}},

        // Global variables and system settings.
        {"gv", {integer("GVNum"), integer("GVVal"), text("GVDesc")}, {{"GVIndex", {"GVNum"}}}},

        // Class membership.
        {"i",
         {integer("INum"), integer("IType"), integer("ClNum")},
         {{"iIndex", {"INum", "IType", "ClNum"}}, {"iClassIndex", {"ClNum", "IType", "INum"}}}},

        // Classes.
        {"cl", {integer("ClNum"), integer("ClType"), text("ClDesc")}, {{"CLIndex", {"ClNum"}}}},

        // Pictures.
        {"im",
         {{"ImageID", Type::Integer, 0, true},
          {"ImageName", Type::Text, 0, true},
          {"ImagePic", Type::Binary, 0, true},
          integer("ImageSize")},
         {{"imIndex", {"ImageID"}}}},

        // Stock replies, several wordings per kind.
        {"re", {integer("responsetype"), text("ResponseString")}, {{"reIndex", {"responsetype"}}}},

        // Narrative styles; row 0 is the default style.
        {"st",
         {integer("StyleNum"), text("Font"), text("backgroundColour"), text("TextColour"),
          text("LinkColour"), text("InputColour"), integer("BackgroundImage")},
         {{"StyleIndex", {"StyleNum"}}}},

        // Sounds: complete WAV files played by name.
        {"so",
         {integer("SoundNum"), text("SoundName"), {"SoundWav", Type::Binary, 0, false}},
         {{"soIndex", {"SoundNum"}}}},
    });
    // The data module opens these 22 tables, each into a member of its own.
    static_assert(std::tuple_size_v<decltype(tables)> == 22,
                  "one table for each table the data module opens");
    return {std::make_move_iterator(tables.begin()), std::make_move_iterator(tables.end())};
}

// The item-name table, created and filled by the player itself.
TableDefinition itemNamesTable() {
    return {"kw",
            {{"ItemName", Type::Text, 50, true},
             integer("ItemNameLength"),
             integer("ItemNumber"),
             integer("ItemType"),
             integer("BaseMessageNumber"),
             boolean("Article")},
            {{"kwIndex", {"ItemNameLength"}},
             // An item's own row, found by kind and number for echoes and renaming; with the
             // length last, the first of several rows needs no sorting.
             {"kwItemIndex", {"ItemType", "ItemNumber", "ItemNameLength"}}}};
}

} // namespace

const std::vector<TableDefinition>& GameTableDefinitions() {
    static const std::vector<TableDefinition> tables = gameTables();
    return tables;
}

const TableDefinition& ItemNamesTableDefinition() {
    static const TableDefinition table = itemNamesTable();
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
