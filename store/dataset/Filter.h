#pragma once

#include "dataset/Value.h"

#include <string>
#include <vector>

namespace vesk {

// A typed filter on a table: conditions "column op value" that all must hold. Column names
// come from the program; values are always bound, never written into SQL text.
class Filter {
public:
    enum class Op { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

    struct Condition {
        std::string column;
        Op op;
        Value value;
    };

    Filter() = default;
    // "column = value"
    static Filter equals(std::string column, Value value) {
        return Filter().and_(std::move(column), Op::Equal, std::move(value));
    }
    Filter& and_(std::string column, Op op, Value value) {
        conditions_.push_back({std::move(column), op, std::move(value)});
        return *this;
    }
    Filter& andEquals(std::string column, Value value) {
        return and_(std::move(column), Op::Equal, std::move(value));
    }

    bool empty() const { return conditions_.empty(); }
    const std::vector<Condition>& conditions() const { return conditions_; }

private:
    std::vector<Condition> conditions_;
};

} // namespace vesk
