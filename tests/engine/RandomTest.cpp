// Drawing random numbers.
#include "Random.h"

#include <gtest/gtest.h>
#include <set>

namespace vesk {
namespace {

// Limits of zero or below return 0, and comparing with an untouched generator of the same seed
// shows that no number was drawn.
TEST(RandomTest, NoChoiceGivesZeroAndDrawsNothing) {
    std::mt19937 generator(1), untouched(1);
    EXPECT_EQ(RandomBelow(generator, 0), 0);
    EXPECT_EQ(RandomBelow(generator, -4), 0);
    EXPECT_EQ(generator, untouched);
}

// Three hundred draws below 3 all stay within 0 to 2 and reach all three values, while a limit of
// 1 can only give 0.
TEST(RandomTest, DrawsEveryValueOfTheRangeAndNothingElse) {
    std::mt19937 generator(3);
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
        int value = RandomBelow(generator, 3);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 3);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(RandomBelow(generator, 1), 0);
}

TEST(RandomTest, TheSameSeedDrawsTheSameNumbers) {
    std::mt19937 a(99), b(99);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(RandomBelow(a, 1000), RandomBelow(b, 1000));
}

} // namespace
} // namespace vesk
