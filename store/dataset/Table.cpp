// Opening a table, its columns, the current row and its filter. Browsing, searching and editing
// are in TableBrowsing.cpp, TableSearching.cpp and TableEditing.cpp.
#include "dataset/Table.h"

#include "dataset/DatabaseError.h"
#include "dataset/QuotedIdentifier.h"
#include "dataset/TextCase.h"

#include <algorithm>

namespace vesk {

namespace {

// Kept for the program's lifetime so field() can return a reference to Null.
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

bool NamesTheRowid(std::string_view column) {
    // Each name is compared ignoring ASCII case, so 'ROWID' and 'Oid' also match.
    for (std::string_view name : {"rowid", "oid", "_rowid_"})
        if (sameTextIgnoringAsciiCase(column, name))
            return true;
    return false;
}

Table::Table(Database& db, std::string tableName, std::vector<std::string> indexFields)
    : db_(db), name_(std::move(tableName)), indexFields_(std::move(indexFields)) {
    // found_ names this table and is registered with the database, which follows the row it names
    // (see Database::watchRow). The destructor unregisters it.
    found_.table = &name_;
    db_.watchRow(found_);
}

Table::~Table() {
    db_.unwatchRow(found_);
}

void Table::open() {
    close();
    Statement& info = db_.statement("SELECT name, pk FROM pragma_table_info(?1)");
    info.bind(1, Value(name_));
    std::vector<std::string> columns;
    std::vector<bool> primaryKey;
    while (info.step()) {
        columns.push_back(info.column(0).asString());
        primaryKey.push_back(info.columnInt64(1) > 0);
    }
    info.reset();
    if (columns.empty())
        throw DatabaseError("Table '" + name_ + "' does not exist");
    for (const std::string& column : columns)
        if (NamesTheRowid(column))
            throw DatabaseError("Table '" + name_ + "' has a column named '" + column +
                                "', which hides the rowid of its rows");
    columns_ = std::move(columns);
    primaryKey_ = std::move(primaryKey);
    indexColumns_.clear();
    // Each index field must name a column. requireField throws otherwise, and the table stays
    // closed because close() already ran.
    for (const std::string& f : indexFields_)
        indexColumns_.push_back(requireField(f));

    // The rowid comes first, so statement column 0 is the rowid and table column i is read from
    // statement column i + 1.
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
    // Ending the order with rowid gives rows with equal keys one fixed order, the same tie-break
    // compareEntry uses.
    orderBy_ += "rowid";

    // Cached statements were built from the old column list, so they are dropped before first()
    // prepares new ones.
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
    // A pending edit or insert is posted before any move or filter change, so it is never lost or
    // applied to another row.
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

// Appends ' AND "col" op ?n' for each condition, numbering parameters from firstParameter. For
// example, with firstParameter 2 and conditions a = x, b > y it gives ' AND "a" = ?2 AND "b" >
// ?3'. bindFilter must then be called with the same number.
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

// Binds the filter values in condition order and returns the next free parameter number.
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
    found_.rowid = 0;
    std::fill(row_.begin(), row_.end(), Value());
}

bool Table::loadFrom(Statement& stmt) {
    if (!stmt.step()) {
        // rewind keeps the bindings, and every caller binds all parameters again before the next
        // step.
        stmt.rewind();
        return false;
    }
    found_.rowid = stmt.columnInt64(0);
    found_.gone = false;
    for (std::size_t i = 0; i < columns_.size(); ++i)
        stmt.readColumn(static_cast<int>(i) + 1, row_[i]);
    stmt.rewind();
    hasRow_ = true;
    // The change count at read time lets edit() tell whether the database changed since the row
    // was read.
    loadedChanges_ = db_.changeCount();
    return true;
}

bool Table::loadRowid(std::int64_t rowid, bool mustMatchFilter) {
    // A reference to one of two cached pointers. The filtered read refuses rows edited out of the
    // filter; the plain read finds the row whatever the filter.
    Statement*& cached = mustMatchFilter ? filteredRowRead_ : rowRead_;
    if (!cached) {
        std::string sql = "SELECT " + selectList_ + " FROM " + from_ + " WHERE rowid = ?1";
        if (mustMatchFilter)
            sql += filterSql(2);
        cached = &db_.statement(sql);
    }
    Statement& stmt = *cached;
    // The rowid goes to ?1 and the filter values start at ?2, matching the SQL built above.
    stmt.bind(1, Value(static_cast<long long>(rowid)));
    if (mustMatchFilter)
        bindFilter(stmt, 2);
    return loadFrom(stmt);
}

void Table::failRowGone(const char* doing) {
    state_ = State::Browse;
    setNoRow();
    throw DatabaseError(std::string("Cannot ") + doing + " table '" + name_ +
                        "': the row no longer exists");
}

// The current row's values in the index columns, in index order. It has the same shape as
// Entry::key, so it can be compared with the ordered row list.
std::vector<Value> Table::currentKey() const {
    std::vector<Value> key;
    key.reserve(indexColumns_.size());
    for (int c : indexColumns_)
        key.push_back(row_[static_cast<std::size_t>(c)]);
    return key;
}

void Table::forgetStatements() {
    searches_.clear();
    keySearches_.clear();
    updates_.clear();
    rowRead_ = nullptr;
    filteredRowRead_ = nullptr;
}

void Table::setFilter(Filter filter) {
    checkBrowseMode();
    // Every column is checked before anything changes, so a filter naming an unknown column throws
    // and the old filter stays in place.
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
    // During an insert there is no found row, yet row_ holds the values being set, so those are
    // returned.
    if (!hasRow_ && state_ != State::Insert)
        return nullValue;
    return row_[static_cast<std::size_t>(position)];
}

void Table::create(const TableDefinition& definition) {
    if (!sameTextIgnoringAsciiCase(definition.name, name_))
        throw DatabaseError("Definition of table '" + definition.name + "' given to table '" +
                            name_ + "'");
    // The table is closed before the script runs and must be opened again to read the new columns.
    close();
    db_.execScript(createTableSql(definition));
}

} // namespace vesk
