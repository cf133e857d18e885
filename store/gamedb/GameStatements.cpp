/*
 * Runs the game's fixed selects and updates through the data module: every read goes through
 * readRows on the shared qryTemp, every write through RunSQL. Room totals join per-kind selects
 * built by kindSelects, and single-item lookups and updates pick their table and columns through
 * kindTable. A kind that kindTable does not know yields 0, nothing, or no write. A reader given to
 * readRows must not start another read, since readRows closes and reuses qryTemp.
 */
#include "gamedb/GameStatements.h"

#include "gamedb/ItemKind.h"

#include <string>

namespace vesk {

namespace {

// Runs a select through qryTemp and hands each row to the reader; qryTemp is closed and
// emptied afterwards.
template <typename Reader>
void readRows(TSKELDM& dm, const std::string& sql, const SqlParams& params, Reader read) {
    Query& query = dm.qryTemp;
    // Starts from a closed query whatever another user of qryTemp left open, so the new SQL and
    // parameters can be set.
    query.close();
    query.setSql(sql);
    for (const auto& [name, value] : params)
        query.setParam(name, value);
    query.open();
    for (query.first(); !query.eof(); query.next())
        read(query);
    query.clearSql();
}

// Reads the first column of each row as an integer, in the order the select returns them.
std::vector<int> readNumbers(TSKELDM& dm, const std::string& sql, const SqlParams& params) {
    std::vector<int> numbers;
    readRows(dm, sql, params, [&](const Query& row) { numbers.push_back(row.field(0).asInt()); });
    return numbers;
}

// The selects of a weight or count over the chosen kinds, in the order objects, people,
// scenery, joined by UNION ALL so that equal values all count.
std::string kindSelects(bool objects, bool scenery, bool people, const char* objectColumn,
                        const char* personColumn, const char* sceneryColumn, const char* alias) {
    // With objects and people chosen this builds "SELECT OWeight AS weight FROM o WHERE ORm =
    // :room UNION ALL SELECT PWeight AS weight FROM pp WHERE PRm = :room". A plain UNION would
    // merge two objects of weight 5 into one row, so their sum would be 5, not 10.
    std::string sql;
    auto add = [&](const char* column, const char* table, const char* roomColumn) {
        if (!sql.empty())
            sql += " UNION ALL ";
        sql += std::string("SELECT ") + column + " AS " + alias + " FROM " + table + " WHERE " +
               roomColumn + " = :room";
    };
    if (objects)
        add(objectColumn, "o", "ORm");
    if (people)
        add(personColumn, "pp", "PRm");
    if (scenery)
        add(sceneryColumn, "s", "SRm");
    return sql;
}

int readTotal(TSKELDM& dm, const std::string& sql, int room) {
    std::vector<int> total = readNumbers(dm, sql, {{"room", room}});
    // An aggregate returns one row, so the empty case only guards a select that returns none.
    return total.empty() ? 0 : total.front();
}

// The table, number column and container column of items of a kind; nullptr for other kinds.
struct KindTable {
    const char* table;
    const char* number;
    const char* container;
    const char* weight;
};

const KindTable* kindTable(TItemKind kind) {
    static const KindTable object{"o", "ONum", "OContainer", "OWeight"};
    static const KindTable scenery{"s", "SNum", "SContainer", "SWeight"};
    static const KindTable person{"pp", "PNum", "PContainer", "PWeight"};
    switch (kind) {
    case KindObject:
        return &object;
    case KindScenery:
        return &scenery;
    case KindPerson:
        return &person;
    default:
        return nullptr;
    }
}

} // namespace

int SumRoomWeights(TSKELDM& dm, int room, CountedKinds kinds) {
    // With no kind chosen, kindSelects returns an empty string and the query would read "FROM ()",
    // which is not valid SQL; the early return avoids it.
    const auto [objects, scenery, people] = kinds;
    if (!objects && !scenery && !people)
        return 0;
    std::string selects =
        kindSelects(objects, scenery, people, "OWeight", "PWeight", "SWeight", "weight");
    // sum() over no rows, or over empty weights only, is Null: read as 0.
    return readTotal(dm, "SELECT coalesce(sum(weight), 0) AS totalweight FROM (" + selects + ")",
                     room);
}

int CountRoomItems(TSKELDM& dm, int room, CountedKinds kinds) {
    const auto [objects, scenery, people] = kinds;
    if (!objects && !scenery && !people)
        return 0;
    std::string selects = kindSelects(objects, scenery, people, "ONum", "PNum", "SNum", "c");
    return readTotal(dm, "SELECT count(*) AS totalcount FROM (" + selects + ")", room);
}

std::vector<StandingItem> ItemsStandingInRoom(TSKELDM& dm, int room) {
    // UNION drops rows that are equal in kind code, number and container, and the result is sorted
    // by kind code and then by number.
    std::vector<StandingItem> items;
    readRows(dm,
             "SELECT 1, ONum, OContainer FROM o WHERE ORm = :room "
             "UNION SELECT 2, SNum, SContainer FROM s WHERE SRm = :room "
             "UNION SELECT 3, PNum, PContainer FROM pp WHERE PRm = :room ORDER BY 1, 2",
             {{"room", room}}, [&](const Query& row) {
                 items.push_back(
                     {ItemRef(row.field(1).asInt(), row.field(0).asInt()), row.field(2).asInt()});
             });
    return items;
}

std::vector<int> ContainerRoomsInRoom(TSKELDM& dm, int room) {
    // UNION leaves each container room once, sorted; a room shared by several items is listed a
    // single time.
    return readNumbers(dm,
                       "SELECT OContainer FROM o WHERE ORm = :room "
                       "UNION SELECT SContainer FROM s WHERE SRm = :room "
                       "UNION SELECT PContainer FROM pp WHERE PRm = :room ORDER BY 1",
                       {{"room", room}});
}

int ItemContainerRoom(TSKELDM& dm, ItemRef item) {
    const KindTable* table = kindTable(item.kind);
    if (!table)
        return 0;
    // Scenery has one row per room it stands in; ordering by SRm takes the container from the
    // lowest room's row. A missing item and a container of 0 both return 0.
    std::string sql = std::string("SELECT ") + table->container + " FROM " + table->table +
                      " WHERE " + table->number + " = :number";
    if (item.kind == KindScenery)
        sql += " ORDER BY SRm";
    std::vector<int> rooms = readNumbers(dm, sql + " LIMIT 1", {{"number", item.number}});
    return rooms.empty() ? 0 : rooms.front();
}

std::vector<int> SceneryRooms(TSKELDM& dm, int scenery) {
    return readNumbers(dm, "SELECT SRm FROM s WHERE SNum = :number ORDER BY SRm",
                       {{"number", scenery}});
}

std::vector<int> RoomsAtMapCell(TSKELDM& dm, int level, int column, int row) {
    return readNumbers(
        dm,
        "SELECT RNum FROM r WHERE RNum > 0 AND MLevel = :level AND MCol = :column AND MRow = :row "
        "ORDER BY RNum",
        {{"level", level}, {"column", column}, {"row", row}});
}

std::vector<ItemRef> ItemsNamedByMessage(TSKELDM& dm, int message) {
    std::vector<ItemRef> items;
    // The item matches when its base message is the message itself, or is a message naming it in
    // any of switch0 to switch9. Shortest names come first, with rowid breaking ties. One item may
    // appear once for each of its names.
    readRows(
        dm,
        "SELECT ItemNumber, ItemType FROM kw WHERE BaseMessageNumber = :message OR "
        "BaseMessageNumber IN "
        "(SELECT MsgNum FROM m WHERE switch0 = :message OR switch1 = :message OR switch2 = "
        ":message "
        "OR switch3 = :message OR switch4 = :message OR switch5 = :message OR switch6 = :message "
        "OR switch7 = :message OR switch8 = :message OR switch9 = :message) "
        "ORDER BY ItemNameLength, rowid",
        {{"message", message}}, [&](const Query& row) {
            items.push_back({row.field(0).asInt(), row.field(1).asInt()});
        });
    return items;
}

std::vector<ItemRef> ClassMembers(TSKELDM& dm, int classNumber, std::optional<TItemKind> kind) {
    std::vector<ItemRef> members;
    // Fields are read by name, so the column order of i does not matter here.
    std::string sql = "SELECT * FROM i WHERE ClNum = :class";
    SqlParams params{{"class", classNumber}};
    if (kind) {
        sql += " AND IType = :kind";
        params.emplace_back("kind", *kind);
    }
    readRows(dm, sql + " ORDER BY INum, IType, rowid", params, [&](const Query& row) {
        members.push_back({row.field("INum").asInt(), row.field("IType").asInt()});
    });
    return members;
}

void RecordRoomsBeforeTurn(TSKELDM& dm) {
    // Only the rows that differ are written: most people stay where they are.
    dm.RunSQL("UPDATE pp SET PPreRm = PRm WHERE PPreRm IS NOT PRm");
}

void SetItemWeight(TSKELDM& dm, ItemRef item, int weight) {
    // For scenery, every row with that SNum is updated, one for each room the item stands in.
    if (const KindTable* table = kindTable(item.kind))
        dm.RunSQL(std::string("UPDATE ") + table->table + " SET " + table->weight +
                      " = :weight WHERE " + table->number + " = :number",
                  {{"weight", weight}, {"number", item.number}});
}

void SetItemContainer(TSKELDM& dm, ItemRef item, int room) {
    if (const KindTable* table = kindTable(item.kind))
        dm.RunSQL(std::string("UPDATE ") + table->table + " SET " + table->container +
                      " = :room WHERE " + table->number + " = :number",
                  {{"room", room}, {"number", item.number}});
}

void SetWithConjunctions(TSKELDM& dm) {
    dm.RunSQL("UPDATE ve SET Conjunct = 'With' WHERE verbID IN (42, 67, 66, 65, 64, 63)");
}

} // namespace vesk
