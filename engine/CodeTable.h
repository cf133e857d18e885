#pragma once

#include <array>
#include <cstddef>

namespace vesk {

// One entry of a code table: a code, written by its name, and what the code maps to.
template <typename T> struct CodeEntry {
    int code;
    T value;
};

// A table indexed by code, built at compile time from entries that name their codes, so each
// entry lands at its own code's position whatever the order of the list. The build stops when a
// code lies outside the table or is named twice. Positions no entry names hold T{} (nullptr for
// a function).
template <typename T, std::size_t Size, std::size_t N>
consteval std::array<T, Size> MakeCodeTable(const CodeEntry<T> (&entries)[N]) {
    static_assert(Size > 0, "a code table holds at least one code");
    std::array<T, Size> table{};
    std::array<bool, Size> named{};
    for (const CodeEntry<T>& entry : entries) {
        if (entry.code < 0 || static_cast<std::size_t>(entry.code) >= Size)
            throw "a code outside the table";
        const auto position = static_cast<std::size_t>(entry.code);
        if (named[position])
            throw "a code named twice";
        named[position] = true;
        table[position] = entry.value;
    }
    return table;
}

// The entry of a code in a code table; T{} for a code outside it.
template <typename T, std::size_t Size>
constexpr T CodeTableEntry(const std::array<T, Size>& table, int code) {
    if (code < 0 || static_cast<std::size_t>(code) >= Size)
        return T{};
    return table[static_cast<std::size_t>(code)];
}

} // namespace vesk
