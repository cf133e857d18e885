// The message builder and the pending message of a turn.
#include "narrative/Messages.h"

#include "EngineTest.h"
#include "narrative/Narrative.h"

#include <string>
#include <vector>

namespace vesk {
namespace {

using MessagesTest = EngineTest;

// One BuildMessage call started afresh, with the message number, switch value, extra text and
// testing mode, then the text and MessageLength expected afterwards.
struct BuildCase {
    const char* what;
    int msgNum;
    int switchValue;
    const char* text;
    bool testingMode;
    const char* messageText;
    int messageLength;
};

// MessageLength counts only the characters since the last paragraph break: in the ForcePara case
// it is 27, the length of "A new paragraph.  Then more", not of the whole text.
TEST_F(MessagesTest, BuildFollowsTheChain) {
    const BuildCase cases[] = {
        {"switch 0", 100, 0, "", false, "The gate is shut.", 17},
        {"switch 1, two rows on", 100, 1, "", false, "The gate stands open.  A path leads on.", 39},
        {"switch 9", 100, 9, "", false, "The gate is gone.", 17},
        {"follower 0 ends the chain", 100, 5, "", false, "The gate", 8},
        {"switch above 9 counts as 0", 100, 12, "", false, "The gate is shut.", 17},
        {"negative switch counts as 0", 100, -1, "", false, "The gate is shut.", 17},
        {"a revisited message ends the chain", 105, 0, "", false, "Echo one.  Echo two.", 20},
        {"ForcePara starts a paragraph", 110, 0, "", false,
         "Before.<BR><BR>A new paragraph.  Then more", 27},
        {"ForcePara at the start", 62, 0, "", false, "<BR><BR>Cobwebs brush your face.", 24},
        {"line breaks of the text", 114, 0, "", false, "Line one<BR>line two", 18},
        {"extra text without a full stop", 101, 0, "Look:", false, "Look: is shut.", 14},
        {"extra text with a full stop", 101, 0, "Done.", false, "Done.  is shut.", 15},
        {"extra text only", 0, 0, "Just text.", true, "Just text.", 10},
        {"missing follower, testing mode", 113, 0, "", true, "Broken [Invalid Msg: 199]", 25},
        {"missing follower", 113, 0, "", false, "Broken", 6},
        {"missing message, testing mode", 199, 0, "", true, " [Invalid Msg: 199]", 19},
        {"missing message", 199, 0, "", false, "", 0},
    };
    // Each case begins with nine characters of leftover text, so a fresh build has to discard it
    // rather than join onto it.
    for (const BuildCase& c : cases) {
        state.TestingMode = c.testingMode;
        state.MessageText = "left over";
        state.MessageLength = 9;
        BuildMessage(ctx, true, c.msgNum, c.switchValue, c.text);
        EXPECT_EQ(state.MessageText, c.messageText) << c.what;
        EXPECT_EQ(state.MessageLength, c.messageLength) << c.what;
    }
    // Broken chains and missing messages open no dialog; they show up only as inline Invalid Msg
    // text, and only in testing mode.
    EXPECT_TRUE(windows.calls.empty());
}

TEST_F(MessagesTest, ContinuedBuildJoinsThePreviousText) {
    state.MessageText = "Start.";
    state.MessageLength = 6;
    // "Start." ends with a full stop, so the continued text joins after two blanks, just as extra
    // text ending in "Done." does in the table above.
    BuildMessage(ctx, false, 101, 0);
    EXPECT_EQ(state.MessageText, "Start.  is shut.");

    // A paragraph just begun (length 0) takes no blanks.
    state.MessageText = "Start.<BR><BR>";
    state.MessageLength = 0;
    BuildMessage(ctx, false, 101, 0);
    // The blanks depend on MessageLength rather than on the text itself, so a length of 0 adds
    // none even though the text ends in breaks.
    EXPECT_EQ(state.MessageText, "Start.<BR><BR>is shut.");
}

// MessageTruncate comes from the first row in the chain with a non-zero value: message 107 gives 4
// and a fresh build of 109 gives 7, while a fresh build of 101 resets it to 0.
TEST_F(MessagesTest, TruncateComesFromTheFirstNonZeroRow) {
    BuildMessage(ctx, true, 107, 0);
    EXPECT_EQ(state.MessageText, "Alpha beta gamma");
    EXPECT_EQ(state.MessageTruncate, 4);

    // A continued build keeps an earlier non-zero value.
    BuildMessage(ctx, false, 109, 0);
    // The continued build of 109 would supply 7, but the 4 already set is kept.
    EXPECT_EQ(state.MessageTruncate, 4);

    BuildMessage(ctx, true, 109, 0);
    EXPECT_EQ(state.MessageTruncate, 7);
    BuildMessage(ctx, true, 101, 0);
    EXPECT_EQ(state.MessageTruncate, 0);
}

// Message numbers of 0 and below build nothing and leave the pending text as it is; in testing
// mode each such call opens one warning dialog that names the number, including negative ones.
TEST_F(MessagesTest, NoMessageNumberWarnsOnlyInTestingMode) {
    state.MessageText = "Kept.";
    state.MessageLength = 5;
    BuildMessage(ctx, false, 0, 0);
    BuildMessage(ctx, false, -3, 4);
    EXPECT_TRUE(windows.calls.empty());

    state.TestingMode = true;
    BuildMessage(ctx, false, 0, 0);
    BuildMessage(ctx, false, -3, 4);
    EXPECT_EQ(windows.calls,
              (std::vector<std::string>{
                  "MessageDlg Warning Ok: Testing Mode warning : unable to read Msg 0",
                  "MessageDlg Warning Ok: Testing Mode warning : unable to read Msg -3"}));
    EXPECT_EQ(state.MessageText, "Kept.");
}

TEST_F(MessagesTest, TwoMessagesOfOneTurnMakeOneLine) {
    // While the turn's message is pending, each AppendMessage adds to DeferredMessage; nothing
    // reaches the narrative page until it is flushed.
    AppendMessage(ctx, 60, 0);
    AppendMessage(ctx, 64, 0);
    EXPECT_TRUE(state.NarrativeList.empty());

    // The end of turn clears the pending flag and releases the message.
    state.MessagePending = false;
    // The flush writes the joined text as one line, builds the page frame around it because the
    // page was empty, and then empties DeferredMessage.
    FlushPendingMessage(state);
    EXPECT_EQ(state.NarrativeList,
              (NarrativeLines{"<BODY>", "The lamp is polished brass.  The lamp glows warmly.<BR>",
                              "<br><a name = '#END'/>", "</BODY>"}));
    EXPECT_TRUE(state.DeferredMessage.empty());
}

TEST_F(MessagesTest, PendingMessageWithoutFullStopJoinsWithOneBlank) {
    // With switch 5 the chain of message 100 stops at "The gate", which has no full stop, so the
    // next text follows after a single blank instead of two.
    AppendMessage(ctx, 100, 5);
    AppendMessage(ctx, 0, 0, "creaks.");
    EXPECT_EQ(state.DeferredMessage, "The gate creaks.");
    EXPECT_TRUE(state.MessagePending);
}

TEST_F(MessagesTest, TheFirstMessageOfATurnStartsAfresh) {
    state.DeferredMessage = "Held back from an earlier turn.";
    state.MessageText = "Something else.";
    // No message is pending at the start of a turn, so the first AppendMessage replaces
    // DeferredMessage and ignores whatever MessageText was left over.
    AppendMessage(ctx, 64, 0);
    EXPECT_EQ(state.DeferredMessage, "The lamp glows warmly.");
}

TEST_F(MessagesTest, AppendImagePutsThePictureIntoThePendingMessage) {
    // The picture HTML is placed in the pending message first; it has no full stop, so the message
    // that follows is joined after one blank.
    AppendImage(ctx, 1);
    AppendMessage(ctx, 64, 0);
    EXPECT_EQ(state.DeferredMessage, "<p ALIGN=CENTER><img src = 1></p> The lamp glows warmly.");
}

TEST_F(MessagesTest, FlushingNothingLeavesTheNarrativeAlone) {
    state.MessagePending = true;
    // An empty DeferredMessage adds no line, not even the frame.
    FlushPendingMessage(state);
    EXPECT_TRUE(state.NarrativeList.empty());
    EXPECT_TRUE(state.MessagePending);

    state.DeferredMessage = "Once.";
    FlushPendingMessage(state);
    // The first flush builds the four-line frame and empties DeferredMessage, so the second flush
    // adds nothing and the size stays at 4.
    FlushPendingMessage(state);
    EXPECT_EQ(state.NarrativeList.size(), 4u);
    EXPECT_TRUE(state.MessagePending); // flushing does not touch the flag
}

} // namespace
} // namespace vesk
