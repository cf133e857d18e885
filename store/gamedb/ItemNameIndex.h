#pragma once

#include "gamedb/ItemKind.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vesk {

class Database;
class Statement;

// One row of the item-name table kw as the word search reads it.
struct IndexedItemName {
    std::string Name;      // as kw holds it
    std::string UpperName; // upper-cased as the database's upper() does it (toUpperText)
    ItemRef Item;          // ItemNumber and ItemType
    bool operator==(const IndexedItemName&) const = default;
};

// The names of kw held in memory with an index of the pieces of their words, so that the names
// that hold a typed word are found without reading the whole table. It follows the table's
// changes through the database (Database::takeChanges): rows that changed are read again
// before the next search, the whole table after a rollback or a new connection. Its answers
// are always those of the search
//   SELECT ItemName, ItemNumber, ItemType FROM kw
//   WHERE ItemNameLength >= :letters AND instr(upper(ItemName), :word) > 0
//   ORDER BY ItemNameLength, rowid
// on the table as it stands.
class ItemNameIndex {
public:
    // The index of the table kw of this database; nothing is read before the first search.
    explicit ItemNameIndex(Database& db);
    ItemNameIndex(const ItemNameIndex&) = delete;
    ItemNameIndex& operator=(const ItemNameIndex&) = delete;

    // The names whose ItemNameLength is at least `letters` and whose upper-cased text holds
    // `upperWord` (as instr() finds it: from the first byte or from the start of a character),
    // by ItemNameLength, then in the order they were stored. Throws DatabaseError when kw
    // cannot be read; the index is read whole again at the next search then.
    std::vector<IndexedItemName> NamesHolding(std::string_view upperWord, long long letters);

private:
    struct Row {
        IndexedItemName Item;
        std::optional<long long> Length; // ItemNameLength; a Null length matches no search
    };

    // The row of kw that the statement stands on (rowid, ItemName, ItemNameLength, ItemNumber,
    // ItemType).
    static Row rowRead(const Statement& read);
    void catchUp();
    void readAll();
    // Reads one row again (rowid), or forgets it when the table no longer has it.
    void readRow(std::int64_t rowid);
    void add(std::int64_t rowid, Row row);
    void remove(std::int64_t rowid);
    std::int64_t tableRows();

    Database& db_;
    bool complete_ = false; // false: read the whole table before the next search
    std::unordered_map<std::int64_t, Row> rows_;
    // Every piece of a word of a name from a place where instr() tries a match to the end of
    // the word, with the rows whose upper-cased name holds it.
    std::map<std::string, std::vector<std::int64_t>, std::less<>> pieces_;
};

} // namespace vesk
