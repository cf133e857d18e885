// Colours written as text: names, hexadecimal and decimal numbers, system colours.
#include "game/ColourText.h"

#include <gtest/gtest.h>

namespace vesk {
namespace {

// Each case pairs text with the TColor it must read as. Names match in any letter case, and system
// colours carry 0xFF in their top byte. A negative decimal is taken as the same 32 bits, so
// -16777211 gives 4294967296 - 16777211 = 0xFF000005.
TEST(ColourTextTest, ReadsNamesNumbersAndSystemColours) {
    struct Case {
        const char* what;
        const char* text;
        TColor colour;
    } cases[] = {
        {"a name", "clGreen", 0x008000},
        {"a name in another case", "CLmoneyGREEN", 0xC0DCC0},
        {"the last plain name", "clMedGray", 0xA4A0A0},
        {"a system colour by name", "clBtnFace", 0xFF00000F},
        {"another system colour", "clWindow", 0xFF000005},
        {"dollar hexadecimal", "$00A00000", 0xA00000},
        {"dollar hexadecimal in lower case", "$8af4ed", 0x8AF4ED},
        {"0x hexadecimal", "0x16FA22", 0x16FA22},
        {"a system colour in hexadecimal", "$FF000012", 0xFF000012},
        {"decimal", "16711680", 0xFF0000},
        {"a negative decimal is a system colour", "-16777211", 0xFF000005},
        {"blanks around it", "  clRed ", 0x0000FF},
    };
    for (const Case& c : cases) {
        // ColourFromText gives an empty optional for text that is no colour, so the result is
        // checked before its value is compared.
        std::optional<TColor> read = ColourFromText(c.text);
        // ASSERT ends the test at the first case that does not read, before *read would be taken
        // from an empty optional.
        ASSERT_TRUE(read.has_value()) << c.what;
        EXPECT_EQ(*read, c.colour) << c.what;
    }
}

// Every case here must read as no colour. A name needs its cl prefix, and hexadecimal needs $ or
// 0x and at most eight digits. Decimal must fit in 32 bits, and nothing may follow the number.
TEST(ColourTextTest, RefusesWhatIsNoColour) {
    struct Case {
        const char* what;
        const char* text;
    } cases[] = {
        {"empty", ""},
        {"an unknown name", "clNothing"},
        {"a name without its prefix", "Green"},
        {"nine hexadecimal digits", "$123456789"},
        {"a dollar alone", "$"},
        {"hexadecimal without its prefix", "FF00FF"},
        {"decimal beyond 32 bits", "99999999999"},
        {"trailing text", "12 px"},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(ColourFromText(c.text).has_value()) << c.what;
}

// ColourToText writes the name where the colour has one, system colours included. Otherwise it
// writes a dollar and eight upper-case hexadecimal digits, so 0x16FA22 becomes $0016FA22 and
// 0xFF000019 becomes $FF000019.
TEST(ColourTextTest, WritesTheNameWhereThereIsOneElseDollarAndEightDigits) {
    struct Case {
        const char* what;
        TColor colour;
        const char* text;
    } cases[] = {
        {"green", 0x008000, "clGreen"},
        {"blue in the class library's byte order", 0xFF0000, "clBlue"},
        {"yellow", 0x00FFFF, "clYellow"},
        {"white", 0xFFFFFF, "clWhite"},
        {"cream", 0xF0FBFF, "clCream"},
        {"a system colour", 0xFF00000F, "clBtnFace"},
        {"the highest system colour", 0xFF00001E, "clMenuBar"},
        {"an unnamed colour", 0x16FA22, "$0016FA22"},
        {"the preferences' own blue", 0xA00000, "$00A00000"},
        {"an unnamed system colour", 0xFF000019, "$FF000019"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ColourToText(c.colour), c.text) << c.what;
}

// Whichever form ColourToText picks, name or dollar hexadecimal, ColourFromText must give the same
// value back. This covers named, unnamed and system colours, and also 0x12345678, whose top byte
// is neither 0 nor 0xFF.
TEST(ColourTextTest, EveryWrittenColourReadsBackTheSame) {
    for (TColor colour : {0x000000u, 0x000080u, 0xA4A0A0u, 0x8AF4EDu, 0xFF000000u, 0xFF000018u,
                          0xFF00001Au, 0x12345678u})
        EXPECT_EQ(ColourFromText(ColourToText(colour)), colour) << ColourToText(colour);
}

// IntegerFromText takes decimal with an optional sign, $ or 0x hexadecimal, and blanks around
// them. Hexadecimal is taken as 32 bits, so $FFFFFFFF gives -1, while decimal beyond 32 bits,
// fractions and words give no value.
TEST(ColourTextTest, IntegersInTheirThreeForms) {
    struct Case {
        const char* what;
        const char* text;
        std::optional<int> value;
    } cases[] = {
        {"decimal", "12", 12},
        {"signed", "-7", -7},
        {"with a plus", "+30", 30},
        {"blanks", " 24 ", 24},
        {"dollar hexadecimal", "$1F", 31},
        {"0x hexadecimal", "0x10", 16},
        {"all bits set", "$FFFFFFFF", -1},
        {"empty", "", std::nullopt},
        {"a word", "twelve", std::nullopt},
        {"a fraction", "12.5", std::nullopt},
        {"beyond 32 bits", "4294967296", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IntegerFromText(c.text), c.value) << c.what;
}

// ClassicSystemColour maps a system colour's index to a fixed RGB value and gives black for an
// index it does not know, such as 99.
TEST(ColourTextTest, ClassicSystemColoursOfTheWindowAndButtons) {
    EXPECT_EQ(ClassicSystemColour(5), 0xFFFFFFu);  // window
    EXPECT_EQ(ClassicSystemColour(8), 0x000000u);  // window text
    EXPECT_EQ(ClassicSystemColour(15), 0xC8D0D4u); // button face
    EXPECT_EQ(ClassicSystemColour(99), 0x000000u); // unknown
    // 0xFF000005, with 0xFF in its top byte, counts as a system colour; white, 0x00FFFFFF, does
    // not.
    EXPECT_TRUE(IsSystemColour(0xFF000005));
    EXPECT_FALSE(IsSystemColour(0x00FFFFFF));
}

} // namespace
} // namespace vesk
