/*
 * Orders names with a comparison that folds only A to Z, so the order does not depend on the
 * locale; std::stable_sort keeps entries with equal names in their earlier order.
 */
#include "names/NameOrder.h"

#include <algorithm>

namespace vesk {

namespace {

unsigned char folded(char c) {
    auto byte = static_cast<unsigned char>(c);
    // Bytes are compared unsigned, so bytes of 0x80 and above sort after every ASCII character.
    return (byte >= 'A' && byte <= 'Z') ? static_cast<unsigned char>(byte - 'A' + 'a') : byte;
}

} // namespace

bool LessAsciiNoCase(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return folded(x) < folded(y); });
}

void SortByName(NameList& names) {
    std::stable_sort(names.begin(), names.end(),
                     [](const NameListEntry& a, const NameListEntry& b) {
                         return LessAsciiNoCase(a.Name, b.Name);
                     });
}

} // namespace vesk
