/*
 * Converts colours to and from text and reads whole numbers from text. ColourFromText first
 * compares the trimmed text, passed through toLowerText, with each name of namedColours passed
 * through it, and only then falls back to IntegerFromText, so a name wins over a number.
 * ColourToText works the other way: the first table entry with the same value gives the name;
 * otherwise the value is written as "$" and hexadecimal digits. IntegerFromText and hexBits share
 * the trimming helper, and ClassicSystemColour only indexes a fixed table.
 */
#include "game/ColourText.h"

#include "dataset/TextCase.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string>

namespace vesk {

namespace {

// One entry of namedColours; the same array serves the name-to-colour search in ColourFromText and
// the colour-to-name search in ColourToText.
struct NamedColour {
    TColor Colour;
    const char* Name;
};

// System colour `index` as stored is SystemColourBase plus the index: system(5) is
// SystemColourBase + 5, which ColourToText writes as "clWindow".
constexpr TColor system(int index) {
    return SystemColourBase + static_cast<TColor>(index);
}

// The colour names of the class library, each colour with one name.
constexpr std::array<NamedColour, 50> namedColours{{
    {0x000000, "clBlack"},
    {0x000080, "clMaroon"},
    {0x008000, "clGreen"},
    {0x008080, "clOlive"},
    {0x800000, "clNavy"},
    {0x800080, "clPurple"},
    {0x808000, "clTeal"},
    {0x808080, "clGray"},
    {0xC0C0C0, "clSilver"},
    {0x0000FF, "clRed"},
    {0x00FF00, "clLime"},
    {0x00FFFF, "clYellow"},
    {0xFF0000, "clBlue"},
    {0xFF00FF, "clFuchsia"},
    {0xFFFF00, "clAqua"},
    {0xFFFFFF, "clWhite"},
    {0xC0DCC0, "clMoneyGreen"},
    {0xF0CAA6, "clSkyBlue"},
    {0xF0FBFF, "clCream"},
    {0xA4A0A0, "clMedGray"},
    {system(0), "clScrollBar"},
    {system(1), "clBackground"},
    {system(2), "clActiveCaption"},
    {system(3), "clInactiveCaption"},
    {system(4), "clMenu"},
    {system(5), "clWindow"},
    {system(6), "clWindowFrame"},
    {system(7), "clMenuText"},
    {system(8), "clWindowText"},
    {system(9), "clCaptionText"},
    {system(10), "clActiveBorder"},
    {system(11), "clInactiveBorder"},
    {system(12), "clAppWorkSpace"},
    {system(13), "clHighlight"},
    {system(14), "clHighlightText"},
    {system(15), "clBtnFace"},
    {system(16), "clBtnShadow"},
    {system(17), "clGrayText"},
    {system(18), "clBtnText"},
    {system(19), "clInactiveCaptionText"},
    {system(20), "clBtnHighlight"},
    {system(21), "cl3DDkShadow"},
    {system(22), "cl3DLight"},
    {system(23), "clInfoText"},
    {system(24), "clInfoBk"},
    {system(26), "clHotLight"},
    {system(27), "clGradientActiveCaption"},
    {system(28), "clGradientInactiveCaption"},
    {system(29), "clMenuHighlight"},
    {system(30), "clMenuBar"},
}};

// The classic desktop's system colours 0 to 30 (0x00BBGGRR); 25 is not used.
constexpr std::array<TColor, 31> classicSystemColours{
    0xC8D0D4, 0xA56E3A, 0x6A240A, 0x808080, 0xC8D0D4, 0xFFFFFF, 0x000000, 0x000000,
    0x000000, 0xFFFFFF, 0xC8D0D4, 0xC8D0D4, 0x808080, 0x6A240A, 0xFFFFFF, 0xC8D0D4,
    0x808080, 0x808080, 0x000000, 0xC8D0D4, 0xFFFFFF, 0x404040, 0xC8D0D4, 0x000000,
    0xE1FFFF, 0x000000, 0x800000, 0xF0CAA6, 0xC0C0C0, 0xC56A31, 0xC8D0D4,
};

// Only space and tab count as blanks, so a newline or carriage return at either end makes the text
// neither a number nor a name.
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Reads one to eight hexadecimal digits and nothing else. The whole view must be consumed, so
// "FFx" fails, and std::from_chars takes no sign or prefix, so "-1" fails too. Nine digits are
// refused before parsing, even "000000001".
std::optional<std::uint32_t> hexBits(std::string_view digits) {
    if (digits.empty() || digits.size() > 8)
        return std::nullopt;
    std::uint32_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

} // namespace

std::optional<int> IntegerFromText(std::string_view text) {
    text = trimmed(text);
    std::optional<std::uint32_t> bits;
    // Hexadecimal is read as raw bits and turned into an int only at the end: "$FFFFFFFF" gives
    // -1, and "$80000000" gives the lowest int.
    if (text.starts_with('$'))
        bits = hexBits(text.substr(1));
    else if (text.starts_with("0x") || text.starts_with("0X"))
        bits = hexBits(text.substr(2));
    else {
        // std::from_chars accepts a leading minus but not a plus, so a plus is dropped here. A
        // decimal outside the int range fails with an error and gives none.
        std::string_view digits = text.starts_with('+') ? text.substr(1) : text;
        int value = 0;
        auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), value, 10);
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
            return std::nullopt;
        return value;
    }
    if (!bits)
        return std::nullopt;
    return static_cast<int>(*bits);
}

std::optional<TColor> ColourFromText(std::string_view text) {
    const std::string wanted = toLowerText(trimmed(text));
    for (const NamedColour& named : namedColours)
        if (toLowerText(named.Name) == wanted)
            return named.Colour;
    if (std::optional<int> number = IntegerFromText(text))
        return static_cast<TColor>(*number);
    return std::nullopt;
}

std::string ColourToText(TColor colour) {
    for (const NamedColour& named : namedColours)
        if (named.Colour == colour)
            return named.Name;
    char text[10];
    std::snprintf(text, sizeof text, "$%.8X", static_cast<unsigned>(colour));
    return text;
}

TColor ClassicSystemColour(int index) {
    if (index < 0 || index >= static_cast<int>(classicSystemColours.size()))
        return 0;
    return classicSystemColours[static_cast<std::size_t>(index)];
}

} // namespace vesk
