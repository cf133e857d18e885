#pragma once

#include "dataset/Database.h"
#include "dataset/Filter.h"
#include "dataset/TableDefinition.h"
#include "dataset/Value.h"

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vesk {

// Whether a column of this name hides the rowid: SQL reaches a table's rowid by the names
// "rowid", "oid" and "_rowid_", in any ASCII case, unless a column takes the name. A Table finds
// its rows by their rowid, so it refuses to open a table with such a column.
bool NamesTheRowid(std::string_view column);

// A table of the database reached as a dataset: a cursor over its rows in the order of its key
// index, optionally narrowed by a filter. Rows are found by key, read and edited in place,
// appended and deleted. Every value goes to the database bound, never as SQL text.
//
// Iterating with first()/next() visits the rows that matched when first() ran, in index order,
// skipping rows deleted or edited out of the filter meanwhile; editing the current row never
// makes the iteration skip or repeat a row.
//
// A row is read whole when it is found, and reads as found, with the changes posted through
// this table, until the table moves: reading a field never runs SQL. Editing, posting and
// deleting act on the row found and on no other: once that row was deleted, they fail with
// "the row no longer exists", also when a later insert gave its rowid to another row.
class Table {
public:
    enum class State { Inactive, Browse, Edit, Insert };

    Table(Database& db, std::string tableName, std::vector<std::string> indexFields);
    ~Table();
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    const std::string& tableName() const { return name_; }
    const std::vector<std::string>& indexFields() const { return indexFields_; }

    // Opens the table: reads its columns. Throws DatabaseError when the table does not exist,
    // or has a column named "rowid", "oid" or "_rowid_" (in any case), which would hide the
    // rowid that the table finds its rows by.
    void open();
    void close();
    // False after close() and after the database was closed or reopened since open().
    bool active() const;
    State state() const { return active() ? state_ : State::Inactive; }

    // Columns, in the table's order; names match without regard to case.
    int fieldCount() const { return static_cast<int>(columns_.size()); }
    const std::string& fieldName(int position) const;
    int fieldIndex(std::string_view name) const; // -1 when there is no such column
    bool hasField(std::string_view name) const { return fieldIndex(name) >= 0; }

    // Navigation.
    void first();
    void last();
    void next();
    void prior();
    int moveBy(int distance); // returns the number of rows actually moved
    bool eof() const { return eof_; }
    bool bof() const { return bof_; }
    bool hasRow() const { return hasRow_; }
    bool isEmpty();
    int recordCount();
    // Reads the current row again and forgets the ordered row list.
    void refresh();

    // Finds the first row, in index order, whose named columns (';'-separated) equal the
    // values exactly (texts case-sensitively; Null matches Null). On a miss there is no current
    // row afterwards, so a following edit() fails instead of changing another row. The values
    // are read during the call only: a braced list or a vector, which nothing copies.
    bool locate(std::string_view keyFields, std::span<const Value> keyValues);
    bool locate(std::string_view keyFields, std::initializer_list<Value> keyValues) {
        return locate(keyFields, std::span(keyValues.begin(), keyValues.size()));
    }
    // Like locate() on the leading fields of the key index.
    bool findKey(std::span<const Value> keyValues);
    bool findKey(std::initializer_list<Value> keyValues) {
        return findKey(std::span(keyValues.begin(), keyValues.size()));
    }
    // Goes to the first row whose key (leading fields) is equal to or after the values; false
    // when every row lies before them.
    bool findNearest(std::span<const Value> keyValues);
    bool findNearest(std::initializer_list<Value> keyValues) {
        return findNearest(std::span(keyValues.begin(), keyValues.size()));
    }

    void setFilter(Filter filter);
    void clearFilter() { setFilter(Filter()); }
    const Filter& filter() const { return filter_; }

    // The current row's values; Null when there is no current row.
    const Value& field(std::string_view name) const;
    const Value& field(int position) const;
    const std::vector<Value>& row() const { return row_; }

    // Editing: edit() or append(), setField(), then post() (or cancel()). edit() reads the row
    // again when the database changed since it was read; edit(), post() and deleteRow() throw
    // DatabaseError ("... the row no longer exists") when the row found was deleted meanwhile,
    // and leave no current row then. A post that changes the row's rowid (a column that is the
    // rowid's alias) follows the row to its new rowid.
    void edit();
    void append();
    void setField(std::string_view name, Value value);
    void setField(int position, Value value);
    void post();
    void cancel();
    // Appends one row from values in column order (missing trailing values are Null) and makes
    // it the current row.
    void appendRecord(const std::vector<Value>& values);
    // Deletes the current row; the row after it becomes current.
    void deleteRow();
    // Deletes every row of the table.
    void emptyTable();

    // Creates this table in the database from a definition (its name must match).
    void create(const TableDefinition& definition);

private:
    struct Entry {
        std::vector<Value> key;
        std::int64_t rowid;
    };

    void requireActive() const;
    void requireBrowse() const;
    int requireField(std::string_view name) const;
    std::string quotedColumns() const;
    std::string filterSql(int firstParameter) const;
    int bindFilter(Statement& stmt, int firstParameter) const;
    bool loadFrom(Statement& stmt);
    bool loadRowid(std::int64_t rowid, bool mustMatchFilter);
    [[noreturn]] void failRowGone(const char* doing);
    struct Search {
        std::vector<int> columns;
        Statement* statement = nullptr;
    };
    Search& search(std::string_view keyFields);
    Search& keySearch(std::size_t valueCount, bool nearest);
    Statement& searchStatement(const std::vector<int>& columns, bool nearest);
    bool findFirst(Search& search, std::span<const Value> values);
    void forgetStatements();
    void postEdit();
    bool changesPrimaryKey() const;
    Statement& updateStatement(bool returnsRowid);
    void buildSnapshot();
    bool snapshotStale() const;
    int positionOfCurrent(bool& exact);
    void checkBrowseMode();
    bool settleForward(int position);
    bool settleBackward(int position);
    std::vector<Value> currentKey() const;
    void setNoRow();

    Database& db_;
    std::string name_;
    std::vector<std::string> indexFields_;
    std::vector<int> indexColumns_;
    std::vector<std::string> columns_;
    std::vector<bool> primaryKey_; // the columns of the table's primary key
    std::string selectList_;       // "rowid, <every column>"
    std::string from_;             // the quoted table name
    std::string orderBy_;          // the key index's columns, then rowid
    std::string keyList_;          // ", <each key column>"
    // Prepared statements of this table's searches and row reads, valid while the database
    // stays open; forgotten when the table reopens or its filter changes. Searches stay in
    // place as more are added.
    std::deque<std::pair<std::string, Search>> searches_;
    // Searches on the leading key fields, by 2 x the number of fields + 1 for the nearest row.
    std::deque<Search> keySearches_;
    // The UPDATE of each set of changed columns; returning the new rowid when the set holds a
    // primary-key column.
    std::vector<std::pair<std::vector<bool>, Statement*>> updates_;
    Statement* rowRead_ = nullptr;
    Statement* filteredRowRead_ = nullptr;
    std::uint64_t generation_ = 0;
    bool open_ = false;
    State state_ = State::Inactive;
    Filter filter_;

    // Current row.
    bool hasRow_ = false;
    bool eof_ = true;
    bool bof_ = true;
    // The current row's rowid, which the database follows (Database::watchRow).
    FoundRow found_;
    std::vector<Value> row_;
    std::int64_t loadedChanges_ = 0; // the database's change count when row_ was read
    std::vector<bool> changed_;
    std::vector<std::pair<int, Value>> undo_; // values that edit() changed, for cancel()
    std::vector<Value> savedRow_;             // the row before append(), for cancel()
    bool savedHasRow_ = false;

    // Ordered row list of the last first()/last(), and the current row's place in it.
    std::vector<Entry> snapshot_;
    bool snapshotBuilt_ = false;
    std::int64_t snapshotChanges_ = 0;
    int position_ = -1; // index into snapshot_, or -1 when it must be found again
};

} // namespace vesk
