#include "dataset/Table.h"

#include "dataset/DatabaseError.h"
#include "dataset/TextCase.h"

#include <algorithm>

namespace vesk {

namespace {

const Value nullValue;

std::string quoteIdentifier(const std::string& identifier) {
    std::string out = "\"";
    for (char c : identifier) {
        out += c;
        if (c == '"')
            out += '"';
    }
    out += '"';
    return out;
}

std::vector<std::string> splitFields(std::string_view list) {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t end = list.find(';', start);
        if (end == std::string_view::npos)
            end = list.size();
        std::string_view name = list.substr(start, end - start);
        while (!name.empty() && name.front() == ' ')
            name.remove_prefix(1);
        while (!name.empty() && name.back() == ' ')
            name.remove_suffix(1);
        if (!name.empty())
            names.emplace_back(name);
        start = end + 1;
    }
    return names;
}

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

// Orders (key, rowid) pairs as the ordered row list does.
int compareEntry(const std::vector<Value>& key, std::int64_t rowid,
                 const std::vector<Value>& otherKey, std::int64_t otherRowid) {
    for (std::size_t i = 0; i < key.size() && i < otherKey.size(); ++i) {
        int c = compareValues(key[i], otherKey[i]);
        if (c != 0)
            return c;
    }
    return rowid == otherRowid ? 0 : (rowid < otherRowid ? -1 : 1);
}

} // namespace

Table::Table(Database& db, std::string tableName, std::vector<std::string> indexFields)
    : db_(db), name_(std::move(tableName)), indexFields_(std::move(indexFields)) {}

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
    changed_.assign(columns_.size(), false);
    first();
}

void Table::close() {
    open_ = false;
    state_ = State::Inactive;
    forgetStatements();
    setNoRow();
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
    hasRow_ = false;
    eof_ = true;
    bof_ = true;
    position_ = -1;
    rowid_ = 0;
    std::fill(row_.begin(), row_.end(), Value());
}

bool Table::loadFrom(Statement& stmt) {
    if (!stmt.step()) {
        stmt.reset();
        return false;
    }
    rowid_ = stmt.columnInt64(0);
    for (std::size_t i = 0; i < columns_.size(); ++i)
        stmt.readColumn(static_cast<int>(i) + 1, row_[i]);
    stmt.reset();
    hasRow_ = true;
    loadedChanges_ = db_.changeCount();
    return true;
}

bool Table::loadRowid(std::int64_t rowid, bool mustMatchFilter) {
    Statement*& cached = mustMatchFilter ? filteredRowRead_ : rowRead_;
    if (!cached) {
        std::string sql = "SELECT " + selectList_ + " FROM " + from_ + " WHERE rowid = ?1";
        if (mustMatchFilter)
            sql += filterSql(2);
        cached = &db_.statement(sql);
    }
    Statement& stmt = *cached;
    stmt.bind(1, Value(static_cast<long long>(rowid)));
    if (mustMatchFilter)
        bindFilter(stmt, 2);
    return loadFrom(stmt);
}

std::vector<Value> Table::currentKey() const {
    std::vector<Value> key;
    key.reserve(indexColumns_.size());
    for (int c : indexColumns_)
        key.push_back(row_[static_cast<std::size_t>(c)]);
    return key;
}

void Table::buildSnapshot() {
    std::string sql = "SELECT rowid" + keyList_ + " FROM " + from_ + " WHERE 1" + filterSql(1) +
                      " ORDER BY " + orderBy_;
    Statement& stmt = db_.statement(sql);
    bindFilter(stmt, 1);
    snapshot_.clear();
    while (stmt.step()) {
        Entry e;
        e.rowid = stmt.columnInt64(0);
        e.key.reserve(indexColumns_.size());
        for (std::size_t i = 0; i < indexColumns_.size(); ++i)
            e.key.push_back(stmt.column(static_cast<int>(i) + 1));
        snapshot_.push_back(std::move(e));
    }
    stmt.reset();
    snapshotBuilt_ = true;
    snapshotChanges_ = db_.changeCount();
    position_ = -1;
}

bool Table::snapshotStale() const {
    return !snapshotBuilt_ || snapshotChanges_ != db_.changeCount();
}

// The place of the current row in the ordered row list: its index when it is in the list,
// otherwise the index of the first entry after it, with exact set to false.
int Table::positionOfCurrent(bool& exact) {
    if (position_ >= 0 && snapshotBuilt_) {
        exact = true;
        return position_;
    }
    if (snapshotStale())
        buildSnapshot();
    std::vector<Value> key = currentKey();
    auto it = std::lower_bound(snapshot_.begin(), snapshot_.end(), 0, [&](const Entry& e, int) {
        return compareEntry(e.key, e.rowid, key, rowid_) < 0;
    });
    int index = static_cast<int>(it - snapshot_.begin());
    exact = it != snapshot_.end() && it->rowid == rowid_;
    if (exact)
        position_ = index;
    return index;
}

bool Table::settleForward(int position) {
    for (int i = std::max(position, 0); i < static_cast<int>(snapshot_.size()); ++i) {
        if (loadRowid(snapshot_[static_cast<std::size_t>(i)].rowid, true)) {
            position_ = i;
            return true;
        }
    }
    return false;
}

bool Table::settleBackward(int position) {
    for (int i = std::min(position, static_cast<int>(snapshot_.size()) - 1); i >= 0; --i) {
        if (loadRowid(snapshot_[static_cast<std::size_t>(i)].rowid, true)) {
            position_ = i;
            return true;
        }
    }
    return false;
}

void Table::first() {
    checkBrowseMode();
    buildSnapshot();
    if (settleForward(0)) {
        eof_ = false;
        bof_ = true;
    } else {
        setNoRow();
    }
}

void Table::last() {
    checkBrowseMode();
    buildSnapshot();
    if (settleBackward(static_cast<int>(snapshot_.size()) - 1)) {
        eof_ = true;
        bof_ = false;
    } else {
        setNoRow();
    }
}

void Table::next() {
    checkBrowseMode();
    if (!hasRow_) {
        eof_ = true;
        return;
    }
    bool exact = false;
    int position = positionOfCurrent(exact);
    if (settleForward(exact ? position + 1 : position)) {
        eof_ = false;
        bof_ = false;
    } else {
        eof_ = true;
    }
}

void Table::prior() {
    checkBrowseMode();
    if (!hasRow_) {
        bof_ = true;
        return;
    }
    bool exact = false;
    int position = positionOfCurrent(exact);
    if (settleBackward(position - 1)) {
        eof_ = false;
        bof_ = false;
    } else {
        bof_ = true;
    }
}

int Table::moveBy(int distance) {
    int moved = 0;
    for (; distance > 0 && !eof(); --distance) {
        next();
        if (!eof_)
            ++moved;
    }
    for (; distance < 0 && !bof(); ++distance) {
        prior();
        if (!bof_)
            --moved;
    }
    return moved;
}

bool Table::isEmpty() {
    requireActive();
    Statement& stmt =
        db_.statement("SELECT 1 FROM " + from_ + " WHERE 1" + filterSql(1) + " LIMIT 1");
    bindFilter(stmt, 1);
    bool any = stmt.step();
    stmt.reset();
    return !any;
}

int Table::recordCount() {
    requireActive();
    Statement& stmt = db_.statement("SELECT count(*) FROM " + from_ + " WHERE 1" + filterSql(1));
    bindFilter(stmt, 1);
    stmt.step();
    int count = static_cast<int>(stmt.columnInt64(0));
    stmt.reset();
    return count;
}

void Table::refresh() {
    checkBrowseMode();
    snapshotBuilt_ = false;
    position_ = -1;
    if (hasRow_ && !loadRowid(rowid_, false))
        setNoRow();
}

void Table::forgetStatements() {
    searches_.clear();
    keySearches_.clear();
    updates_.clear();
    rowRead_ = nullptr;
    filteredRowRead_ = nullptr;
}

Statement& Table::searchStatement(const std::vector<int>& columns, std::size_t valueCount,
                                  bool nearest) {
    std::string sql = "SELECT " + selectList_ + " FROM " + from_ + " WHERE 1" + filterSql(1);
    int parameter = 1 + static_cast<int>(filter_.conditions().size());
    if (nearest && valueCount > 0) {
        std::string left, right;
        for (std::size_t i = 0; i < valueCount; ++i) {
            left +=
                (i ? ", " : "") + quoteIdentifier(columns_[static_cast<std::size_t>(columns[i])]);
            right += (i ? ", ?" : "?") + std::to_string(parameter++);
        }
        sql += " AND (" + left + ") >= (" + right + ")";
    } else if (!nearest) {
        for (std::size_t i = 0; i < valueCount; ++i)
            sql += " AND " + quoteIdentifier(columns_[static_cast<std::size_t>(columns[i])]) +
                   " IS ?" + std::to_string(parameter++);
    }
    sql += " ORDER BY " + orderBy_ + " LIMIT 1";
    return db_.statement(sql);
}

Table::Search& Table::search(std::string_view keyFields) {
    for (auto& [fields, found] : searches_)
        if (fields == keyFields)
            return found;
    Search created;
    for (const std::string& name : splitFields(keyFields))
        created.columns.push_back(requireField(name));
    if (created.columns.empty())
        throw DatabaseError("Locate in table '" + name_ + "' needs key fields");
    created.statement = &searchStatement(created.columns, created.columns.size(), false);
    searches_.emplace_back(std::string(keyFields), std::move(created));
    return searches_.back().second;
}

Table::Search& Table::keySearch(std::size_t valueCount, bool nearest) {
    if (valueCount > indexColumns_.size())
        throw DatabaseError("Too many key values for table '" + name_ + "'");
    const std::size_t kind = 2 * valueCount + (nearest ? 1 : 0);
    if (kind < keySearches_.size() && keySearches_[kind].statement)
        return keySearches_[kind];
    if (kind >= keySearches_.size())
        keySearches_.resize(kind + 1);
    Search& created = keySearches_[kind];
    created.columns.assign(indexColumns_.begin(),
                           indexColumns_.begin() + static_cast<long>(valueCount));
    created.statement = &searchStatement(created.columns, valueCount, nearest);
    return created;
}

bool Table::findFirst(Search& found, const std::vector<Value>& values) {
    checkBrowseMode();
    if (values.size() != found.columns.size())
        throw DatabaseError("Search in table '" + name_ + "' needs one value per key field");
    Statement& stmt = *found.statement;
    int parameter = bindFilter(stmt, 1);
    for (const Value& v : values)
        stmt.bind(parameter++, v);
    position_ = -1;
    if (loadFrom(stmt)) {
        eof_ = false;
        bof_ = false;
        return true;
    }
    setNoRow();
    return false;
}

bool Table::locate(std::string_view keyFields, const std::vector<Value>& keyValues) {
    requireActive();
    return findFirst(search(keyFields), keyValues);
}

bool Table::findKey(const std::vector<Value>& keyValues) {
    requireActive();
    return findFirst(keySearch(keyValues.size(), false), keyValues);
}

bool Table::findNearest(const std::vector<Value>& keyValues) {
    requireActive();
    return findFirst(keySearch(keyValues.size(), true), keyValues);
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
    return row_[static_cast<std::size_t>(position)];
}

void Table::edit() {
    requireActive();
    if (state_ == State::Edit)
        return;
    if (state_ == State::Insert)
        throw DatabaseError("Table '" + name_ + "' is appending a row");
    if (!hasRow_)
        throw DatabaseError("Cannot edit table '" + name_ + "': there is no current row");
    // The row is read again only when the database changed since it was read.
    if (loadedChanges_ != db_.changeCount() && !loadRowid(rowid_, false)) {
        setNoRow();
        throw DatabaseError("Cannot edit table '" + name_ + "': the row no longer exists");
    }
    undo_.clear();
    std::fill(changed_.begin(), changed_.end(), false);
    state_ = State::Edit;
}

void Table::append() {
    checkBrowseMode();
    savedRow_ = row_;
    savedHasRow_ = hasRow_;
    std::fill(row_.begin(), row_.end(), Value());
    std::fill(changed_.begin(), changed_.end(), false);
    state_ = State::Insert;
}

void Table::setField(std::string_view name, Value value) {
    setField(requireField(name), std::move(value));
}

void Table::setField(int position, Value value) {
    requireActive();
    if (state_ != State::Edit && state_ != State::Insert)
        throw DatabaseError("Table '" + name_ + "' is not in edit or append mode");
    fieldName(position);
    auto index = static_cast<std::size_t>(position);
    if (state_ == State::Edit && !changed_[index])
        undo_.emplace_back(position, row_[index]);
    row_[index] = std::move(value);
    changed_[index] = true;
}

void Table::post() {
    requireActive();
    if (state_ == State::Edit) {
        if (std::find(changed_.begin(), changed_.end(), true) != changed_.end()) {
            Statement& stmt = updateStatement();
            int p = 1;
            for (std::size_t i = 0; i < columns_.size(); ++i)
                if (changed_[i])
                    stmt.bind(p++, row_[i]);
            stmt.bind(p, Value(static_cast<long long>(rowid_)));
            stmt.run();
            stmt.reset();
            if (db_.changedRows() == 0) {
                state_ = State::Browse;
                setNoRow();
                throw DatabaseError("Cannot post to table '" + name_ +
                                    "': the row no longer exists");
            }
        }
        undo_.clear();
        state_ = State::Browse;
        loadedChanges_ = db_.changeCount();
        return;
    }
    if (state_ == State::Insert) {
        std::string names, parameters;
        int parameter = 1;
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            if (!changed_[i])
                continue;
            names += (parameter > 1 ? ", " : "") + quoteIdentifier(columns_[i]);
            parameters += (parameter > 1 ? ", ?" : "?") + std::to_string(parameter);
            ++parameter;
        }
        std::string sql =
            parameter > 1 ? "INSERT INTO " + from_ + " (" + names + ") VALUES (" + parameters + ")"
                          : "INSERT INTO " + from_ + " DEFAULT VALUES";
        Statement& stmt = db_.statement(sql);
        int p = 1;
        for (std::size_t i = 0; i < columns_.size(); ++i)
            if (changed_[i])
                stmt.bind(p++, row_[i]);
        stmt.run();
        stmt.reset();
        state_ = State::Browse;
        position_ = -1;
        if (loadRowid(db_.lastInsertRowid(), false)) {
            eof_ = false;
            bof_ = false;
        } else {
            setNoRow();
        }
    }
}

// The UPDATE of the changed columns of the current row; one statement per set of columns.
Statement& Table::updateStatement() {
    for (auto& [columns, stmt] : updates_)
        if (columns == changed_)
            return *stmt;
    std::string assignments;
    int parameter = 1;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        if (!changed_[i])
            continue;
        assignments += (parameter > 1 ? ", " : "") + quoteIdentifier(columns_[i]) + " = ?" +
                       std::to_string(parameter);
        ++parameter;
    }
    Statement& stmt = db_.statement("UPDATE " + from_ + " SET " + assignments + " WHERE rowid = ?" +
                                    std::to_string(parameter));
    updates_.emplace_back(changed_, &stmt);
    return stmt;
}

void Table::cancel() {
    requireActive();
    if (state_ == State::Edit) {
        for (auto& [position, old] : undo_)
            row_[static_cast<std::size_t>(position)] = std::move(old);
        undo_.clear();
    } else if (state_ == State::Insert) {
        row_ = savedRow_;
        hasRow_ = savedHasRow_;
    }
    state_ = State::Browse;
}

void Table::appendRecord(const std::vector<Value>& values) {
    checkBrowseMode();
    if (values.size() > columns_.size())
        throw DatabaseError("Too many values for a row of table '" + name_ + "'");
    append();
    for (std::size_t i = 0; i < values.size(); ++i)
        setField(static_cast<int>(i), values[i]);
    try {
        post();
    } catch (...) {
        cancel();
        throw;
    }
}

void Table::deleteRow() {
    checkBrowseMode();
    if (!hasRow_)
        throw DatabaseError("Cannot delete from table '" + name_ + "': there is no current row");
    bool exact = false;
    int position = positionOfCurrent(exact);
    db_.run("DELETE FROM " + from_ + " WHERE rowid = ?1", {Value(static_cast<long long>(rowid_))});
    if (exact)
        snapshot_.erase(snapshot_.begin() + position);
    snapshotChanges_ = db_.changeCount();
    if (settleForward(position)) {
        eof_ = false;
    } else if (settleBackward(position - 1)) {
        eof_ = true;
    } else {
        setNoRow();
    }
}

void Table::emptyTable() {
    checkBrowseMode();
    db_.run("DELETE FROM " + from_);
    snapshot_.clear();
    snapshotBuilt_ = false;
    setNoRow();
}

void Table::create(const TableDefinition& definition) {
    if (!sameTextIgnoringAsciiCase(definition.name, name_))
        throw DatabaseError("Definition of table '" + definition.name + "' given to table '" +
                            name_ + "'");
    close();
    db_.execScript(createTableSql(definition));
}

} // namespace vesk
