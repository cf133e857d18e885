/*
 * Runs a positioned lookup on a table and packages the outcome as a LookupResult. The result tells
 * no match, one value and a list of values apart.
 */
#include "gamedb/ABSTable2.h"

#include <string>

namespace vesk {

namespace {

const Value nullValue;

} // namespace

LookupResult LookupResult::single(Value value) {
    LookupResult result;
    result.found_ = true;
    result.values_.push_back(std::move(value));
    return result;
}

LookupResult LookupResult::array(std::vector<Value> values) {
    LookupResult result;
    result.found_ = true;
    result.array_ = true;
    result.values_ = std::move(values);
    return result;
}

const Value& LookupResult::value() const {
    return (*this)[0];
}

const Value& LookupResult::operator[](std::size_t i) const {
    // An out-of-range index returns a reference to a shared default Value, so callers get Null
    // without checking first.
    return i < values_.size() ? values_[i] : nullValue;
}

LookupResult TABSTable2::LocateLookup(std::string_view keyFields,
                                      const std::vector<Value>& keyValues,
                                      std::string_view resultFields) {
    if (!locate(keyFields, keyValues))
        return {};
    if (resultFields.find(';') == std::string_view::npos)
        return LookupResult::single(field(resultFields));
    std::vector<Value> values;
    std::size_t start = 0;
    // Splits on ';'. For "A;B;" it takes A (0..1), then B (2..3); then start reaches the size and
    // the loop stops, so the final empty name adds nothing.
    while (start < resultFields.size()) {
        std::size_t end = resultFields.find(';', start);
        if (end == std::string_view::npos)
            end = resultFields.size();
        values.push_back(field(resultFields.substr(start, end - start)));
        start = end + 1;
    }
    return LookupResult::array(std::move(values));
}

} // namespace vesk
