#pragma once

#include "dataset/Filter.h"
#include "dataset/Table.h"

#include <string>
#include <utility>

namespace vesk {

// Walks the rows of a table in key order, every row or those a filter lets through, whatever
// filter the engine left on the table; that filter is put back afterwards (the table is then
// on its first row). Read the rows whole before calling anything that may use the table.
class TableRows {
public:
    explicit TableRows(Table& table, Filter filter = {}) : table_(table), saved_(table.filter()) {
        if (!saved_.empty() || !filter.empty())
            table_.setFilter(std::move(filter));
        table_.first();
    }
    ~TableRows() {
        if (!saved_.empty() || !table_.filter().empty())
            table_.setFilter(std::move(saved_));
    }
    TableRows(const TableRows&) = delete;
    TableRows& operator=(const TableRows&) = delete;

    bool done() const { return table_.eof(); }
    void next() { table_.next(); }
    int integer(const char* column) const { return table_.field(column).asInt(); }
    std::string text(const char* column) const { return table_.field(column).asString(); }

private:
    Table& table_;
    Filter saved_;
};

} // namespace vesk
