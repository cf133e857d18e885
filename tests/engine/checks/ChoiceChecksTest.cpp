// The checks about conversation choices.
#include "CheckTest.h"

namespace vesk {
namespace {

using ChoiceChecksTest = CheckTest;

// Parameters: conversation P0, layer P2, choice P4; check 26 asks with P5 1 whether the choice
// is active, else whether it is not; check 27 compares its frequency with P5 - 1. Choices 1 to
// 3 of layer 1 are active, choice 4 is not; each was taken once. Choice 2 of layer 2 has an
// empty VCActive.
TEST_F(ChoiceChecksTest, ActiveAndFrequency) {
    const CheckCase cases[] = {
        {"choice 1 is active", 26, "1 0 1 0 1 1", true},
        {"choice 1 is not inactive", 26, "1 0 1 0 1 2", false},
        {"choice 4 is not active", 26, "1 0 1 0 4 1", false},
        {"choice 4 is inactive", 26, "1 0 1 0 4 2", true},
        {"an empty VCActive, active", 26, "1 0 2 0 2 1", false},
        {"an empty VCActive, inactive", 26, "1 0 2 0 2 2", false},
        {"a missing choice", 26, "1 0 3 0 1 2", false},
        {"taken once: frequency 2", 27, "1 0 1 0 2 2", true},
        {"taken once, not frequency 1", 27, "1 0 1 0 2 1", false},
        {"an inactive choice has its frequency too", 27, "1 0 1 0 4 2", true},
        {"an empty VCActive", 27, "1 0 2 0 2 1", false},
        {"a missing choice", 27, "2 0 1 0 1 1", false},
    };
    expectOutcomes(cases);
}

} // namespace
} // namespace vesk
