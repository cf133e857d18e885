#pragma once

#include <string>
#include <vector>

namespace vesk {

// Field and index definitions from which a table is created.
struct ColumnDefinition {
    enum class Type { Integer, Text, Boolean, Real, Binary };
    std::string name;
    Type type = Type::Integer;
    int size = 0; // characters of a text column; 0 for other types
    bool required = false;
};

struct IndexDefinition {
    std::string name;
    std::vector<std::string> fields;
    bool unique = false;
};

struct TableDefinition {
    std::string name;
    std::vector<ColumnDefinition> columns;
    std::vector<IndexDefinition> indexes;
};

// The CREATE TABLE and CREATE INDEX statements for a definition. Names must be plain
// identifiers written by the program.
std::string createTableSql(const TableDefinition& definition);

// The CREATE INDEX IF NOT EXISTS statements of a definition's indexes, which give a table made
// without some of them the missing ones and leave the others alone.
std::string createMissingIndexesSql(const TableDefinition& definition);

} // namespace vesk
