// The verdicts that path and conversation procedures leave, each through a procedure's step.
#include "StateActionTest.h"

namespace vesk {
namespace {

using VerdictActionsTest = StateActionTest;

// The look and throw verdicts (28 and 37) leave MoveVerdict unchanged, and the procedure goes on
// to its next step, so run() returns the "a" that step adds.
TEST_F(VerdictActionsTest, LookAndThrowVerdictsChangeNothingAndTheProcedureGoesOn) {
    for (int code : {28, 37}) {
        state.MessagePending = false;
        state.MoveVerdict = MoveAllowSilent;
        replace(501, "action " + std::to_string(code) + ": 1 1\naction 1: 900 0 1\n");
        EXPECT_EQ(run(501), "a") << code;
        EXPECT_EQ(state.MoveVerdict, MoveAllowSilent) << code;
    }
}

// Code 29 sets ChoiceValid only when P0 is 1. Code 35 sets the response: P2 1 takes P3 as a
// constant, and any other form reads GV P3, where GV 12 holds 10 and GV 13 holds -7.
TEST_F(VerdictActionsTest, ChoiceValidAndResponse) {
    const struct {
        const char* what;
        int code;
        const char* params;
        bool valid;
        int response;
    } cases[] = {
        {"valid", 29, "1", true, 0},
        {"invalid", 29, "0", false, 0},
        {"P0 2 is not valid", 29, "2", false, 0},
        {"a constant response", 35, "0 0 1 7", false, 7},
        {"a response from a GV", 35, "0 0 2 12", false, 10},
        {"any form but 1 reads a GV", 35, "0 0 3 13", false, -7},
    };
    for (const auto& c : cases) {
        // Both verdicts are reset in each case, so a value left over from an earlier case cannot
        // pass.
        state.ChoiceValid = false;
        state.ConversationResponse = 0;
        act(c.code, c.params);
        EXPECT_EQ(state.ChoiceValid, c.valid) << c.what;
        EXPECT_EQ(state.ConversationResponse, c.response) << c.what;
    }
}

// Conversation 1, layer 1: choice 1 is active, choice 4 is not.
TEST_F(VerdictActionsTest, SetChoiceActive) {
    const std::string active =
        "SELECT VCActive FROM vc WHERE VNum = 1 AND VLayer = 1 AND VChoice = ?";
    const struct {
        const char* what;
        const char* params;
        int choice;
        const char* result;
    } cases[] = {
        {"an inactive choice made active", "1 0 1 0 4 1", 4, "1"},
        {"an active choice made inactive", "1 0 1 0 1 0", 1, "0"},
        {"P5 2 makes it inactive", "1 0 1 0 1 2", 1, "0"},
    };
    for (const auto& c : cases) {
        // Choices 1 and 4 are returned to their starting states before each case.
        dm.SkeletonDB.run("UPDATE vc SET VCActive = 1 WHERE VChoice = 1");
        dm.SkeletonDB.run("UPDATE vc SET VCActive = 0 WHERE VChoice = 4");
        // P4 is the choice, and P5 1 makes it active, while 0 or 2 make it inactive.
        act(41, c.params);
        EXPECT_EQ(firstRow(active, {c.choice}), c.result) << c.what;
    }

    // Choice 9 has no row, and the count of 5 shows the action added none.
    act(41, "1 0 1 0 9 1");
    EXPECT_EQ(firstRow("SELECT COUNT(*) FROM vc"), "5") << "a missing choice is not added";
}

} // namespace
} // namespace vesk
