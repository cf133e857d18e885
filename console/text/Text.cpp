/*
 * Byte-wise text helpers: case changes that touch only ASCII letters, 1-based slicing and search,
 * trimming, repetition and number formatting. Each returns a new string or number and leaves its
 * argument alone.
 */
#include "text/Text.h"

#include <algorithm>

namespace glent {

namespace {

// Any other byte, including each byte of a multi-byte character, passes through unchanged.
char lower_letter(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
char upper_letter(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

std::string to_lower(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), lower_letter);
    return result;
}

std::string to_upper(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), upper_letter);
    return result;
}

std::string left_text(std::string_view text, int n) {
    // An n of 0 or below, or an n at or past the length, keeps the whole text: left_text("torch",
    // 3) gives "tor", and left_text("torch", 9) gives "torch".
    if (n >= 1 && static_cast<std::size_t>(n) < text.size())
        return std::string(text.substr(0, static_cast<std::size_t>(n)));
    return std::string(text);
}

std::string right_text(std::string_view text, int n) {
    if (n >= 1 && static_cast<std::size_t>(n) < text.size())
        return std::string(text.substr(text.size() - static_cast<std::size_t>(n)));
    return std::string(text);
}

std::string mid_text(std::string_view text, int start, int count) {
    // A start of 0 or below becomes position 1, that is index 0; substr then clamps count to what
    // remains, so mid_text("torch", 4, 10) gives "ch".
    const std::size_t from = static_cast<std::size_t>(std::max(start, 1) - 1);
    if (from >= text.size() || count < 1)
        return {};
    return std::string(text.substr(from, static_cast<std::size_t>(count)));
}

int position_of(std::string_view text, std::string_view part) {
    if (text.empty() || part.empty())
        return 0;
    const std::size_t at = text.find(part);
    // find's 0-based index is shifted to 1-based so that 0 can stand for absent: "rc" in "torch"
    // gives 3.
    return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

std::string trim_leading_blanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string repeat_text(int n, std::string_view text) {
    std::string result;
    for (int i = 0; i < n; ++i)
        result += text;
    return result;
}

std::string int_to_string(int n) {
    return std::to_string(n);
}

int length_of(std::string_view text) {
    return static_cast<int>(text.size());
}

std::string capitalise_first(std::string_view text) {
    std::string result(text);
    if (!result.empty())
        result[0] = upper_letter(result[0]);
    return result;
}

} // namespace glent
