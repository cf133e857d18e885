/*
 * Wraps one SQLite prepared statement. The constructor accepts exactly one statement. bind()
 * copies Values into its parameters, step() walks the rows, and column() or readColumn() turn the
 * current row's columns into Values. Every engine failure becomes a DatabaseError carrying the
 * SQLite message and the SQL text. step() resets the statement itself only on error; after a
 * normal end the caller resets or rewinds it.
 */
#include "dataset/Statement.h"

#include "dataset/DatabaseError.h"

#include <sqlite3.h>

namespace vesk {

namespace {

[[noreturn]] void fail(sqlite3* db, int resultCode, const std::string& sql) {
    throw DatabaseError(std::string(sqlite3_errmsg(db)) + " [" + sql + "]",
                        SystemErrorOf(db, resultCode));
}

} // namespace

Statement::Statement(sqlite3* db, const std::string& sql) : db_(db), sql_(sql) {
    // tail points just past the first statement SQLite parsed. Anything other than whitespace or
    // ';' after it is a second statement and is rejected below.
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v3(db, sql.c_str(), static_cast<int>(sql.size()),
                                      SQLITE_PREPARE_PERSISTENT, &stmt_, &tail);
    if (rc != SQLITE_OK)
        fail(db, rc, sql);
    // SQLite reports success with no statement when the text is empty or holds only whitespace or
    // comments.
    if (stmt_ == nullptr)
        throw DatabaseError("Empty SQL statement");
    for (; tail && *tail; ++tail) {
        if (*tail != ' ' && *tail != '\t' && *tail != '\r' && *tail != '\n' && *tail != ';') {
            // The destructor does not run for an object whose constructor throws, so the statement
            // is finalized here.
            sqlite3_finalize(stmt_);
            throw DatabaseError("Only one SQL statement may be run at a time [" + sql + "]");
        }
    }
}

Statement::~Statement() {
    sqlite3_finalize(stmt_);
}

void Statement::reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

void Statement::rewind() {
    sqlite3_reset(stmt_);
}

void Statement::bind(int index, const Value& value) {
    int rc = SQLITE_OK;
    switch (value.kind()) {
    case Value::Kind::Null:
        rc = sqlite3_bind_null(stmt_, index);
        break;
    case Value::Kind::Integer:
        rc = sqlite3_bind_int64(stmt_, index, value.asInt64());
        break;
    case Value::Kind::Real:
        rc = sqlite3_bind_double(stmt_, index, value.asDouble());
        break;
    case Value::Kind::Text: {
        const std::string& t = value.text();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, so the Value may change or be destroyed
        // right after bind().
        rc = sqlite3_bind_text64(stmt_, index, t.data(), t.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        break;
    }
    case Value::Kind::Binary: {
        const Blob& b = value.asBlob();
        rc = sqlite3_bind_blob64(stmt_, index, b.data(), b.size(), SQLITE_TRANSIENT);
        break;
    }
    }
    if (rc != SQLITE_OK)
        fail(db_, rc, sql_);
}

bool Statement::bind(std::string_view name, const Value& value) {
    std::string key;
    // A name without a prefix gets ':', so 'id' is looked up as ':id' while '@id' is kept as
    // given. An index of 0 means the text has no such parameter.
    if (name.empty() || (name[0] != ':' && name[0] != '@' && name[0] != '$'))
        key = ":";
    key += name;
    int index = sqlite3_bind_parameter_index(stmt_, key.c_str());
    if (index == 0)
        return false;
    bind(index, value);
    return true;
}

int Statement::parameterCount() const {
    return sqlite3_bind_parameter_count(stmt_);
}

std::string Statement::parameterName(int index) const {
    const char* n = sqlite3_bind_parameter_name(stmt_, index);
    return n ? std::string(n) : std::string();
}

bool Statement::step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // Only the bound on a statement's work interrupts the engine (Database).
    std::string message =
        std::string((rc & 0xff) == SQLITE_INTERRUPT ? StatementStoppedText : sqlite3_errmsg(db_)) +
        " [" + sql_ + "]";
    const std::error_code systemError = SystemErrorOf(db_, rc);
    // The message and system error are taken before this reset. The reset leaves the statement
    // ready to run again after the throw.
    sqlite3_reset(stmt_);
    throw DatabaseError(message, systemError);
}

void Statement::run() {
    while (step()) {
    }
}

int Statement::columnCount() const {
    return sqlite3_column_count(stmt_);
}

std::string Statement::columnName(int column) const {
    const char* n = sqlite3_column_name(stmt_, column);
    return n ? std::string(n) : std::string();
}

Value Statement::column(int column) const {
    // The storage type of this row's value decides the Value kind. SQLITE_NULL falls to the
    // default and gives Null.
    switch (sqlite3_column_type(stmt_, column)) {
    case SQLITE_INTEGER:
        return Value(static_cast<long long>(sqlite3_column_int64(stmt_, column)));
    case SQLITE_FLOAT:
        return Value(sqlite3_column_double(stmt_, column));
    case SQLITE_TEXT: {
        auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        // The length is asked after the text pointer, so it counts the bytes of the UTF-8 text,
        // including any embedded zero bytes.
        return Value(std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))));
    }
    case SQLITE_BLOB: {
        auto* p = static_cast<const std::uint8_t*>(sqlite3_column_blob(stmt_, column));
        auto n = static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column));
        return Value(Blob(p, p + n));
    }
    default:
        return Value();
    }
}

void Statement::readColumn(int column, Value& into) const {
    // Integers, Nulls and texts are written into `into` through its setters. Reals and blobs fall
    // back to building a new Value with column().
    switch (sqlite3_column_type(stmt_, column)) {
    case SQLITE_INTEGER:
        into.setInteger(sqlite3_column_int64(stmt_, column));
        return;
    case SQLITE_NULL:
        into.setNull();
        return;
    case SQLITE_TEXT: {
        auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        into.setText(
            std::string_view(p, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))));
        return;
    }
    default:
        into = this->column(column);
    }
}

std::int64_t Statement::columnInt64(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

} // namespace vesk
