// Moving through a table's rows in the order of its key index: the ordered row list taken by
// first() and last(), and the place of the current row in it.
#include "dataset/Table.h"

#include <algorithm>

namespace vesk {

namespace {

// Orders (key, rowid) pairs as the ordered row list does.
int compareEntry(const std::vector<Value>& key, std::int64_t rowid,
                 const std::vector<Value>& otherKey, std::int64_t otherRowid) {
    // Keys compare value by value over their common length. The rowid breaks ties, as it does as
    // the last column of orderBy_.
    for (std::size_t i = 0; i < key.size() && i < otherKey.size(); ++i) {
        int c = compareValues(key[i], otherKey[i]);
        if (c != 0)
            return c;
    }
    return rowid == otherRowid ? 0 : (rowid < otherRowid ? -1 : 1);
}

} // namespace

void Table::buildSnapshot() {
    // 'WHERE 1' lets filterSql append its ' AND ...' conditions unchanged; with no filter, every
    // row is selected.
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
    // The change count taken now lets snapshotStale() notice any later change that could leave the
    // list out of date.
    snapshotChanges_ = db_.changeCount();
    // The current row's place must be found again in the new list.
    position_ = -1;
}

bool Table::snapshotStale() const {
    return !snapshotBuilt_ || snapshotChanges_ != db_.changeCount();
}

// The place of the current row in the ordered row list: its index when it is in the list,
// otherwise the index of the first entry after it, with exact set to false.
int Table::positionOfCurrent(bool& exact) {
    // A place found earlier is used as long as the list has not been marked for rebuilding since.
    if (position_ >= 0 && snapshotBuilt_) {
        exact = true;
        return position_;
    }
    if (snapshotStale())
        buildSnapshot();
    std::vector<Value> key = currentKey();
    // Binary search for the first entry not before the current key and rowid. For example, with
    // entries (1, r5), (2, r3), (4, r9) and a deleted current row (3, r7), it returns 2 with exact
    // false, so next() starts at 2 and prior() at 1.
    auto it = std::lower_bound(snapshot_.begin(), snapshot_.end(), 0, [&](const Entry& e, int) {
        return compareEntry(e.key, e.rowid, key, found_.rowid) < 0;
    });
    int index = static_cast<int>(it - snapshot_.begin());
    exact = it != snapshot_.end() && it->rowid == found_.rowid;
    if (exact)
        position_ = index;
    return index;
}

bool Table::settleForward(int position) {
    for (int i = std::max(position, 0); i < static_cast<int>(snapshot_.size()); ++i) {
        // Only rows still present and still matching the filter are taken; the others in the list
        // are passed over.
        if (loadRowid(snapshot_[static_cast<std::size_t>(i)].rowid, true)) {
            position_ = i;
            return true;
        }
    }
    return false;
}

bool Table::settleBackward(int position) {
    // Clamped to the last entry. An empty list starts at -1 and finds no row.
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
    // From an exact place the next row is one further on. Otherwise the entry found already lies
    // after the current row.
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
    // Only steps that reach a row count. For example, moveBy(3) with two rows after the current
    // one moves 2 and stops at eof.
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
    // Asks the database under the current filter rather than the ordered row list, so rows added
    // since first() are seen.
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
    // The ordered list is rebuilt on the next move. The row is read again without the filter, so
    // it stays current even when edited out of it, and is dropped when it was deleted.
    snapshotBuilt_ = false;
    position_ = -1;
    if (hasRow_ && (found_.gone || !loadRowid(found_.rowid, false)))
        setNoRow();
}

} // namespace vesk
