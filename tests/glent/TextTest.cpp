/*
 * Checks the text helpers: case changes, one-based substring and search routines, trimming,
 * repetition and integer formatting. The tests pay particular attention to out-of-range and empty
 * arguments.
 */
#include "text/Text.h"

#include <gtest/gtest.h>

namespace glent {
namespace {

TEST(TextTest, CaseChangesOnlyTheLettersAToZ) {
    EXPECT_EQ(to_lower("Pierre VARDEL, 42!"), "pierre vardel, 42!");
    // A byte outside A to Z, here 0xe9, passes through unchanged.
    EXPECT_EQ(to_upper("north-west \xe9"), "NORTH-WEST \xe9");
    EXPECT_EQ(capitalise_first("box of matches"), "Box of matches");
    EXPECT_EQ(capitalise_first("1 key"), "1 key");
    EXPECT_EQ(capitalise_first(""), "");
}

TEST(TextTest, LeftAndRightGiveTheWholeTextOutsideTheirRange) {
    // A count of 0 or below gives the whole text rather than nothing, and so does a count past the
    // end.
    EXPECT_EQ(left_text("abc", 0), "abc");
    EXPECT_EQ(left_text("abc", -1), "abc");
    EXPECT_EQ(left_text("abc", 2), "ab");
    EXPECT_EQ(left_text("abc", 3), "abc");
    EXPECT_EQ(right_text("abc", 2), "bc");
    EXPECT_EQ(right_text("abc", 0), "abc");
    EXPECT_EQ(right_text("abc", 5), "abc");
}

TEST(TextTest, MidCountsFromOneAndStaysInsideTheText) {
    EXPECT_EQ(mid_text("north", 1, 1), "n");
    // Start 0 acts like start 1. A length running past the end is cut at the end of the text.
    EXPECT_EQ(mid_text("north", 0, 2), "no");
    EXPECT_EQ(mid_text("north", 4, 10), "th");
    // A start beyond the text gives an empty result.
    EXPECT_EQ(mid_text("north", 9, 1), "");
}

TEST(TextTest, PositionOfIsOneBasedAndZeroWhenAbsent) {
    EXPECT_EQ(position_of("bag, key", ","), 4);
    EXPECT_EQ(position_of("bag, key", "key"), 6);
    EXPECT_EQ(position_of("bag", ","), 0);
    EXPECT_EQ(position_of("", ","), 0);
    // An empty search text finds nothing and gives 0, not 1.
    EXPECT_EQ(position_of("bag", ""), 0);
}

TEST(TextTest, SmallRoutines) {
    EXPECT_EQ(trim_leading_blanks("   or the "), "or the ");
    EXPECT_EQ(trim_leading_blanks("    "), "");
    EXPECT_EQ(repeat_text(3, "ab"), "ababab");
    EXPECT_EQ(repeat_text(0, "ab"), "");
    // A negative count gives an empty text, the same as 0.
    EXPECT_EQ(repeat_text(-2, "ab"), "");
    EXPECT_EQ(int_to_string(-15), "-15");
    EXPECT_EQ(int_to_string(7), "7");
    EXPECT_EQ(length_of("Vardel"), 6);
}

} // namespace
} // namespace glent
