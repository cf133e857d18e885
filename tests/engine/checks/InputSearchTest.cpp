// The search of the typed command for the words of a message.
#include "CheckTest.h"

namespace vesk {
namespace {

using InputSearchTest = CheckTest;

// P0 the message, P1 1 an exact match, otherwise a partial one.
TEST_F(InputSearchTest, FindsTheMessagesWordsInOrder) {
    // Each case pairs the check's parameters with the typed line it searches, because check 60
    // reads the command from the shared state rather than from its parameters.
    const struct {
        const char* what;
        const char* params;
        const char* command;
        bool result;
    } cases[] = {
        {"take lamp, exact", "960 1", "take the old lamp", true},
        {"take lamp, partial", "960 2", "take the old lamp", true},
        {"LAMP followed by a letter, exact", "960 1", "take lamps", false},
        {"LAMP followed by a letter, partial", "960 2", "take lamps", true},
        {"the words out of order", "960 2", "lamp take", false},
        {"a message word the command lacks", "961 2", "take lamp", false},
        {"a word twice in the message and the command", "962 1", "give the bone to the dog", true},
        {"a word first found inside an earlier word", "963 1", "TAKE A LAMP", true},
        {"a forced paragraph is no word", "964 1", "take lamp", true},
        {"a word preceded by a letter, exact", "960 1", "retake lamp", false},
        {"digits and other characters around a word", "960 1", "2take,lamp!", true},
        {"a message without a word", "966 2", "take lamp", false},
        {"a missing message", "999 2", "take lamp", false},
    };
    // The command is set anew for every case because the check upper-cases state.CurrentCommand in
    // place, so the previous case's line would otherwise remain.
    for (const auto& c : cases) {
        state.CurrentCommand = c.command;
        EXPECT_EQ(check(60, c.params), c.result) << c.what;
    }
}

// Check 60 leaves its working text in the shared state: the message in MessageText and the
// command, both upper-cased, so later steps read "TAKE THE OLD LAMP" rather than what was typed.
TEST_F(InputSearchTest, UpperCasesTheMessageAndTheCommand) {
    state.CurrentCommand = "take the old lamp";
    EXPECT_TRUE(check(60, "960 1"));
    EXPECT_EQ(state.MessageText, "TAKE LAMP");
    EXPECT_EQ(state.CurrentCommand, "TAKE THE OLD LAMP");
}

} // namespace
} // namespace vesk
