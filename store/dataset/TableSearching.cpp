// Finding rows by the values of named columns or of the key index; each search's statement is
// prepared once and kept while the table stays open with the same filter.
#include "dataset/DatabaseError.h"
#include "dataset/QuotedIdentifier.h"
#include "dataset/Table.h"

#include <algorithm>

namespace vesk {

namespace {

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

} // namespace

Statement& Table::searchStatement(const Search& found, const std::vector<bool>* columnsRead) {
    std::string selected = selectList_;
    if (columnsRead) {
        selected = "rowid";
        for (std::size_t i = 0; i < columns_.size(); ++i)
            if ((*columnsRead)[i])
                selected += ", " + quoteIdentifier(columns_[i]);
    }
    std::string sql = "SELECT " + selected + " FROM " + from_ + " WHERE 1" + filterSql(1);
    int parameter = 1 + static_cast<int>(filter_.conditions().size());
    const std::vector<int>& columns = found.columns;
    if (found.nearest && !columns.empty()) {
        std::string left, right;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            left +=
                (i ? ", " : "") + quoteIdentifier(columns_[static_cast<std::size_t>(columns[i])]);
            right += (i ? ", ?" : "?") + std::to_string(parameter++);
        }
        sql += " AND (" + left + ") >= (" + right + ")";
    } else if (!found.nearest) {
        for (int column : columns)
            sql += " AND " + quoteIdentifier(columns_[static_cast<std::size_t>(column)]) + " IS ?" +
                   std::to_string(parameter++);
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
    created.statement = &searchStatement(created, nullptr);
    created.askedColumns.assign(columns_.size(), false);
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
    created.nearest = nearest;
    created.statement = &searchStatement(created, nullptr);
    created.askedColumns.assign(columns_.size(), false);
    return created;
}

bool Table::findFirst(Search& found, KeyValues values) {
    checkBrowseMode();
    if (values.size() != found.columns.size())
        throw DatabaseError("Search in table '" + name_ + "' needs one value per key field");
    learnFromFoundRow();
    const bool inPart = readsInPart(found);
    Statement& stmt = inPart ? partSearchStatement(found) : *found.statement;
    int parameter = bindFilter(stmt, 1);
    for (const Value& v : values)
        stmt.bind(parameter++, v);
    position_ = -1;
    if (inPart ? loadInPart(stmt, found.askedColumns) : loadFrom(stmt)) {
        eof_ = false;
        bof_ = false;
        foundBy_ = &found;
        if (anyAsked_)
            std::fill(asked_.begin(), asked_.end(), false);
        anyAsked_ = false;
        foundRowCompleted_ = false;
        return true;
    }
    setNoRow();
    return false;
}

bool Table::readsInPart(const Search& found) const {
    return found.rowsFound >= 2 && !found.partReadMissed && !found.everyColumnAsked;
}

Statement& Table::partSearchStatement(Search& found) {
    if (!found.partStatement)
        found.partStatement = &searchStatement(found, &found.askedColumns);
    return *found.partStatement;
}

// Tells the search that found the current row which columns of it were asked for, and whether
// it had to be read whole after being read in part, before the table moves on.
void Table::learnFromFoundRow() {
    if (!foundBy_)
        return;
    Search& found = *foundBy_;
    foundBy_ = nullptr;
    found.rowsFound = std::min(found.rowsFound + 1, 2);
    if (foundRowCompleted_)
        found.partReadMissed = true;
    if (!anyAsked_)
        return;
    bool more = false;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        if (asked_[i] && !found.askedColumns[i]) {
            found.askedColumns[i] = true;
            more = true;
        }
    }
    if (more) {
        found.partStatement = nullptr;
        found.everyColumnAsked = std::find(found.askedColumns.begin(), found.askedColumns.end(),
                                           false) == found.askedColumns.end();
    }
}

bool Table::locate(std::string_view keyFields, KeyValues keyValues) {
    requireActive();
    return findFirst(search(keyFields), keyValues);
}

bool Table::findKey(KeyValues keyValues) {
    requireActive();
    return findFirst(keySearch(keyValues.size(), false), keyValues);
}

bool Table::findNearest(KeyValues keyValues) {
    requireActive();
    return findFirst(keySearch(keyValues.size(), true), keyValues);
}

} // namespace vesk
