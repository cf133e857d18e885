#pragma once

#include "dataset/Value.h"

#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace vesk {

// One prepared SQL statement. Prepared once; reset before every use, so it never stays in
// the middle of a result across calls.
class Statement {
public:
    Statement(sqlite3* db, const std::string& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    const std::string& sql() const { return sql_; }

    // Resets the statement and clears every binding.
    void reset();
    // Resets the statement and keeps its bindings, for a statement whose every use binds every
    // parameter again.
    void rewind();
    void bind(int index, const Value& value);
    // Binds by name (":name", "@name" or "$name"); a name used several times in the text is
    // one parameter. Returns false when the text has no such parameter.
    bool bind(std::string_view name, const Value& value);
    int parameterCount() const;
    std::string parameterName(int index) const;

    // Advances to the next row; false when there is none. Throws on an engine error.
    bool step();
    // Runs a statement that returns no rows to its end.
    void run();

    int columnCount() const;
    std::string columnName(int column) const;
    Value column(int column) const;
    // The column's value put into `into`, reusing its storage.
    void readColumn(int column, Value& into) const;
    std::int64_t columnInt64(int column) const;

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    std::string sql_;
};

} // namespace vesk
