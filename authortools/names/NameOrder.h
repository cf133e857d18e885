#pragma once

#include "StateTypes.h"

#include <string_view>

namespace vesk {

// Orders two names byte by byte with the ASCII letters folded to lower case; every other byte
// (digits, punctuation, the bytes of non-ASCII letters) compares by its value. True when a
// comes before b. The same order on every machine, whatever the locale.
bool LessAsciiNoCase(std::string_view a, std::string_view b);

// Sorts a name list by LessAsciiNoCase; entries with equal names keep their order.
void SortByName(NameList& names);

} // namespace vesk
