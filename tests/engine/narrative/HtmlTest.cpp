// The small HTML routines: BODY tag, pictures, escaping and colours.
#include "narrative/Html.h"

#include "narrative/Messages.h"

#include <gtest/gtest.h>

namespace vesk {
namespace {

// BodyTag treats zero and negative picture numbers alike as no background picture; only a positive
// number, 7 here, adds the background attribute together with the fixed bgproperties setting.
TEST(HtmlTest, BodyTagWithAndWithoutABackgroundPicture) {
    EXPECT_EQ(BodyTag(0), "<BODY>");
    EXPECT_EQ(BodyTag(-2), "<BODY>");
    EXPECT_EQ(BodyTag(7), "<BODY background=\"7\" bgproperties=\"fixed\">");
}

TEST(HtmlTest, ImageHtmlCentresThePicture) {
    EXPECT_EQ(ImageHtml(12), "<p ALIGN=CENTER><img src = 12></p>");
}

TEST(HtmlTest, EscapeShowsTheTextAsTyped) {
    EXPECT_EQ(HtmlEscape("put <b> & \"x\" > y"), "put &lt;b&gt; &amp; &quot;x&quot; &gt; y");
    // The second case shows that an apostrophe and a non-ASCII letter pass through unchanged; only
    // the angle brackets, ampersand and double quote of the first case are replaced.
    EXPECT_EQ(HtmlEscape("take Zoë's lamp"), "take Zoë's lamp");
}

TEST(HtmlTest, ColorToHtmlWritesRedGreenBlueInUpperCase) {
    // The resolver fails the test if it is ever called, so every case here proves that a colour
    // without a high marker byte is written out directly.
    const SystemColourResolver unused = [](int) -> TColor {
        ADD_FAILURE() << "a plain colour needs no resolving";
        return 0;
    };
    struct Case {
        TColor colour;
        const char* html;
    } cases[] = {
        {0x00000080, "#800000"}, // red 0x80
        {0x00FF8000, "#0080FF"}, // green 0x80, blue 0xFF
        {0x00ABCDEF, "#EFCDAB"}, {0x00000000, "#000000"}, {0x00FFFFFF, "#FFFFFF"},
    };
    // TColor keeps red in its lowest byte, so the bytes come out reversed: 0x00ABCDEF is written
    // as #EFCDAB, red EF, green CD, blue AB.
    for (const Case& c : cases)
        EXPECT_EQ(ColorToHtml(c.colour, unused), c.html) << c.colour;
}

TEST(HtmlTest, ColorToHtmlResolvesASystemColourFirst) {
    int asked = -1;
    const SystemColourResolver resolve = [&](int index) -> TColor {
        asked = index;
        return 0x00112233;
    };
    // A high byte of 0xFF marks a system colour whose index sits in the low bits, 5 here; the
    // resolver's 0x00112233 is then reversed like a plain colour into #332211.
    EXPECT_EQ(ColorToHtml(0xFF000005, resolve), "#332211");
    EXPECT_EQ(asked, 5);
}

// Only one leading BR pair is removed: four leading breaks keep two, while a single break, a pair
// at the end and empty text all stay as they are.
TEST(HtmlTest, WithoutLeadingParagraphRemovesOneBreakPair) {
    EXPECT_EQ(WithoutLeadingParagraph("<BR><BR>Cobwebs."), "Cobwebs.");
    EXPECT_EQ(WithoutLeadingParagraph("<BR><BR><BR><BR>x"), "<BR><BR>x");
    EXPECT_EQ(WithoutLeadingParagraph("<BR>x"), "<BR>x");
    EXPECT_EQ(WithoutLeadingParagraph("x<BR><BR>"), "x<BR><BR>");
    EXPECT_EQ(WithoutLeadingParagraph(""), "");
}

} // namespace
} // namespace vesk
