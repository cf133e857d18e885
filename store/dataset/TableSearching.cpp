// Finding rows by the values of named columns or of the key index; each search's statement is
// prepared once and kept while the table stays open with the same filter.
#include "dataset/DatabaseError.h"
#include "dataset/QuotedIdentifier.h"
#include "dataset/Table.h"

namespace vesk {

namespace {

// Splits a ';'-separated list and strips spaces from both ends of each piece, dropping empty
// pieces: " a; b ;;c" gives a, b, c, and an empty list gives no names.
std::vector<std::string> splitFields(std::string_view list) {
    std::vector<std::string> names;
    std::size_t start = 0;
    // The "<=" lets the piece after the last ';' be read; setting start to end + 1 past the end
    // stops the loop.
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

Statement& Table::searchStatement(const std::vector<int>& columns, bool nearest) {
    // The filter's conditions take the parameters from ?1 on, so the key values are numbered after
    // them.
    std::string sql = "SELECT " + selectList_ + " FROM " + from_ + " WHERE 1" + filterSql(1);
    int parameter = 1 + static_cast<int>(filter_.conditions().size());
    // An empty row value, "() >= ()", is no valid SQL: a nearest search without values finds
    // the first row.
    if (nearest && !columns.empty()) {
        // A nearest search compares the key columns as one row value, so (a, b) >= (?3, ?4) orders
        // by a first and by b only when a ties; ORDER BY with LIMIT 1 then picks the first such
        // row in orderBy_ order.
        std::string left, right;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            left +=
                (i ? ", " : "") + quoteIdentifier(columns_[static_cast<std::size_t>(columns[i])]);
            right += (i ? ", ?" : "?") + std::to_string(parameter++);
        }
        sql += " AND (" + left + ") >= (" + right + ")";
    } else if (!nearest) {
        for (std::size_t i = 0; i < columns.size(); ++i)
            sql += " AND " + quoteIdentifier(columns_[static_cast<std::size_t>(columns[i])]) +
                   " IS ?" + std::to_string(parameter++);
    }
    sql += " ORDER BY " + orderBy_ + " LIMIT 1";
    return db_.statement(sql);
}

// Searches are cached by the exact keyFields string, so "a;b" and "a; b" build separate entries.
// Each name is resolved through requireField before anything is stored.
Table::Search& Table::search(std::string_view keyFields) {
    for (auto& [fields, found] : searches_)
        if (fields == keyFields)
            return found;
    Search created;
    for (const std::string& name : splitFields(keyFields))
        created.columns.push_back(requireField(name));
    if (created.columns.empty())
        throw DatabaseError("Locate in table '" + name_ + "' needs key fields");
    created.statement = &searchStatement(created.columns, false);
    searches_.emplace_back(std::string(keyFields), std::move(created));
    return searches_.back().second;
}

Table::Search& Table::keySearch(std::size_t valueCount, bool nearest) {
    if (valueCount > indexColumns_.size())
        throw DatabaseError("Too many key values for table '" + name_ + "'");
    // Each key search has its own slot: the value count times two, plus one for a nearest search.
    // Two values searched nearest use slot 5. A slot counts as built once its statement is set.
    const std::size_t kind = 2 * valueCount + (nearest ? 1 : 0);
    if (kind < keySearches_.size() && keySearches_[kind].statement)
        return keySearches_[kind];
    if (kind >= keySearches_.size())
        keySearches_.resize(kind + 1);
    Search& created = keySearches_[kind];
    // A key search always uses a prefix of the key index's columns, as many as the values given.
    created.columns.assign(indexColumns_.begin(),
                           indexColumns_.begin() + static_cast<long>(valueCount));
    created.statement = &searchStatement(created.columns, nearest);
    return created;
}

// Binds the filter values first; bindFilter returns the next free parameter number, and the search
// values follow it in column order. position_ is cleared before the row is loaded, and a miss
// leaves the table with no current row.
bool Table::findFirst(Search& found, std::span<const Value> values) {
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

bool Table::locate(std::string_view keyFields, std::span<const Value> keyValues) {
    requireActive();
    return findFirst(search(keyFields), keyValues);
}

bool Table::findKey(std::span<const Value> keyValues) {
    requireActive();
    return findFirst(keySearch(keyValues.size(), false), keyValues);
}

bool Table::findNearest(std::span<const Value> keyValues) {
    requireActive();
    return findFirst(keySearch(keyValues.size(), true), keyValues);
}

} // namespace vesk
