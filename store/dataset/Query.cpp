/*
 * Runs SQL through a prepared Statement obtained from the Database. Named parameters are bound
 * from a map keyed by a normalized name. open() copies every result row into memory and resets the
 * statement before returning, so walking the result never touches SQLite. active() turns false
 * once the database generation differs from the one open() recorded. Field access checks the
 * column index and gives a shared Null past the last row.
 */
#include "dataset/Query.h"

#include "dataset/DatabaseError.h"

#include <strings.h>

namespace vesk {

namespace {

// Lives for the whole program so field() can return a reference to Null when there is no current
// row.
const Value nullValue;

// One leading ':', '@' or '$' is dropped and ASCII letters are lowercased, so ':CustId' and
// 'custid' reach the same entry of params_.
std::string parameterKey(std::string_view name) {
    if (!name.empty() && (name[0] == ':' || name[0] == '@' || name[0] == '$'))
        name.remove_prefix(1);
    std::string key(name);
    for (char& c : key)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 32);
    return key;
}

} // namespace

Query::Query(Database& db, std::string sql) : db_(db), sql_(std::move(sql)) {}

void Query::setSql(std::string sql) {
    close();
    sql_ = std::move(sql);
    params_.clear();
}

void Query::setParam(std::string_view name, Value value) {
    params_[parameterKey(name)] = std::move(value);
}

void Query::bindParams(Statement& stmt) const {
    // SQLite numbers parameters from 1. A parameter never given a value is bound as Null.
    for (int i = 1; i <= stmt.parameterCount(); ++i) {
        std::string name = stmt.parameterName(i);
        if (name.empty())
            throw DatabaseError("Query parameters must be named [" + sql_ + "]");
        auto it = params_.find(parameterKey(name));
        stmt.bind(i, it != params_.end() ? it->second : Value());
    }
}

void Query::open() {
    close();
    if (sql_.empty())
        throw DatabaseError("The query has no SQL");
    Statement& stmt = db_.statement(sql_);
    bindParams(stmt);
    // On a step error the statement is reset, so it is not left in the middle of a result, and any
    // rows read so far are dropped before the error goes on.
    try {
        columns_.clear();
        for (int i = 0; i < stmt.columnCount(); ++i)
            columns_.push_back(stmt.columnName(i));
        while (stmt.step()) {
            std::vector<Value> row;
            row.reserve(columns_.size());
            for (int i = 0; i < stmt.columnCount(); ++i)
                row.push_back(stmt.column(i));
            rows_.push_back(std::move(row));
        }
    } catch (...) {
        stmt.reset();
        rows_.clear();
        throw;
    }
    stmt.reset();
    position_ = 0;
    open_ = true;
    generation_ = db_.generation();
}

void Query::close() {
    open_ = false;
    rows_.clear();
    columns_.clear();
    position_ = 0;
}

bool Query::active() const {
    return open_ && db_.generation() == generation_;
}

void Query::execSql() {
    close();
    if (sql_.empty())
        throw DatabaseError("The query has no SQL");
    Statement& stmt = db_.statement(sql_);
    bindParams(stmt);
    stmt.run();
    stmt.reset();
}

const std::string& Query::fieldName(int position) const {
    if (position < 0 || position >= fieldCount())
        throw DatabaseError("Field index " + std::to_string(position) + " out of range [" + sql_ +
                            "]");
    return columns_[static_cast<std::size_t>(position)];
}

// The lengths must match and then ASCII case is ignored, so 'ID' matches 'id' but not 'ids'.
int Query::fieldIndex(std::string_view name) const {
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i].size() == name.size() &&
            strncasecmp(columns_[i].data(), name.data(), name.size()) == 0)
            return static_cast<int>(i);
    return -1;
}

const Value& Query::field(std::string_view name) const {
    int index = fieldIndex(name);
    if (index < 0)
        throw DatabaseError("Field '" + std::string(name) + "' not found [" + sql_ + "]");
    return field(index);
}

const Value& Query::field(int position) const {
    fieldName(position);
    if (eof())
        return nullValue;
    return rows_[position_][static_cast<std::size_t>(position)];
}

} // namespace vesk
