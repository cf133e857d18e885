#include "gamedb/GameFileCheck.h"

#include "dataset/DatabaseError.h"
#include "dataset/QuotedIdentifier.h"
#include "dataset/Table.h"
#include "dataset/TextCase.h"
#include "gamedb/GameSchema.h"
#include "gamedb/SchemaExpressions.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vesk {

namespace {

// Rows of these tables are read or appended by column position.
constexpr std::array<std::string_view, 7> positionalTables = {"c", "gv", "ve", "s", "v", "m", "kw"};

// Columns the player never reads (their names are the schema's own choice).
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> unreadColumns = {{
    {"m", "MsgNote"},
    {"s", "SFlags"},
    {"s", "SShown"},
    {"ve", "VShown"},
    {"im", "ImageSize"},
}};

bool isPositional(std::string_view table) {
    return std::find(positionalTables.begin(), positionalTables.end(), table) !=
           positionalTables.end();
}

bool isUnread(std::string_view table, std::string_view column) {
    return std::find(unreadColumns.begin(), unreadColumns.end(), std::pair(table, column)) !=
           unreadColumns.end();
}

void checkIntegrity(Database& db) {
    Statement& check = db.statement("PRAGMA quick_check(1)");
    std::string verdict = check.step() ? check.column(0).asString() : "no verdict";
    check.reset();
    if (verdict != "ok")
        throw DatabaseError("The game database is damaged: " + verdict);
}

// A game database holds tables and their indexes only. A trigger would run the game's own SQL
// inside the player's statements (work without end, a refusal of every row the player adds), and
// a view can stand in for a table with rows without end.
void checkOnlyTablesAndIndexes(Database& db) {
    Statement& other = db.statement(
        "SELECT type, name FROM sqlite_schema WHERE type NOT IN ('table', 'index') LIMIT 1");
    const bool found = other.step();
    const std::string what =
        found ? other.column(0).asString() + " '" + other.column(1).asString() + "'"
              : std::string();
    other.reset();
    if (found)
        throw DatabaseError("The game database holds a " + what);
}

// A column named as the rowid would make the dataset layer, which finds rows by their rowid,
// find them by that column: one edit would change every row sharing its value.
void checkNoColumnNamedAsTheRowid(Database& db) {
    Statement& columns =
        db.statement("SELECT t.name, c.name FROM sqlite_schema AS t, pragma_table_xinfo(t.name)"
                     " AS c WHERE t.type = 'table'");
    std::string what;
    while (what.empty() && columns.step()) {
        const std::string column = columns.column(1).asString();
        if (NamesTheRowid(column))
            what =
                "a column named '" + column + "' in table '" + columns.column(0).asString() + "'";
    }
    columns.reset();
    if (!what.empty())
        throw DatabaseError("The game database holds " + what);
}

std::vector<std::string> columnsOf(Database& db, const std::string& table) {
    Statement& info = db.statement("SELECT name FROM pragma_table_info(?1)");
    info.bind(1, Value(table));
    std::vector<std::string> columns;
    while (info.step())
        columns.push_back(info.column(0).asString());
    info.reset();
    return columns;
}

// Whether the database file is larger than LargestValueBytes: only then can a value it stores
// be, so that a file of a usual game's size skips the scans of checkValueSizes.
bool mayHoldTooLargeValues(Database& db) {
    Statement& size = db.statement(
        "SELECT page_count * page_size > ?1 FROM pragma_page_count(), pragma_page_size()");
    size.bind(1, Value(LargestValueBytes));
    const bool larger = size.step() && size.column(0).asBool();
    size.reset();
    return larger;
}

// No value of the table is larger than the connection reads (LargestValueBytes). A blob's length
// is read without the blob. For a text, length() counts characters, which never exceed its
// bytes; a text of more bytes than that cannot be read even for length(), so the scan fails
// with the engine's "string or blob too big" instead.
void checkValueSizes(Database& db, const std::string& table,
                     const std::vector<std::string>& columns) {
    std::string sql = "SELECT 1 FROM " + quoteIdentifier(table) + " WHERE 0";
    for (const std::string& column : columns)
        sql += " OR length(" + quoteIdentifier(column) + ") > ?1";
    Statement& larger = db.statement(sql + " LIMIT 1");
    larger.bind(1, Value(LargestValueBytes));
    const bool found = larger.step();
    larger.reset();
    if (found)
        throw DatabaseError("Table '" + table +
                            "' of the game database holds a value larger than " +
                            std::to_string(LargestValueBytes / (1024 * 1024)) + " MiB");
}

void checkTable(Database& db, const TableDefinition& definition, bool checkSizes) {
    if (!db.tableExists(definition.name))
        throw DatabaseError("The game database has no table '" + definition.name + "'");
    const std::vector<std::string> columns = columnsOf(db, definition.name);
    if (checkSizes)
        checkValueSizes(db, definition.name, columns);
    const bool positional = isPositional(definition.name);
    for (std::size_t i = 0; i < definition.columns.size(); ++i) {
        const std::string& wanted = definition.columns[i].name;
        const bool unread = isUnread(definition.name, wanted);
        bool present;
        if (positional)
            present =
                i < columns.size() && (unread || sameTextIgnoringAsciiCase(columns[i], wanted));
        else
            present =
                unread || std::any_of(columns.begin(), columns.end(), [&](const std::string& c) {
                    return sameTextIgnoringAsciiCase(c, wanted);
                });
        if (!present)
            throw DatabaseError("Table '" + definition.name +
                                "' of the game database has no column '" + wanted +
                                (positional ? "' at position " + std::to_string(i) : "'"));
    }
}

} // namespace

void CheckGameDatabase(Database& db) {
    checkIntegrity(db);
    checkOnlyTablesAndIndexes(db);
    CheckSchemaHoldsNoExpressions(db);
    checkNoColumnNamedAsTheRowid(db);
    const bool checkSizes = mayHoldTooLargeValues(db);
    for (const TableDefinition& table : GameTableDefinitions())
        checkTable(db, table, checkSizes);
    const TableDefinition& itemNames = ItemNamesTableDefinition();
    if (db.tableExists(itemNames.name))
        checkTable(db, itemNames, checkSizes);
}

} // namespace vesk
