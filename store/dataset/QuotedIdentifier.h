#pragma once

#include <string>

namespace vesk {

// A table or column name as an SQL identifier: in double quotes, each double quote doubled.
inline std::string quoteIdentifier(const std::string& identifier) {
    std::string out = "\"";
    for (char c : identifier) {
        out += c;
        if (c == '"')
            out += '"';
    }
    out += '"';
    return out;
}

} // namespace vesk
