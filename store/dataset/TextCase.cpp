/*
 * Maps case and compares texts in UTF-8 while handling only ASCII bytes and two-byte sequences.
 * mapCase walks the bytes: ASCII bytes go through the ASCII mapper, and a valid two-byte sequence
 * is decoded, mapped by the Latin-1 mapper and encoded again. Every other byte is copied
 * unchanged, so longer sequences and invalid bytes pass through as they are. The comparison,
 * counting and trimming helpers work on the bytes directly.
 */
#include "dataset/TextCase.h"

#include <cstdint>

namespace vesk {

namespace {

// Decodes one two-byte UTF-8 sequence starting at text[i]; returns 0 when there is none.
char32_t twoByteCodePoint(std::string_view text, std::size_t i) {
    if (i + 1 >= text.size())
        return 0;
    auto b0 = static_cast<std::uint8_t>(text[i]);
    auto b1 = static_cast<std::uint8_t>(text[i + 1]);
    // The lead byte must be 110xxxxx and the next byte 10xxxxxx. For example, "é" (C3 A9) decodes
    // to (0x03 << 6) | 0x29 = 0xE9.
    if ((b0 & 0xE0) != 0xC0 || (b1 & 0xC0) != 0x80)
        return 0;
    return static_cast<char32_t>(((b0 & 0x1F) << 6) | (b1 & 0x3F));
}

void appendCodePoint(std::string& out, char32_t cp) {
    // This two-byte encoding holds only for code points below 0x800, which covers every result of
    // latinUpper and latinLower; 0xC9 is written as C3 89.
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
}

template <typename Map> std::string mapCase(std::string_view text, char (*ascii)(char), Map latin) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (static_cast<std::uint8_t>(c) < 0x80) {
            out.push_back(ascii(c));
            continue;
        }
        char32_t cp = twoByteCodePoint(text, i);
        if (cp == 0) {
            out.push_back(c);
            continue;
        }
        appendCodePoint(out, latin(cp));
        // Skips the continuation byte that was just consumed.
        ++i;
    }
    return out;
}

char asciiUpper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}
char asciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}

char32_t latinUpper(char32_t cp) {
    // à through þ, except ÷ (0xF7), move down by 0x20; ÿ maps to Ÿ (0x178), which also encodes in
    // two bytes. ß (0xDF) is outside the range and stays as it is.
    if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7)
        return cp - 0x20;
    if (cp == 0xFF)
        return 0x178;
    return cp;
}

char32_t latinLower(char32_t cp) {
    if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7)
        return cp + 0x20;
    if (cp == 0x178)
        return 0xFF;
    return cp;
}

} // namespace

std::string toUpperText(std::string_view text) {
    return mapCase(text, asciiUpper, latinUpper);
}
std::string toLowerText(std::string_view text) {
    return mapCase(text, asciiLower, latinLower);
}

bool sameTextIgnoringLatin1Case(std::string_view a, std::string_view b) {
    // Equal bytes short-cut the two upper-case copies.
    return a == b || toUpperText(a) == toUpperText(b);
}

bool sameTextIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (asciiUpper(a[i]) != asciiUpper(b[i]))
            return false;
    return true;
}

// Counts every byte that is not a 10xxxxxx continuation byte, so "é" counts as one character.
std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (char c : text)
        if ((static_cast<std::uint8_t>(c) & 0xC0) != 0x80)
            ++count;
    return count;
}

std::string trimText(std::string_view text) {
    // The unsigned cast keeps bytes of 0x80 and above from counting as blanks.
    auto isTrimmed = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && isTrimmed(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isTrimmed(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

} // namespace vesk
