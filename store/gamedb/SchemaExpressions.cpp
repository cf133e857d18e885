#include "gamedb/SchemaExpressions.h"

#include "dataset/DatabaseError.h"
#include "dataset/TextCase.h"

#include <array>
#include <string>
#include <string_view>

namespace vesk {

namespace {

bool isWordByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
           (byte >= '0' && byte <= '9') || c == '_' || c == '$' || byte >= 0x80;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The index after the quoted text that opens at `start`, in which the quote doubled stands for
// itself; npos when it does not end.
std::size_t afterQuoted(std::string_view text, std::size_t start) {
    const char quote = text[start];
    for (std::size_t i = start + 1; i < text.size(); ++i) {
        if (text[i] != quote)
            continue;
        if (i + 1 < text.size() && text[i + 1] == quote)
            ++i;
        else
            return i + 1;
    }
    return std::string_view::npos;
}

// Whether the text is one number: decimal with an optional fraction and exponent, or
// hexadecimal, with an optional sign.
bool isNumber(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    if (text.substr(i).starts_with("0x") || text.substr(i).starts_with("0X")) {
        i += 2;
        const std::size_t first = i;
        while (i < text.size() && isHexDigit(text[i]))
            ++i;
        return i > first && i == text.size();
    }
    std::size_t digits = 0;
    for (; i < text.size() && isDigit(text[i]); ++i)
        ++digits;
    if (i < text.size() && text[i] == '.')
        for (++i; i < text.size() && isDigit(text[i]); ++i)
            ++digits;
    if (digits == 0)
        return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        const std::size_t first = i;
        while (i < text.size() && isDigit(text[i]))
            ++i;
        if (i == first)
            return false;
    }
    return i == text.size();
}

// Whether the SQL text holds the keyword (ASCII letters, matched in any case) as a word of its
// own, outside string literals, quoted names and comments.
bool sqlHoldsKeyword(std::string_view sql, std::string_view keyword) {
    std::size_t i = 0;
    while (i < sql.size()) {
        const char c = sql[i];
        std::size_t next = i + 1;
        if (c == '\'' || c == '"' || c == '`') {
            next = afterQuoted(sql, i);
        } else if (c == '[') {
            next = sql.find(']', i);
            if (next != std::string_view::npos)
                ++next;
        } else if (sql.substr(i).starts_with("--")) {
            next = sql.find('\n', i);
        } else if (sql.substr(i).starts_with("/*")) {
            next = sql.find("*/", i + 2);
            if (next != std::string_view::npos)
                next += 2;
        } else if (isWordByte(c)) {
            while (next < sql.size() && isWordByte(sql[next]))
                ++next;
            if (sameTextIgnoringAsciiCase(sql.substr(i, next - i), keyword))
                return true;
        }
        if (next == std::string_view::npos)
            return false;
        i = next;
    }
    return false;
}

// Whether a column default, as the database engine gives it (pragma table_info's dflt_value),
// is one literal value: a number, a text or blob literal, NULL, TRUE, FALSE or one of
// CURRENT_TIME, CURRENT_DATE and CURRENT_TIMESTAMP.
bool isLiteralDefault(std::string_view text) {
    constexpr std::array<std::string_view, 6> words = {
        "NULL", "TRUE", "FALSE", "CURRENT_TIME", "CURRENT_DATE", "CURRENT_TIMESTAMP"};
    for (std::string_view word : words)
        if (sameTextIgnoringAsciiCase(text, word))
            return true;
    // A blob literal is a text literal after an X.
    const std::size_t quote = text.starts_with("x'") || text.starts_with("X'") ? 1 : 0;
    if (quote < text.size() && text[quote] == '\'')
        return afterQuoted(text, quote) == text.size();
    return isNumber(text);
}

[[noreturn]] void refuse(const std::string& what) {
    throw DatabaseError("The game database holds " + what);
}

// The first column of the first row of a question about the schema, in `name`; false when it
// has no row.
bool firstRow(Database& db, const char* sql, std::string& name) {
    Statement& question = db.statement(sql);
    const bool found = question.step();
    if (found)
        name = question.column(0).asString();
    question.reset();
    return found;
}

void checkIndexes(Database& db) {
    std::string name;
    if (firstRow(db,
                 "SELECT s.name FROM sqlite_schema AS s, pragma_index_xinfo(s.name) AS x"
                 " WHERE s.type = 'index' AND x.cid = -2 LIMIT 1",
                 name))
        refuse("an index on an expression: '" + name + "'");
    if (firstRow(db,
                 "SELECT i.name FROM sqlite_schema AS t, pragma_index_list(t.name) AS i"
                 " WHERE t.type = 'table' AND i.partial LIMIT 1",
                 name))
        refuse("a partial index: '" + name + "'");
}

void checkColumns(Database& db) {
    Statement& columns =
        db.statement("SELECT t.name, c.name, c.dflt_value, c.hidden FROM sqlite_schema AS t,"
                     " pragma_table_xinfo(t.name) AS c WHERE t.type = 'table'");
    std::string what;
    while (what.empty() && columns.step()) {
        const std::string column =
            "'" + columns.column(0).asString() + "." + columns.column(1).asString() + "'";
        const Value defaultValue = columns.column(2);
        // Hidden 2 and 3: a generated column, virtual or stored.
        if (columns.columnInt64(3) >= 2)
            what = "a generated column: " + column;
        else if (!defaultValue.isNull() && !isLiteralDefault(defaultValue.asString()))
            what = "a column default that is an expression: " + column;
    }
    columns.reset();
    if (!what.empty())
        refuse(what);
}

void checkConstraints(Database& db) {
    Statement& tables =
        db.statement("SELECT name, sql FROM sqlite_schema WHERE type = 'table' AND sql NOT NULL");
    std::string table;
    while (table.empty() && tables.step())
        if (sqlHoldsKeyword(tables.column(1).asString(), "CHECK"))
            table = tables.column(0).asString();
    tables.reset();
    if (!table.empty())
        refuse("a CHECK constraint in table '" + table + "'");
}

} // namespace

void CheckSchemaHoldsNoExpressions(Database& db) {
    checkIndexes(db);
    checkColumns(db);
    checkConstraints(db);
}

} // namespace vesk
