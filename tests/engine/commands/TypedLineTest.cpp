// A typed line as the engine takes it in: control characters and bidirectional embeddings,
// overrides and isolates are dropped, tabs and line breaks become blanks, everything else stays
// as typed.
#include "commands/TypedLine.h"

#include <gtest/gtest.h>
#include <string>

namespace vesk {
namespace {

// Each case pairs a typed line with what CleanTypedLine must make of it. A CR LF pair counts as
// one break and gives one blank, but LF then CR counts as two breaks and gives two blanks.
TEST(TypedLineTest, ControlAndDirectionCharactersAreDroppedTabsAndLineBreaksBecomeBlanks) {
    const struct {
        const char* what;
        // The explicit length 12 keeps the NUL byte in the C0 case: 4 bytes come from the first
        // literal and 8 from the second, and building the string from a bare pointer would stop at
        // the NUL. Adjacent literals are split wherever a hex escape would otherwise swallow a
        // following hex-digit letter, as with \x01 before c and \x7F before b.
        std::string typed;
        // The last case shows that blanks are not trimmed: its tab, C0 control and override leave
        // a single blank rather than an empty line.
        std::string clean;
    } cases[] = {
        {"plain words", "take the lamp", "take the lamp"},
        {"a tab", "take\tlamp\t", "take lamp "},
        {"C0 controls",
         std::string("a\0b\x01"
                     "c\x1B[31md\x1F",
                     12),
         "abc[31md"},
        {"a CR LF pair is one break", "take\r\nlamp\n", "take lamp "},
        {"CR", "look\rinventory", "look inventory"},
        {"LF", "look\ninventory", "look inventory"},
        {"VT", "look\vinventory", "look inventory"},
        {"FF", "look\finventory", "look inventory"},
        {"LF CR is two breaks", "look\n\rinventory", "look  inventory"},
        {"NEL, U+0085", "look\xC2\x85inventory", "look inventory"},
        {"the line separator, U+2028", "look\xE2\x80\xA8inventory", "look inventory"},
        {"the paragraph separator, U+2029", "look\xE2\x80\xA9inventory", "look inventory"},
        {"DEL",
         "a\x7F"
         "b",
         "ab"},
        {"C1 controls, U+0080 to U+009F",
         "a\xC2\x80"
         "b\xC2\x84"
         "c\xC2\x9F",
         "abc"},
        {"the no-break space after them",
         "a\xC2\xA0"
         "b",
         "a\xC2\xA0"
         "b"},
        {"embeddings and overrides, U+202A to U+202E",
         "\xE2\x80\xAA"
         "a\xE2\x80\xAB"
         "b\xE2\x80\xAC"
         "c\xE2\x80\xAD"
         "d\xE2\x80\xAE"
         "e",
         "abcde"},
        {"the characters around the separators and embeddings",
         "\xE2\x80\xA7"
         "a\xE2\x80\xAF",
         "\xE2\x80\xA7"
         "a\xE2\x80\xAF"},
        {"isolates, U+2066 to U+2069",
         "\xE2\x81\xA6"
         "a\xE2\x81\xA7"
         "b\xE2\x81\xA8"
         "c\xE2\x81\xA9",
         "abc"},
        {"the characters around the isolates",
         "\xE2\x81\xA5"
         "a\xE2\x81\xAA",
         "\xE2\x81\xA5"
         "a\xE2\x81\xAA"},
        {"letters of any script", "Zo\xC3\xAB \xD0\xB4\xD0\xBE\xD0\xBC \xF0\x9F\x8C\x8A",
         "Zo\xC3\xAB \xD0\xB4\xD0\xBE\xD0\xBC \xF0\x9F\x8C\x8A"},
        {"bytes that are no UTF-8",
         "a\xC2"
         "b\xE2\x80",
         "a\xC2"
         "b\xE2\x80"},
        {"nothing left", "\t\x01\xE2\x80\xAE", " "},
    };
    // Each case's name is streamed into its failure message, so a failing entry names itself and
    // the remaining cases still run.
    for (const auto& c : cases)
        EXPECT_EQ(CleanTypedLine(c.typed), c.clean) << c.what;
}

} // namespace
} // namespace vesk
