/*
 * Turns a TableDefinition into SQL text. createTableSql writes one CREATE TABLE statement, with
 * each column's type and NOT NULL flag, and then appends one CREATE INDEX statement per index.
 * createMissingIndexesSql writes only the index statements, each marked IF NOT EXISTS. Every
 * table, column, index and index-field name goes through checkedName, which throws DatabaseError
 * for anything but plain identifiers, so names are written unquoted.
 */
#include "dataset/TableDefinition.h"

#include "dataset/DatabaseError.h"

namespace vesk {

namespace {

// Returns the same reference so that it can sit inside a concatenation. The name must be
// non-empty, must not start with a digit, and may hold only ASCII letters, digits and '_': "col_2"
// passes, while "2col" and "my-name" throw.
const std::string& checkedName(const std::string& name) {
    bool ok = !name.empty() && !(name[0] >= '0' && name[0] <= '9');
    for (char c : name)
        ok = ok && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '_');
    if (!ok)
        throw DatabaseError("Invalid name in a table definition: " + name);
    return name;
}

// Boolean columns are declared INTEGER as well, so they hold 0 and 1.
const char* typeName(ColumnDefinition::Type type) {
    switch (type) {
    case ColumnDefinition::Type::Integer:
    case ColumnDefinition::Type::Boolean:
        return "INTEGER";
    case ColumnDefinition::Type::Text:
        return "TEXT";
    case ColumnDefinition::Type::Real:
        return "REAL";
    case ColumnDefinition::Type::Binary:
        return "BLOB";
    }
    // Reached only for a value outside the named enumerators, which then gets no type word.
    return "";
}

// The CREATE INDEX statements of the definition's indexes, each with the condition given.
std::string indexesSql(const TableDefinition& definition, const std::string& condition) {
    std::string sql;
    for (const IndexDefinition& index : definition.indexes) {
        sql += index.unique ? " CREATE UNIQUE INDEX " : " CREATE INDEX ";
        // The condition sits between INDEX and the name, so "IF NOT EXISTS " gives "CREATE INDEX
        // IF NOT EXISTS i ON t (a, b);".
        sql += condition + checkedName(index.name) + " ON " + checkedName(definition.name) + " (";
        for (std::size_t i = 0; i < index.fields.size(); ++i)
            sql += (i ? ", " : "") + checkedName(index.fields[i]);
        sql += ");";
    }
    return sql;
}

} // namespace

std::string createTableSql(const TableDefinition& definition) {
    std::string sql = "CREATE TABLE " + checkedName(definition.name) + " (";
    for (std::size_t i = 0; i < definition.columns.size(); ++i) {
        const ColumnDefinition& column = definition.columns[i];
        if (i)
            sql += ", ";
        sql += checkedName(column.name);
        sql += ' ';
        // A text column of size 20 becomes VARCHAR(20); a size of 0 or below gives plain TEXT.
        if (column.type == ColumnDefinition::Type::Text && column.size > 0)
            sql += "VARCHAR(" + std::to_string(column.size) + ")";
        else
            sql += typeName(column.type);
        if (column.required)
            sql += " NOT NULL";
    }
    sql += ");";
    // The index statements follow the table's own statement in the same string, with no IF NOT
    // EXISTS.
    return sql + indexesSql(definition, "");
}

std::string createMissingIndexesSql(const TableDefinition& definition) {
    return indexesSql(definition, "IF NOT EXISTS ");
}

} // namespace vesk
