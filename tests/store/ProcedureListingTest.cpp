// The test routine that turns an indented procedure listing into rows of table p.
#include "ProcedureListing.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace vesk::fixture {
namespace {

// Blank lines and lines starting with # make no rows, so the eighteen listing lines give rows with
// seq 0 to 17.
TEST(ProcedureListing, GivesSequenceLevelKindAndParent) {
    const std::vector<ProcedureRow> rows = ParseProcedureListing(R"(
# a comment line
[Condition]
  IF
    check 5 or: 1 0 1 0 5
    AND
    [...] and
  THEN
    action 7: 10 1 null
[Class Loop]
  FOR EACH
    class: 9 5
  DO
    [Location Loop]
      FOR EACH
        class: 9 5
      IN ROOM
        room: 4
      DO
step 77: 1 2 3 4 5 6
)");
    // Each two spaces of indentation is one level, and parent is the seq of the nearest row above
    // at one level less. For example, "check", indented four spaces, is at level 2 with parent 1
    // (IF); rows at column 0 have parent -1.
    const struct {
        int level, type, oper, func, parent;
    } expected[] = {
        {0, 1, 0, 0, -1},   {1, 6, 0, 0, 0},    {2, 3, 2, 5, 1},    {2, 9, 1, 0, 1},
        {2, 4, 1, 0, 1},    {1, 7, 0, 0, 0},    {2, 5, 0, 7, 5},    {0, 99, 0, 0, -1},
        {1, 100, 0, 0, 7},  {2, 101, 0, 0, 8},  {1, 102, 0, 0, 7},  {2, 98, 0, 0, 10},
        {3, 103, 0, 0, 11}, {4, 104, 0, 0, 12}, {3, 105, 0, 0, 11}, {4, 106, 0, 0, 14},
        {3, 107, 0, 0, 11}, {0, 77, 0, 0, -1},
    };
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].seq, static_cast<int>(i));
        EXPECT_EQ(rows[i].level, expected[i].level) << i;
        EXPECT_EQ(rows[i].type, expected[i].type) << i;
        EXPECT_EQ(rows[i].oper, expected[i].oper) << i;
        EXPECT_EQ(rows[i].func, expected[i].func) << i;
        EXPECT_EQ(rows[i].parent, expected[i].parent) << i;
    }
    using Params = std::array<std::optional<int>, 6>;
    // A check is given only five numbers, so the sixth parameter comes out as 0.
    EXPECT_EQ(rows[2].params, (Params{1, 0, 1, 0, 5, 0}));
    // The word null gives an empty optional, not 0, while the parameters that are not given still
    // come out as 0.
    EXPECT_EQ(rows[6].params, (Params{10, 1, std::nullopt, 0, 0, 0}));
    // The last line starts at column 0, so it is a level-0 row with no parent, and its type 77 is
    // taken from the line itself.
    EXPECT_EQ(rows[17].params, (Params{1, 2, 3, 4, 5, 6}));
}

TEST(ProcedureListing, RefusesWhatItCannotRead) {
    const struct {
        const char* what;
        const char* listing;
    } cases[] = {
        {"unknown word", "[Condition]\n  WHEN\n"},
        {"odd indentation", "[Condition]\n   IF\n"},
        {"a check without its operator", "check 5: 1\n"},
        {"a bad number", "action 1: 9x\n"},
        {"seven parameters", "action 1: 1 2 3 4 5 6 7\n"},
        {"DO outside a loop", "[Loop]\n  DO\n"},
    };
    // Each of these listings must throw invalid_argument; the streamed text names the failing
    // case.
    for (const auto& c : cases)
        EXPECT_THROW(ParseProcedureListing(c.listing), std::invalid_argument) << c.what;
}

} // namespace
} // namespace vesk::fixture
