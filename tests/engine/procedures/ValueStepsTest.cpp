// The GV comparison check and the GV arithmetic and Show Msg actions, through their dispatch.
#include "ProcedureTest.h"
#include "actions/ExecuteAction.h"
#include "checks/EvaluateCheck.h"

#include <array>
#include <cstdint>

namespace vesk {
namespace {

using ValueStepsTest = ProcedureTest;

// Builds a step from a type, a code and six parameters. Below, type 3 goes to EvaluateCheck and
// type 5 to ExecuteAction; code 5 is the GV comparison, 7 the GV arithmetic and 1 Show Msg.
TEvalObj stepOf(int type, int code, std::array<std::int32_t, 6> params) {
    TEvalObj step;
    step.GType = static_cast<TStepType>(type);
    step.GFunc = code;
    step.GParam = params;
    return step;
}

// GV 12 holds 10, GV 13 -7; the rope (6, 1) has appearance 6, the key (2, 1) state -7.
TEST_F(ValueStepsTest, GlobalValueComparison) {
    state.ProcContext = {6, 1, 0, 0, 0, 0, 0};
    // The parameters are the GV, operator, value form, -, operand and kind. Item 1 with kind 5
    // reads the context subject, set here to the rope.
    const struct {
        const char* what;
        std::array<std::int32_t, 6> params;
        bool result;
    } cases[] = {
        {"equal to a constant", {12, 0, 1, 0, 10, 0}, true},
        {"not equal", {12, 1, 1, 0, 10, 0}, false},
        {"greater than", {12, 2, 1, 0, 9, 0}, true},
        {"less than", {12, 3, 1, 0, 9, 0}, false},
        {"greater than or equal", {12, 4, 1, 0, 10, 0}, true},
        {"less than or equal", {13, 5, 1, 0, -8, 0}, false},
        {"operator 6", {12, 6, 1, 0, 10, 0}, false},
        {"another GV", {13, 0, 2, 0, 13, 0}, true},
        {"appearance of an item", {12, 3, 3, 0, 6, 1}, false},
        {"appearance of the context subject", {12, 2, 3, 0, 1, 5}, true},
        {"state of an item", {13, 0, 4, 0, 2, 1}, true},
        {"an item number below 1", {12, 4, 4, 0, 0, 1}, false},
        {"an unknown value form reads 0", {13, 3, 7, 0, 99, 0}, true},
        {"a missing GV reads 0", {99, 0, 1, 0, 0, 0}, true},
    };
    // Worked: the rope's appearance is 6, so 10 > 6 holds for the context subject. An unknown form
    // reads 0, so -7 < 0 holds. Item 0 makes the check False outright, though 10 >= 0 would hold.
    for (const auto& c : cases)
        EXPECT_EQ(EvaluateCheck(ctx, stepOf(3, 5, c.params)), c.result) << c.what;
}

TEST_F(ValueStepsTest, CodesWithoutEvaluationOrActionDoNothing) {
    for (int code : {-1, 0, 14, 28, 62, 1000})
        EXPECT_FALSE(EvaluateCheck(ctx, stepOf(3, code, {12, 0, 1, 0, 10, 0}))) << code;
    for (int code : {-1, 0, 40, 45, 62, 1000})
        EXPECT_EQ(ExecuteAction(ctx, stepOf(5, code, {10, 0, 1, 0, 5, 0})), FlowDone) << code;
    EXPECT_EQ(gv(10), 0);
}

TEST_F(ValueStepsTest, GlobalValueArithmetic) {
    setGv(11, 4);
    state.ProcContext = {2, 1, 0, 0, 0, 0, 0};
    // Worked: -7 / 2 gives -3, cut toward zero. 10 * 4000 = 40000 passes 32767, and 4 * 1073741824
    // = 2^32 passes 32 bits, so both leave the GV unchanged. "Another GV" adds GV 12's 10 to GV
    // 10's 0.
    const struct {
        const char* what;
        std::array<std::int32_t, 6> params; // GV, operation, selector, -, operand, kind
        int variable;
        int result;
    } cases[] = {
        {"set to a constant", {10, 0, 1, 0, 5, 0}, 10, 5},
        {"add", {12, 1, 1, 0, 3, 0}, 12, 13},
        {"subtract", {12, 2, 1, 0, 3, 0}, 12, 7},
        {"multiply", {12, 3, 1, 0, 3, 0}, 12, 30},
        {"divide", {12, 4, 1, 0, 4, 0}, 12, 2},
        {"divide a negative value", {13, 4, 1, 0, 2, 0}, 13, -3},
        {"divide by 0 leaves the value", {12, 4, 1, 0, 0, 0}, 12, 10},
        {"a result above 32767 is dropped", {12, 3, 1, 0, 4000, 0}, 12, 10},
        {"a product past 32 bits is dropped, not wrapped", {11, 3, 1, 0, 1073741824, 0}, 11, 4},
        {"an unknown operation leaves the value", {12, 9, 1, 0, 3, 0}, 12, 10},
        {"random from 1 to 1", {10, 0, 2, 0, 1, 0}, 10, 1},
        {"random from 1 to 0 gives 0", {12, 0, 2, 0, 0, 0}, 12, 0},
        {"another GV", {10, 1, 3, 0, 12, 0}, 10, 10},
        {"appearance of an item", {10, 0, 4, 0, 6, 1}, 10, 6},
        {"state of the context subject", {10, 0, 5, 0, 1, 5}, 10, -7},
        {"appearance of an item of kind 0 does nothing", {12, 0, 4, 0, 6, 0}, 12, 10},
        {"an unknown selector reads 0", {12, 0, 8, 0, 6, 0}, 12, 0},
    };
    for (const auto& c : cases) {
        // GVs 10, 12 and 13 are reset so every case starts from 0, 10 and -7, whatever the
        // previous case wrote.
        setGv(10, 0);
        setGv(12, 10);
        setGv(13, -7);
        EXPECT_EQ(ExecuteAction(ctx, stepOf(5, 7, c.params)), FlowDone) << c.what;
        EXPECT_EQ(gv(c.variable), c.result) << c.what;
    }
}

TEST_F(ValueStepsTest, ShowMessageFollowsTheSwitchValue) {
    // Message 950 picks its word by the value: 2 gives two, and GV 10's 3 gives three. The rope's
    // appearance 6 gives six, and the key's state -7 counts as 0, giving the bare word.
    setGv(10, 3);
    const struct {
        const char* what;
        std::array<std::int32_t, 6> params;
        const char* text;
    } cases[] = {
        {"constant", {950, 0, 1, 0, 2, 0}, "item two"},
        {"GV", {950, 0, 2, 0, 10, 0}, "item three"},
        {"appearance", {950, 0, 3, 0, 6, 1}, "item six"},
        {"state outside 0..9 counts as 0", {950, 0, 4, 0, 2, 1}, "item"},
        {"other", {950, 0, 7, 0, 2, 0}, "item"},
    };
    for (const auto& c : cases) {
        // With no message pending, each Show Msg begins the deferred message anew, so it holds
        // this case's text alone.
        state.MessagePending = false;
        EXPECT_EQ(ExecuteAction(ctx, stepOf(5, 1, c.params)), FlowDone) << c.what;
        EXPECT_EQ(state.DeferredMessage, c.text) << c.what;
    }
}

} // namespace
} // namespace vesk
