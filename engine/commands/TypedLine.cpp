#include "commands/TypedLine.h"

namespace vesk {

namespace {

// How many bytes of `text` from `at` make a line break, which the cleaning turns into a blank:
// LF, VT, FF, CR (a CR LF pair is one break), NEL (U+0085, C2 85) and the line and paragraph
// separators (U+2028 and U+2029, E2 80 A8 and E2 80 A9); 0 for anything else.
std::size_t lineBreakBytes(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t offset) {
        return at + offset < text.size() ? static_cast<unsigned char>(text[at + offset]) : 0u;
    };
    const unsigned char first = byte(0);
    if (first == '\r')
        return byte(1) == '\n' ? 2 : 1;
    if (first >= '\n' && first <= '\f')
        return 1;
    if (first == 0xC2 && byte(1) == 0x85)
        return 2;
    if (first == 0xE2 && byte(1) == 0x80 && (byte(2) == 0xA8 || byte(2) == 0xA9))
        return 3;
    return 0;
}

// How many bytes of `text` from `at` make a character the cleaning drops; 0 for one it keeps.
// In UTF-8, U+0080 to U+009F are C2 80 to C2 9F, U+202A to U+202E are E2 80 AA to E2 80 AE and
// U+2066 to U+2069 are E2 81 A6 to E2 81 A9.
std::size_t droppedBytes(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t offset) {
        return at + offset < text.size() ? static_cast<unsigned char>(text[at + offset]) : 0u;
    };
    const unsigned char first = byte(0);
    if (first < 0x20 || first == 0x7F)
        return 1;
    if (first == 0xC2 && byte(1) >= 0x80 && byte(1) <= 0x9F)
        return 2;
    if (first == 0xE2 && byte(1) == 0x80 && byte(2) >= 0xAA && byte(2) <= 0xAE)
        return 3;
    if (first == 0xE2 && byte(1) == 0x81 && byte(2) >= 0xA6 && byte(2) <= 0xA9)
        return 3;
    return 0;
}

} // namespace

std::string CleanTypedLine(std::string_view line) {
    std::string clean;
    clean.reserve(line.size());
    for (std::size_t at = 0; at < line.size();) {
        if (line[at] == '\t') {
            clean += ' ';
            ++at;
        } else if (const std::size_t lineBreak = lineBreakBytes(line, at); lineBreak > 0) {
            clean += ' ';
            at += lineBreak;
        } else if (const std::size_t dropped = droppedBytes(line, at); dropped > 0) {
            at += dropped;
        } else {
            clean += line[at];
            ++at;
        }
    }
    return clean;
}

} // namespace vesk
