#include "gamedb/ItemNameIndex.h"

#include "dataset/Database.h"
#include "dataset/TextCase.h"

#include <algorithm>
#include <set>
#include <utility>

namespace vesk {

namespace {

constexpr const char* ItemNamesTable = "kw";
constexpr const char* RowColumns = "SELECT rowid, ItemName, ItemNameLength, ItemNumber, ItemType "
                                   "FROM kw";

bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The places where instr() tries to find a word in a text: its first byte and every byte that
// begins a character (no continuation byte of UTF-8).
bool triedPlace(std::string_view text, std::size_t place) {
    return place == 0 || !isContinuationByte(text[place]);
}

// Whether instr() finds the word in the text.
bool holds(std::string_view text, std::string_view word) {
    if (word.empty())
        return true;
    for (std::size_t place = 0; place + word.size() <= text.size(); ++place)
        if (triedPlace(text, place) && text.compare(place, word.size(), word) == 0)
            return true;
    return false;
}

// The pieces of a text's words (runs of bytes other than blanks) from each tried place to the
// end of the word, each once. A word without blanks lies inside one word of any text that holds
// it, so it is found at a tried place exactly when one of these pieces begins with it.
std::set<std::string_view> wordPieces(std::string_view text) {
    std::set<std::string_view> pieces;
    std::size_t end = 0;
    for (std::size_t place = 0; place < text.size(); ++place) {
        if (text[place] == ' ')
            continue;
        if (end <= place)
            end = std::min(text.find(' ', place), text.size());
        if (triedPlace(text, place))
            pieces.insert(text.substr(place, end - place));
    }
    return pieces;
}

} // namespace

ItemNameIndex::ItemNameIndex(Database& db) : db_(db) {}

std::vector<IndexedItemName> ItemNameIndex::NamesHolding(std::string_view upperWord,
                                                         long long letters) {
    catchUp();
    std::vector<std::int64_t> candidates;
    if (upperWord.empty() || upperWord.find(' ') != std::string_view::npos) {
        for (const auto& [rowid, row] : rows_)
            if (holds(row.Item.UpperName, upperWord))
                candidates.push_back(rowid);
    } else {
        for (auto piece = pieces_.lower_bound(upperWord);
             piece != pieces_.end() && piece->first.starts_with(upperWord); ++piece)
            candidates.insert(candidates.end(), piece->second.begin(), piece->second.end());
    }

    std::vector<std::pair<long long, std::int64_t>> found; // length, rowid
    for (std::int64_t rowid : candidates) {
        const Row& row = rows_.at(rowid);
        if (row.Length && *row.Length >= letters)
            found.emplace_back(*row.Length, rowid);
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    std::vector<IndexedItemName> names;
    names.reserve(found.size());
    for (const auto& [length, rowid] : found)
        names.push_back(rows_.at(rowid).Item);
    return names;
}

void ItemNameIndex::catchUp() {
    TableChanges changes = db_.takeChanges(ItemNamesTable);
    if (changes.Everything || !complete_) {
        readAll();
        return;
    }
    complete_ = false;
    std::sort(changes.Rows.begin(), changes.Rows.end());
    changes.Rows.erase(std::unique(changes.Rows.begin(), changes.Rows.end()), changes.Rows.end());
    for (std::int64_t rowid : changes.Rows)
        readRow(rowid);
    // Rows can go unlisted: the old rowid of an update that renumbers a row, a DELETE of the
    // whole table. Every row listed has been read again, so the index holds every row of the
    // table and, when the counts differ, rows that are gone.
    if (static_cast<std::int64_t>(rows_.size()) != tableRows()) {
        readAll();
        return;
    }
    complete_ = true;
}

ItemNameIndex::Row ItemNameIndex::rowRead(const Statement& read) {
    const Value length = read.column(2);
    return {{read.column(1).asString(),
             {},
             ItemRef(static_cast<int>(read.columnInt64(3)), static_cast<int>(read.columnInt64(4)))},
            length.isNull() ? std::nullopt : std::optional<long long>(length.asInt64())};
}

void ItemNameIndex::readAll() {
    complete_ = false;
    rows_.clear();
    pieces_.clear();
    Statement& read = db_.statement(RowColumns);
    try {
        while (read.step())
            add(read.columnInt64(0), rowRead(read));
    } catch (...) {
        read.reset();
        throw;
    }
    read.reset();
    complete_ = true;
}

void ItemNameIndex::readRow(std::int64_t rowid) {
    remove(rowid);
    Statement& read = db_.statement(std::string(RowColumns) + " WHERE rowid = ?1");
    read.bind(1, Value(static_cast<long long>(rowid)));
    try {
        if (read.step())
            add(rowid, rowRead(read));
    } catch (...) {
        read.reset();
        throw;
    }
    read.reset();
}

void ItemNameIndex::add(std::int64_t rowid, Row row) {
    row.Item.UpperName = toUpperText(row.Item.Name);
    const auto placed = rows_.insert_or_assign(rowid, std::move(row)).first;
    for (std::string_view piece : wordPieces(placed->second.Item.UpperName)) {
        auto entry = pieces_.find(piece);
        if (entry == pieces_.end())
            entry = pieces_.emplace(std::string(piece), std::vector<std::int64_t>{}).first;
        entry->second.push_back(rowid);
    }
}

void ItemNameIndex::remove(std::int64_t rowid) {
    auto row = rows_.find(rowid);
    if (row == rows_.end())
        return;
    for (std::string_view piece : wordPieces(row->second.Item.UpperName)) {
        auto entry = pieces_.find(piece);
        if (entry == pieces_.end())
            continue;
        std::erase(entry->second, rowid);
        if (entry->second.empty())
            pieces_.erase(entry);
    }
    rows_.erase(row);
}

std::int64_t ItemNameIndex::tableRows() {
    Statement& count = db_.statement("SELECT count(*) FROM kw");
    count.step();
    const std::int64_t rows = count.columnInt64(0);
    count.reset();
    return rows;
}

} // namespace vesk
