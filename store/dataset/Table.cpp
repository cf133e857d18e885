// Opening a table, its columns, the current row and its filter. Browsing, searching and editing
// are in TableBrowsing.cpp, TableSearching.cpp and TableEditing.cpp.
#include "dataset/Table.h"

#include "dataset/DatabaseError.h"
#include "dataset/QuotedIdentifier.h"
#include "dataset/TextCase.h"

#include <algorithm>

namespace vesk {

namespace {

const Value nullValue;

const char* operatorSql(Filter::Op op) {
    switch (op) {
    case Filter::Op::Equal:
        return " = ";
    case Filter::Op::NotEqual:
        return " <> ";
    case Filter::Op::Less:
        return " < ";
    case Filter::Op::LessOrEqual:
        return " <= ";
    case Filter::Op::Greater:
        return " > ";
    case Filter::Op::GreaterOrEqual:
        return " >= ";
    }
    return " = ";
}

} // namespace

Table::Table(Database& db, std::string tableName, std::vector<std::string> indexFields)
    : db_(db), name_(std::move(tableName)), indexFields_(std::move(indexFields)) {}

Table::~Table() {
    dropDeferredRow();
}

void Table::open() {
    close();
    Statement& info = db_.statement("SELECT name FROM pragma_table_info(?1)");
    info.bind(1, Value(name_));
    std::vector<std::string> columns;
    while (info.step())
        columns.push_back(info.column(0).asString());
    info.reset();
    if (columns.empty())
        throw DatabaseError("Table '" + name_ + "' does not exist");
    columns_ = std::move(columns);
    indexColumns_.clear();
    for (const std::string& f : indexFields_)
        indexColumns_.push_back(requireField(f));

    selectList_ = "rowid";
    for (const std::string& c : columns_)
        selectList_ += ", " + quoteIdentifier(c);
    from_ = quoteIdentifier(name_);
    orderBy_.clear();
    keyList_.clear();
    for (int c : indexColumns_) {
        orderBy_ += quoteIdentifier(columns_[static_cast<std::size_t>(c)]) + ", ";
        keyList_ += ", " + quoteIdentifier(columns_[static_cast<std::size_t>(c)]);
    }
    orderBy_ += "rowid";

    forgetStatements();
    generation_ = db_.generation();
    open_ = true;
    state_ = State::Browse;
    row_.assign(columns_.size(), Value());
    unread_.assign(columns_.size(), false);
    asked_.assign(columns_.size(), false);
    changed_.assign(columns_.size(), false);
    first();
}

void Table::close() {
    setNoRow();
    open_ = false;
    state_ = State::Inactive;
    forgetStatements();
    snapshot_.clear();
    snapshotBuilt_ = false;
}

bool Table::active() const {
    return open_ && db_.isOpen() && db_.generation() == generation_;
}

void Table::requireActive() const {
    if (!active())
        throw DatabaseError("Table '" + name_ + "' is not open");
}

void Table::checkBrowseMode() {
    requireActive();
    if (state_ == State::Edit || state_ == State::Insert)
        post();
}

const std::string& Table::fieldName(int position) const {
    if (position < 0 || position >= fieldCount())
        throw DatabaseError("Field index " + std::to_string(position) + " out of range in table '" +
                            name_ + "'");
    return columns_[static_cast<std::size_t>(position)];
}

int Table::fieldIndex(std::string_view name) const {
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (sameTextIgnoringAsciiCase(columns_[i], name))
            return static_cast<int>(i);
    return -1;
}

int Table::requireField(std::string_view name) const {
    int index = fieldIndex(name);
    if (index < 0)
        throw DatabaseError("Field '" + std::string(name) + "' not found in table '" + name_ + "'");
    return index;
}

std::string Table::filterSql(int firstParameter) const {
    std::string sql;
    int parameter = firstParameter;
    for (const Filter::Condition& c : filter_.conditions()) {
        sql +=
            " AND " + quoteIdentifier(columns_[static_cast<std::size_t>(requireField(c.column))]);
        sql += operatorSql(c.op);
        sql += "?" + std::to_string(parameter++);
    }
    return sql;
}

int Table::bindFilter(Statement& stmt, int firstParameter) const {
    int parameter = firstParameter;
    for (const Filter::Condition& c : filter_.conditions())
        stmt.bind(parameter++, c.value);
    return parameter;
}

void Table::setNoRow() {
    dropDeferredRow();
    hasRow_ = false;
    eof_ = true;
    bof_ = true;
    position_ = -1;
    rowid_ = 0;
    std::fill(row_.begin(), row_.end(), Value());
}

bool Table::loadFrom(Statement& stmt) {
    if (!stmt.step()) {
        stmt.rewind();
        return false;
    }
    dropDeferredRow();
    rowid_ = stmt.columnInt64(0);
    for (std::size_t i = 0; i < columns_.size(); ++i)
        stmt.readColumn(static_cast<int>(i) + 1, row_[i]);
    stmt.rewind();
    hasRow_ = true;
    loadedChanges_ = db_.changeCount();
    return true;
}

// Makes the row a search found current from its rowid and the columns it read; the others are
// read when first asked for (completeRow).
bool Table::loadInPart(Statement& stmt, const std::vector<bool>& columnsRead) {
    if (!stmt.step()) {
        stmt.rewind();
        return false;
    }
    rowReadStatement(false); // prepared now: completeRow() reads with it
    // Another table's row waiting to be read is read first, with its own statement.
    db_.deferredReads().defer(this, &Table::readDeferredRow);
    rowDeferred_ = true;
    rowid_ = stmt.columnInt64(0);
    int column = 1;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        unread_[i] = !columnsRead[i];
        if (columnsRead[i])
            stmt.readColumn(column++, row_[i]);
    }
    stmt.rewind();
    hasRow_ = true;
    loadedChanges_ = db_.changeCount();
    return true;
}

void Table::readDeferredRow(const void* table) {
    static_cast<const Table*>(table)->completeRow();
}

// Reads the columns of a deferred row that were not read yet. Nothing has changed the database
// since the row was found (or since this table posted to it), so they read as found.
void Table::completeRow() const {
    if (!rowDeferred_)
        return;
    db_.deferredReads().cancel(this);
    rowDeferred_ = false;
    foundRowCompleted_ = true;
    // A row that is gone or cannot be read (neither happens through this connection) reads
    // as Null in the columns not read yet.
    const auto read = [](Statement* stmt, int position, Value& into) {
        if (stmt)
            stmt->readColumn(position + 1, into);
        else
            into = Value();
    };
    const auto readUnread = [&](Statement* stmt) {
        for (std::size_t i = 0; i < columns_.size(); ++i)
            if (unread_[i])
                read(stmt, static_cast<int>(i), row_[i]);
        std::fill(unread_.begin(), unread_.end(), false);
        for (Undo& undo : undo_) {
            if (undo.unread)
                read(stmt, undo.position, undo.value);
            undo.unread = false;
        }
    };
    Statement& stmt = *rowRead_;
    try {
        stmt.bind(1, Value(static_cast<long long>(rowid_)));
        readUnread(stmt.step() ? &stmt : nullptr);
        stmt.rewind();
    } catch (const DatabaseError&) {
        readUnread(nullptr);
        throw;
    }
}

// Forgets that the current row waits to be read: it is replaced or gone.
void Table::dropDeferredRow() {
    if (!rowDeferred_)
        return;
    db_.deferredReads().cancel(this);
    rowDeferred_ = false;
}

// The read of a whole row by its rowid, the filter's conditions bound after it when it must
// match them.
Statement& Table::rowReadStatement(bool mustMatchFilter) {
    Statement*& cached = mustMatchFilter ? filteredRowRead_ : rowRead_;
    if (!cached) {
        std::string sql = "SELECT " + selectList_ + " FROM " + from_ + " WHERE rowid = ?1";
        if (mustMatchFilter)
            sql += filterSql(2);
        cached = &db_.statement(sql);
    }
    return *cached;
}

bool Table::loadRowid(std::int64_t rowid, bool mustMatchFilter) {
    Statement& stmt = rowReadStatement(mustMatchFilter);
    stmt.bind(1, Value(static_cast<long long>(rowid)));
    if (mustMatchFilter)
        bindFilter(stmt, 2);
    return loadFrom(stmt);
}

std::vector<Value> Table::currentKey() const {
    completeRow();
    std::vector<Value> key;
    key.reserve(indexColumns_.size());
    for (int c : indexColumns_)
        key.push_back(row_[static_cast<std::size_t>(c)]);
    return key;
}

void Table::forgetStatements() {
    completeRow(); // it reads with one of them
    foundBy_ = nullptr;
    searches_.clear();
    keySearches_.clear();
    updates_.clear();
    rowRead_ = nullptr;
    filteredRowRead_ = nullptr;
}

void Table::setFilter(Filter filter) {
    checkBrowseMode();
    for (const Filter::Condition& c : filter.conditions())
        requireField(c.column);
    filter_ = std::move(filter);
    forgetStatements();
    first();
}

const Value& Table::field(std::string_view name) const {
    int index = requireField(name);
    return field(index);
}

const Value& Table::field(int position) const {
    if (position < 0 || position >= fieldCount())
        throw DatabaseError("Field index " + std::to_string(position) + " out of range in table '" +
                            name_ + "'");
    if (!hasRow_ && state_ != State::Insert)
        return nullValue;
    const auto index = static_cast<std::size_t>(position);
    asked_[index] = true;
    anyAsked_ = true;
    if (rowDeferred_ && unread_[index])
        completeRow();
    return row_[index];
}

const std::vector<Value>& Table::row() const {
    std::fill(asked_.begin(), asked_.end(), true);
    anyAsked_ = true;
    completeRow();
    return row_;
}

void Table::create(const TableDefinition& definition) {
    if (!sameTextIgnoringAsciiCase(definition.name, name_))
        throw DatabaseError("Definition of table '" + definition.name + "' given to table '" +
                            name_ + "'");
    close();
    db_.execScript(createTableSql(definition));
}

} // namespace vesk
