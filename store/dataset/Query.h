#pragma once

#include "dataset/Database.h"
#include "dataset/Value.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vesk {

// An SQL query with named parameters (":name"; a name used several times is one parameter).
// open() runs a select and keeps its result as a read-only snapshot that can be walked like a
// table; execSql() runs a statement without a result. Values always go in as parameters.
class Query {
public:
    explicit Query(Database& db, std::string sql = {});

    void setSql(std::string sql);
    void clearSql() { setSql({}); }
    const std::string& sql() const { return sql_; }

    // Sets a parameter by name, with or without the leading ':'. Parameters keep their values
    // until setSql() or clearParams().
    void setParam(std::string_view name, Value value);
    void clearParams() { params_.clear(); }

    void open();
    void close();
    bool active() const;
    void execSql();

    void first() { position_ = 0; }
    void next() {
        if (position_ < rows_.size())
            ++position_;
    }
    bool eof() const { return position_ >= rows_.size(); }
    bool isEmpty() const { return rows_.empty(); }
    int recordCount() const { return static_cast<int>(rows_.size()); }

    int fieldCount() const { return static_cast<int>(columns_.size()); }
    const std::string& fieldName(int position) const;
    int fieldIndex(std::string_view name) const; // -1 when there is no such column
    // The current row's value; Null past the last row.
    const Value& field(std::string_view name) const;
    const Value& field(int position) const;

private:
    void bindParams(Statement& stmt) const;

    Database& db_;
    std::string sql_;
    std::map<std::string, Value, std::less<>> params_;
    std::vector<std::string> columns_;
    std::vector<std::vector<Value>> rows_;
    std::size_t position_ = 0;
    bool open_ = false;
    std::uint64_t generation_ = 0;
};

} // namespace vesk
