// Texts the testing views build from game data without touching the message builder's state.
#include "names/QuietText.h"

#include "TestingViewsTest.h"

namespace vesk {
namespace {

using QuietTextTest = TestingViewsTest;

// Each message is built for both line-break forms. A paragraph inside gives two spaces on one
// line, or a blank line. A leading paragraph is dropped. A line break gives a space or a newline.
TEST_F(QuietTextTest, MessagesOnOneLineOrSeveral) {
    struct Case {
        const char* what;
        int message;
        int switchValue;
        LineBreakForm form;
        const char* text;
    };
    // Message 100 with switch value 1 follows a chain into a second message, joined by two spaces.
    // Messages 0 and -5 give empty text.
    const Case cases[] = {
        {"paragraph inside, one line", 110, 0, LineBreakForm::Blank,
         "Before.  A new paragraph.  Then more"},
        {"paragraph inside, lines", 110, 0, LineBreakForm::NewLine,
         "Before.\n\nA new paragraph.  Then more"},
        {"leading paragraph dropped", 62, 0, LineBreakForm::Blank, "Cobwebs brush your face."},
        {"leading paragraph dropped, lines", 62, 0, LineBreakForm::NewLine,
         "Cobwebs brush your face."},
        {"line break, one line", 114, 0, LineBreakForm::Blank, "Line one line two"},
        {"line break, lines", 114, 0, LineBreakForm::NewLine, "Line one\nline two"},
        {"chain by switch value", 100, 1, LineBreakForm::Blank,
         "The gate stands open.  A path leads on."},
        {"message 0", 0, 0, LineBreakForm::Blank, ""},
        {"negative message", -5, 0, LineBreakForm::Blank, ""},
    };
    for (const Case& c : cases) {
        // Marker values are set before each case and checked after, so any write to the builder's
        // fields fails the case.
        state.MessageText = "pending";
        state.MessageLength = 7;
        state.MessageTruncate = 9;
        EXPECT_EQ(QuietMessageText(ctx, c.message, c.switchValue, c.form), c.text) << c.what;
        EXPECT_EQ(state.MessageText, "pending") << c.what;
        EXPECT_EQ(state.MessageLength, 7) << c.what;
        EXPECT_EQ(state.MessageTruncate, 9) << c.what;
    }
    // Nothing is built below message 1, so testing mode shows no "unable to read" warning.
    EXPECT_TRUE(windows.calls.empty());
}

// Item names are built with the same markers guarding the builder's fields.
TEST_F(QuietTextTest, ItemNamesLeaveTheBuilderAsItWas) {
    struct Case {
        const char* what;
        int number;
        int kind;
        const char* name;
    };
    // An object without a list message falls back to "[Object 5]", and person 1 to "<Yourself>".
    // Room 3's chained description is joined by two spaces.
    const Case cases[] = {
        {"object", 1, 1, "brass lamp"},
        {"switch by appearance", 4, 1, "apple (bitten)"},
        {"object without a list message", 5, 1, "[Object 5]"},
        {"person without a list message", 1, 3, "<Yourself>"},
        {"room with a chained description", 3, 4,
         "You stand in a small walled garden.  Roses climb the old walls."},
    };
    for (const Case& c : cases) {
        state.MessageText = "pending";
        state.MessageLength = 7;
        state.MessageTruncate = 9;
        EXPECT_EQ(QuietItemName(ctx, {c.number, c.kind}, LineBreakForm::Blank), c.name) << c.what;
        EXPECT_EQ(state.MessageText, "pending") << c.what;
        EXPECT_EQ(state.MessageLength, 7) << c.what;
        EXPECT_EQ(state.MessageTruncate, 9) << c.what;
    }
}

// Counts characters, not bytes. "Zoë!" cut to 3 keeps the two-byte ë whole (4 bytes). "a€b" cut to
// 2 keeps the three-byte € whole.
TEST(FirstCharactersTest, CutsAfterWholeCharacters) {
    struct Case {
        const char* what;
        const char* text;
        std::size_t count;
        const char* cut;
    };
    const Case cases[] = {
        {"empty", "", 30, ""},
        {"shorter", "abc", 30, "abc"},
        {"exact", "abc", 3, "abc"},
        {"longer", "abcd", 2, "ab"},
        {"none", "abc", 0, ""},
        {"two-byte letter last", "Zoë!", 3, "Zoë"},
        {"two-byte letter after the cut", "Zoë", 2, "Zo"},
        {"three-byte character", "a€b", 2, "a€"},
    };
    // Also covers an empty text, a count of 0 and counts equal to or past the length.
    for (const Case& c : cases)
        EXPECT_EQ(FirstCharacters(c.text, c.count), c.cut) << c.what;
}

} // namespace
} // namespace vesk
