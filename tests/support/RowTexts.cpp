/*
 * Renders database rows as comparable texts: ValueText formats one value by its kind, RowTexts
 * reads each named table in rowid order and joins the values of each row, and GameRowTexts gathers
 * the game's table names (plus the item-names table when present) for RowTexts.
 */
#include "RowTexts.h"

#include "dataset/Database.h"
#include "dataset/Statement.h"
#include "gamedb/GameSchema.h"

namespace vesk::fixture {

// For example NULL gives "NULL", the text ab gives "'ab'", a 3-byte blob gives "blob of 3", and
// other kinds give asString.
std::string ValueText(const Value& value) {
    switch (value.kind()) {
    case Value::Kind::Null:
        return "NULL";
    case Value::Kind::Text:
        return "'" + value.text() + "'";
    case Value::Kind::Binary:
        return "blob of " + std::to_string(value.asBlob().size());
    default:
        return value.asString();
    }
}

std::vector<std::string> RowTexts(Database& db, const std::vector<std::string>& tables) {
    std::vector<std::string> rows;
    for (const std::string& table : tables) {
        // A row of table t holding 1, NULL and 'x' becomes "t|1|NULL|'x'".
        Statement& select = db.statement("SELECT * FROM \"" + table + "\" ORDER BY rowid");
        while (select.step()) {
            std::string row = table;
            for (int column = 0; column < select.columnCount(); ++column)
                row += "|" + ValueText(select.column(column));
            rows.push_back(row);
        }
        // Reset once its rows are read, leaving the statement the database hands out ready to run
        // again.
        select.reset();
    }
    return rows;
}

std::vector<std::string> GameRowTexts(Database& db) {
    std::vector<std::string> tables;
    for (const TableDefinition& table : GameTableDefinitions())
        tables.push_back(table.name);
    // Checked first, so a database without this table adds nothing instead of making the select
    // fail.
    if (db.tableExists(ItemNamesTableDefinition().name))
        tables.push_back(ItemNamesTableDefinition().name);
    return RowTexts(db, tables);
}

} // namespace vesk::fixture
