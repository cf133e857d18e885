// Editing, appending and deleting rows: the changed columns of the current row are written
// with one UPDATE, an appended row with one INSERT, both with bound values.
#include "dataset/DatabaseError.h"
#include "dataset/QuotedIdentifier.h"
#include "dataset/Table.h"

#include <algorithm>

namespace vesk {

void Table::edit() {
    requireActive();
    if (state_ == State::Edit)
        return;
    if (state_ == State::Insert)
        throw DatabaseError("Table '" + name_ + "' is appending a row");
    if (!hasRow_)
        throw DatabaseError("Cannot edit table '" + name_ + "': there is no current row");
    // The row is read again only when the database changed since it was read; its rowid may
    // hold another row by then only when the row found was deleted.
    if (found_.gone || (loadedChanges_ != db_.changeCount() && !loadRowid(found_.rowid, false)))
        failRowGone("edit");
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
        if (std::find(changed_.begin(), changed_.end(), true) != changed_.end())
            postEdit();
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

// Writes the changed columns of the current row, found by its rowid. A change of a primary-key
// column, which may be the rowid's alias, learns the rowid the row has afterwards.
void Table::postEdit() {
    if (found_.gone)
        failRowGone("post to");
    const bool keyChanged = changesPrimaryKey();
    Statement& stmt = updateStatement(keyChanged);
    int p = 1;
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (changed_[i])
            stmt.bind(p++, row_[i]);
    stmt.bind(p, Value(static_cast<long long>(found_.rowid)));
    bool updated = false;
    if (keyChanged) {
        // The whole UPDATE is done by the step that returns its row.
        updated = stmt.step();
        if (updated)
            found_.rowid = stmt.columnInt64(0);
    } else {
        stmt.run();
        updated = db_.changedRows() != 0;
    }
    stmt.rewind();
    if (!updated)
        failRowGone("post to");
}

bool Table::changesPrimaryKey() const {
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (changed_[i] && primaryKey_[i])
            return true;
    return false;
}

// The UPDATE of the changed columns of the current row; one statement per set of columns,
// returning the row's rowid when `returnsRowid` (which the set decides).
Statement& Table::updateStatement(bool returnsRowid) {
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
    Statement& stmt =
        db_.statement("UPDATE " + from_ + " SET " + assignments + " WHERE rowid = ?" +
                      std::to_string(parameter) + (returnsRowid ? " RETURNING rowid" : ""));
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
    if (found_.gone)
        failRowGone("delete from");
    bool exact = false;
    int position = positionOfCurrent(exact);
    db_.run("DELETE FROM " + from_ + " WHERE rowid = ?1",
            {Value(static_cast<long long>(found_.rowid))});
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

} // namespace vesk
