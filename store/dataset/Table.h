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

// The values a search looks for, as the caller holds them (a braced list or a vector), without
// a copy.
class KeyValues {
public:
    KeyValues(std::initializer_list<Value> values) : values_(values.begin(), values.size()) {}
    KeyValues(const std::vector<Value>& values) : values_(values) {}
    std::size_t size() const { return values_.size(); }
    const Value* begin() const { return values_.data(); }
    const Value* end() const { return values_.data() + values_.size(); }

private:
    std::span<const Value> values_;
};

// A table of the database reached as a dataset: a cursor over its rows in the order of its key
// index, optionally narrowed by a filter. Rows are found by key, read and edited in place,
// appended and deleted. Every value goes to the database bound, never as SQL text.
//
// Iterating with first()/next() visits the rows that matched when first() ran, in index order,
// skipping rows deleted or edited out of the filter meanwhile; editing the current row never
// makes the iteration skip or repeat a row.
//
// A search whose rows are only ever asked for some of their columns (or none: found to be
// edited, or only to learn that they are there) reads those columns alone and the rest when
// first asked for; the database has them read before anything changes it, so a found row
// always reads as it was found, with the changes posted through this table.
class Table {
public:
    enum class State { Inactive, Browse, Edit, Insert };

    Table(Database& db, std::string tableName, std::vector<std::string> indexFields);
    ~Table();
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    const std::string& tableName() const { return name_; }
    const std::vector<std::string>& indexFields() const { return indexFields_; }

    // Opens the table: reads its columns. Throws DatabaseError when the table does not exist.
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
    // row afterwards, so a following edit() fails instead of changing another row.
    bool locate(std::string_view keyFields, KeyValues keyValues);
    // Like locate() on the leading fields of the key index.
    bool findKey(KeyValues keyValues);
    // Goes to the first row whose key (leading fields) is equal to or after the values; false
    // when every row lies before them.
    bool findNearest(KeyValues keyValues);

    void setFilter(Filter filter);
    void clearFilter() { setFilter(Filter()); }
    const Filter& filter() const { return filter_; }

    // The current row's values; Null when there is no current row.
    const Value& field(std::string_view name) const;
    const Value& field(int position) const;
    const std::vector<Value>& row() const;

    // Editing: edit() or append(), setField(), then post() (or cancel()).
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
    Statement& rowReadStatement(bool mustMatchFilter);
    bool loadRowid(std::int64_t rowid, bool mustMatchFilter);
    bool loadInPart(Statement& stmt, const std::vector<bool>& columns);
    static void readDeferredRow(const void* table);
    void completeRow() const;
    void dropDeferredRow();
    void learnFromFoundRow();
    struct Search {
        std::vector<int> columns;
        bool nearest = false;
        Statement* statement = nullptr;
        // What the search learnt of the rows it found: how many (up to two), the columns asked
        // of them, and whether a row read in part had to be read whole after all. From its
        // third row on, a search whose rows were only ever asked for some columns reads those
        // alone, until one such row has to be read whole.
        int rowsFound = 0;
        std::vector<bool> askedColumns;
        bool everyColumnAsked = false;
        bool partReadMissed = false;
        // The search selecting the rowid and the asked columns; prepared again when more are.
        Statement* partStatement = nullptr;
    };
    Search& search(std::string_view keyFields);
    Search& keySearch(std::size_t valueCount, bool nearest);
    Statement& searchStatement(const Search& search, const std::vector<bool>* columnsRead);
    Statement& partSearchStatement(Search& search);
    bool readsInPart(const Search& search) const;
    bool findFirst(Search& search, KeyValues values);
    void forgetStatements();
    Statement& updateStatement();
    void runOwnUpdate(Statement& stmt);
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
    std::string selectList_; // "rowid, <every column>"
    std::string from_;       // the quoted table name
    std::string orderBy_;    // the key index's columns, then rowid
    std::string keyList_;    // ", <each key column>"
    // Prepared statements of this table's searches and row reads, valid while the database
    // stays open; forgotten when the table reopens or its filter changes. Searches stay in
    // place as more are added (foundBy_).
    std::deque<std::pair<std::string, Search>> searches_;
    // Searches on the leading key fields, by 2 x the number of fields + 1 for the nearest row.
    std::deque<Search> keySearches_;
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
    std::int64_t rowid_ = 0;
    mutable std::vector<Value> row_;
    std::int64_t loadedChanges_ = 0; // the database's change count when row_ was read
    // Columns of row_ not read yet while the row waits to be read (rowDeferred_).
    mutable std::vector<char> unread_;
    mutable bool rowDeferred_ = false;
    // The search that found the current row, the columns asked of that row, and whether it
    // was read in part and then had to be read whole.
    Search* foundBy_ = nullptr;
    mutable std::vector<bool> asked_;
    mutable bool anyAsked_ = false;
    mutable bool foundRowCompleted_ = false;
    std::vector<bool> changed_;
    // Values that edit() changed, for cancel(); `unread` when the column was not read yet.
    struct Undo {
        int position;
        Value value;
        bool unread;
    };
    mutable std::vector<Undo> undo_;
    std::vector<Value> savedRow_; // the row before append(), for cancel()
    bool savedHasRow_ = false;

    // Ordered row list of the last first()/last(), and the current row's place in it.
    std::vector<Entry> snapshot_;
    bool snapshotBuilt_ = false;
    std::int64_t snapshotChanges_ = 0;
    int position_ = -1; // index into snapshot_, or -1 when it must be found again
};

} // namespace vesk
