#pragma once

#include "dataset/Table.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace vesk {

// What a positioning lookup gives back: Null when no row matched, otherwise the value of the
// one field asked for, or an array of the values of the fields asked for.
class LookupResult {
public:
    LookupResult() = default; // Null: no row matched
    static LookupResult single(Value value);
    static LookupResult array(std::vector<Value> values);

    bool isNull() const { return !found_; }
    explicit operator bool() const { return found_; }
    bool isArray() const { return found_ && array_; }
    // The number of values: 0 for Null, 1 for a single field.
    std::size_t size() const { return values_.size(); }
    // The single field's value (for an array its first element); Null when nothing matched.
    const Value& value() const;
    // Element i; Null when nothing matched or i is out of range.
    const Value& operator[](std::size_t i) const;

private:
    bool found_ = false;
    bool array_ = false;
    std::vector<Value> values_;
};

// A table that can also be searched with a positioning lookup.
class TABSTable2 : public Table {
public:
    using Table::Table;

    // Finds the first row, in index order, whose key fields (';'-separated) equal the key
    // values exactly, and returns the result field's value; for a ';'-separated list of result
    // fields an array of their values in that order (an empty name after a final ';' adds
    // nothing). The table stays on the found row, so that the caller can edit it at once. A
    // miss gives Null, never an error; a field that does not exist is an error.
    LookupResult LocateLookup(std::string_view keyFields, const std::vector<Value>& keyValues,
                              std::string_view resultFields);
};

} // namespace vesk
