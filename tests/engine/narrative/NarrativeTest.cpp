// The narrative page: its frame, new lines before the anchor and trimming.
#include "narrative/Narrative.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vesk {
namespace {

using Lines = NarrativeLines;

// The anchor stays just above the closing BODY tag; each new text line is inserted before it, so
// the page always ends with the anchor and the closing tag.
const std::string anchor = "<br><a name = '#END'/>";

TEST(NarrativeTest, TheFirstLineBuildsTheFrame) {
    SharedState state;
    // On an empty list the first line builds the frame: the BODY tag, the text with a trailing BR,
    // the anchor and the closing tag.
    AppendNarrative(state, "Hello.");
    EXPECT_EQ(state.NarrativeList, (Lines{"<BODY>", "Hello.<BR>", anchor, "</BODY>"}));
}

TEST(NarrativeTest, NewLinesGoBeforeTheAnchor) {
    SharedState state;
    AppendNarrative(state, "One.");
    AppendNarrative(state, "Two.");
    EXPECT_EQ(state.NarrativeList, (Lines{"<BODY>", "One.<BR>", "Two.<BR>", anchor, "</BODY>"}));
}

TEST(NarrativeTest, BodyTagFollowsTheBackgroundPicture) {
    SharedState state;
    state.BackgroundImage = 3;
    AppendNarrative(state, "Dark night.");
    // The BODY tag is built from BackgroundImage whenever text is appended, not only when the
    // frame is first made.
    EXPECT_EQ(state.NarrativeList.front(), "<BODY background=\"3\" bgproperties=\"fixed\">");

    // After a change of style an empty text only renews the BODY tag.
    state.BackgroundImage = 0;
    // An empty text rewrites the first line with the current style but adds no text line.
    AppendNarrative(state, "");
    EXPECT_EQ(state.NarrativeList, (Lines{"<BODY>", "Dark night.<BR>", anchor, "</BODY>"}));
}

TEST(NarrativeTest, ClearLeavesOnlyTheFrame) {
    SharedState state;
    AppendNarrative(state, "Old text.");
    state.BackgroundImage = 1;
    // Clearing drops every text line but rebuilds the frame, so its BODY tag follows the
    // background picture set after the old text was added.
    ClearNarrative(state);
    EXPECT_EQ(state.NarrativeList,
              (Lines{"<BODY background=\"1\" bgproperties=\"fixed\">", anchor, "</BODY>"}));
}

TEST(NarrativeTest, TrimmingDropsTheOldestTextLineAndKeepsTheFrame) {
    SharedState state;
    state.MaxNarrativeLines = 30;
    // 27 text lines and the three frame lines fill the limit of 30 exactly.
    for (int i = 1; i <= 27; ++i)
        AppendNarrative(state, "Line " + std::to_string(i));
    ASSERT_EQ(state.NarrativeList.size(), 30u);
    EXPECT_EQ(state.NarrativeList[1], "Line 1<BR>");

    // The 28th text line pushes the page past 30, so the oldest text line at index 1 is removed,
    // never the BODY tag at index 0 or the anchor and closing tag at the end.
    AppendNarrative(state, "Line 28");
    ASSERT_EQ(state.NarrativeList.size(), 30u);
    EXPECT_EQ(state.NarrativeList[0], "<BODY>");
    EXPECT_EQ(state.NarrativeList[1], "Line 2<BR>");
    EXPECT_EQ(state.NarrativeList[27], "Line 28<BR>");
    EXPECT_EQ(state.NarrativeList[28], anchor);
    EXPECT_EQ(state.NarrativeList[29], "</BODY>");
}

// A preference below 30 is raised to 30 and one above 10000 is cut to 10000; values between the
// two are kept as given.
TEST(NarrativeTest, TheLineLimitIsBroughtIntoItsRange) {
    struct Case {
        int preferred;
        int limit;
    } cases[] = {{0, 30},  {-5, 30},   {3, 30},        {29, 30},
                 {30, 30}, {500, 500}, {10000, 10000}, {10001, 10000}};
    for (const Case& c : cases)
        EXPECT_EQ(NarrativeLineLimit(c.preferred), c.limit) << c.preferred;
}

TEST(NarrativeTest, APreferenceTooSmallNeverTrimsTheFrame) {
    for (int preferred : {0, 1, 3}) {
        SharedState state;
        state.MaxNarrativeLines = preferred;
        for (int i = 1; i <= 40; ++i)
            AppendNarrative(state, "Line " + std::to_string(i));
        ASSERT_EQ(state.NarrativeList.size(), 30u) << preferred;
        EXPECT_EQ(state.NarrativeList.front(), "<BODY>");
        EXPECT_EQ(state.NarrativeList[1], "Line 14<BR>");
        EXPECT_EQ(state.NarrativeList[28], anchor);
        EXPECT_EQ(state.NarrativeList.back(), "</BODY>");
    }
}

} // namespace
} // namespace vesk

namespace vesk {
namespace {

// When KeepNarrativeLog is set, every text line is recorded with its BR as it is added; trimming,
// the empty append and ClearNarrative remove nothing from the log, and the frame lines do not
// appear in it, while with the flag off the log stays empty.
TEST(NarrativeTest, TheLogOfAddedLinesOutlivesTrimmingAndClearing) {
    for (const bool keep : {true, false}) {
        SharedState state;
        state.KeepNarrativeLog = keep;
        state.MaxNarrativeLines = 30; // the page keeps 27 text lines besides its frame
        std::vector<std::string> added;
        for (int line = 1; line <= 40; ++line) {
            AppendNarrative(state, "Line " + std::to_string(line));
            added.push_back("Line " + std::to_string(line) + "<BR>");
        }
        AppendNarrative(state, ""); // renews the frame only
        ClearNarrative(state);
        AppendNarrative(state, "After.");
        added.push_back("After.<BR>");
        EXPECT_EQ(state.NarrativeLog, keep ? added : std::vector<std::string>{}) << keep;
    }
}

} // namespace
} // namespace vesk
