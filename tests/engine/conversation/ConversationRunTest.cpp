// Running a conversation in its window: the abort question, Open Conversation from a procedure
// and after the step debugger, the end of the game inside a conversation, the context of the
// conversation's procedures, long conversations and the addresses of links.
#include "conversation/ConversationRun.h"

#include "CommandTest.h"
#include "ConversationTest.h"
#include "actions/ExecuteAction.h"
#include "commands/CommandLine.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vesk {
namespace {

using Lines = std::vector<std::string>;

// This is the exact record of the confirmation raised when the window is closed without the exit
// link. Every test here that checks that question reuses it.
const std::string abortQuestion = "MessageDlg Confirmation YesNo: Cancelling the Conversation "
                                  "will abort the game.\rDo you wish to abort?";

using ConversationRunTest = ConversationTest;

TEST_F(ConversationRunTest, ClosingWithoutTheExitLinkAsksWhetherToAbort) {
    // The user takes a choice and closes the window, answers No, and goes on to the exit link.
    windows.queueConversationClicks({"2:1"});
    // The first batch holds one click, so the window closes after it, and this No is the answer
    // the abort question gets.
    windows.answers.push_back(DialogResult::No);
    windows.queueConversationClicks({"1:1", "1:2", "0:-1"});
    // This plays conversation 1 with Zoë (partner 2, kind 3) and the attitude panel asked for,
    // which gives the five opening lines below.
    PlayConversation(ctx, 1, {2, 3}, true);

    Lines expected{"SetConversationCaption: Chat with Zoë", "ShowConversationSpeaker true",
                   "SetConversationName:   Zoë ", "ShowAttitude 1", "ClearConversation"};
    // Appends the lines offered() gives for a layer's HTML body, so each offering is written once
    // as its body.
    const auto offer = [&](const std::string& lines) {
        for (const std::string& line : offered(lines))
            expected.push_back(line);
    };
    const std::string layer1 = "<body> | <a href=\"2:1\">Hello, Zoë.</a><br> | "
                               "<a href=\"1:1\">What grows here?</a><br> | "
                               "<a href=\"3:1\">Goodbye.</a><br> | </body>";
    offer(layer1);
    // The window is run once before the click on 2:1. The choice text is echoed highlighted, and
    // then the response follows.
    expected.insert(expected.end(), {"RunConversation", "ClickChoiceLink: 2:1",
                                     "AddConversationLine highlighted: Hello, Zoë.",
                                     "AddConversationLine: Hello yourself."});
    // After the response, layer 1 is offered again, and only then is the abort question asked.
    offer(layer1);
    // No: the window shows again as it stood.
    expected.insert(expected.end(), {abortQuestion, "RunConversation", "ClickChoiceLink: 1:1",
                                     "AddConversationLine highlighted: What grows here?",
                                     "AddConversationLine: Roses, mostly."});
    // The click on 1:1 led to a layer whose only active choice is 1:2.
    offer("<body> | <a href=\"1:2\">Goodbye.</a><br> | </body>");
    expected.insert(expected.end(), {"ClickChoiceLink: 1:2", "AddConversationLine: Goodbye then."});
    // The response to 1:2 leaves only the exit link, and clicking it closes the window without any
    // question.
    offer(exitOnly);
    expected.insert(expected.end(), {"ClickChoiceLink: 0:-1", "CloseConversation"});
    EXPECT_EQ(windows.calls, expected);
    // After No, the run ends normally: the game is still running and the window is no longer
    // showing.
    EXPECT_EQ(state.GameState, GameRunning);
    EXPECT_FALSE(state.Conversation.Showing);
    // The arguments are conversation, layer and choice, so (1, 1, 2) is the 2:1 clicked above, and
    // the next two checks are 1:1 and 1:2.
    EXPECT_EQ(frequency(1, 1, 2), 2);
    EXPECT_EQ(frequency(1, 1, 1), 2);
    EXPECT_EQ(frequency(1, 2, 1), 2);

    // Yes aborts the game.
    windows.calls.clear();
    // No clicks are queued, so the window is closed before any choice is taken and the abort
    // question comes at once.
    windows.queueConversationClicks({});
    windows.answers.push_back(DialogResult::Yes);
    PlayConversation(ctx, 1, {2, 3}, true);
    // After Yes, the window is not run a second time.
    EXPECT_EQ(windows.callsTo("RunConversation").size(), 1u);
    EXPECT_EQ(windows.callsTo("MessageDlg"), Lines{abortQuestion});
    EXPECT_EQ(state.GameState, GameAborted);
}

// A conversation opened by a typed command, in a game under way.
class ConversationCommandTest : public CommandTest {
protected:
    // Builds the command fixture from conversations.sql.
    ConversationCommandTest() : CommandTest({"conversations.sql"}) {}
};

TEST_F(ConversationCommandTest, AnAbortedConversationLeavesTheGameAtTheEndOfTheTurn) {
    // Talking to the gardener opens her conversation; the user closes it and answers Yes.
    replace(4, "action 23: 1 0 1\n");
    // An empty click queue closes the window with no choice taken, so the Yes below meets the
    // abort question.
    windows.queueConversationClicks({});
    windows.answers.push_back(DialogResult::Yes);
    // This goes through the whole typed-command path, so the abort is acted on when the command's
    // turn ends.
    RunCommandLine(ctx, "talk zoë");

    EXPECT_EQ(windows.callsTo("RunConversation").size(), 1u);
    EXPECT_EQ(windows.callsTo("MessageDlg"), Lines{abortQuestion});
    // After the abort, the start screen shows, the database is disconnected and the game's data
    // folder is left empty.
    EXPECT_EQ(windows.callsTo("ShowStartScreen").size(), 1u);
    EXPECT_FALSE(dm.Connected());
    EXPECT_TRUE(std::filesystem::is_empty(game.dataFolder()));
}

// Right after StartConversation the window is not showing, so a direct ClickChoiceLink on the exit
// link records no call. The same address sent through the fixture's click closes the window.
TEST_F(ConversationRunTest, TheExitLinkClosesOnlyAShowingWindow) {
    StartConversation(ctx, 1, {2, 3}, false);
    windows.calls.clear();
    ClickChoiceLink(ctx, "0:-1");
    EXPECT_TRUE(windows.calls.empty());
    click("0:-1");
    EXPECT_EQ(windows.calls, Lines{"CloseConversation"});
}

// Procedure 700 writes message 900, opens conversation 1, then writes 901. The deferred message
// "a" alone shows that 901 never runs, so opening the conversation ends the procedures.
TEST_F(ConversationRunTest, OpenConversationPlaysTheConversationAndEndsTheProcedures) {
    const struct {
        const char* what;
        // A subject of 1 or more, with its kind in the second field, becomes the partner. Below 1,
        // the fifth field is taken as a room of kind 4: {0, 3, 0, 0, 5, ...} gives partner 5, kind
        // 4.
        TProcedureContext context;
        // This is the third parameter of action 23; 0 keeps the speaker panel hidden, and a room
        // hides it even with 1.
        const char* p2;
        int partner;
        int kind;
        bool speaker;
    } cases[] = {
        {"the context subject, attitude shown", {2, 3, 0, 0, 5, 3, 0}, "1", 2, 3, true},
        {"attitude not asked for", {2, 3, 0, 0, 5, 3, 0}, "0", 2, 3, false},
        {"a subject below 1: the action room", {0, 3, 0, 0, 5, 3, 0}, "1", 5, 4, false},
    };
    for (const auto& c : cases) {
        isolated([&] {
            add(700, std::string("action 1: 900\naction 23: 1 0 ") + c.p2 + "\naction 1: 901\n");
            state.ProcContext = c.context;
            state.DeferredMessage.clear();
            windows.queueConversationClicks({"0:-1"});
            EXPECT_EQ(run(700), "a") << c.what;
            EXPECT_EQ(state.Conversation.Partner, c.partner) << c.what;
            EXPECT_EQ(state.Conversation.PartnerKind, c.kind) << c.what;
            EXPECT_EQ(state.Conversation.SpeakerShown, c.speaker) << c.what;
            EXPECT_EQ(windows.callsTo("RunConversation").size(), 1u) << c.what;
            // Depth -1 or below means no procedure level is left running once the window has
            // closed.
            EXPECT_LE(state.ProcDepth, -1) << c.what;
        });
    }
}

TEST_F(ConversationRunTest, OpenConversationInsideAConversationDoesNothing) {
    // Choice 2 of layer 2 plays response 48, whose procedure opens a conversation.
    add(630, "action 1: 900\naction 23: 1 0 1\naction 1: 901\n");
    windows.queueConversationClicks({"2:1", "2:2", "0:-1"});
    // Conversation 4 is opened without attitude; the clicks 2:1 and 2:2 reach the choice whose
    // response runs procedure 630.
    PlayConversation(ctx, 4, {2, 3}, false);
    // Both messages appear, so a nested Open Conversation neither opens a window nor ends the
    // procedure, unlike at the top level where only "a" is written.
    EXPECT_EQ(state.DeferredMessage, "a b");
    EXPECT_EQ(windows.callsTo("RunConversation").size(), 1u);
    EXPECT_EQ(windows.callsTo("SetConversationCaption").size(), 1u);
    // There is still one window and one caption, and the conversation number stays at 4.
    EXPECT_EQ(state.Conversation.Number, 4);
    // After 2:2, the same two-choice layer is what was offered last.
    EXPECT_EQ(windows.callsTo("ShowChoices").back(),
              "ShowChoices: <body> | <a href=\"1:2\">Layer two.</a><br> | "
              "<a href=\"2:2\">Call on.</a><br> | </body>");
}

TEST_F(ConversationRunTest, EndGameInsideAConversationEndsItWithOk) {
    // Choice 2 of layer 2 plays response 48, whose procedure ends the game.
    add(630, "action 1: 900\naction 32: 0\naction 1: 901\n");
    // This Restart answers the game-over screen and shows up below as GameRestartAsked.
    windows.gameOverChoices.push_back(GameOverChoice::Restart);
    windows.queueConversationClicks({"2:1", "2:2"});
    PlayConversation(ctx, 4, {2, 3}, false);
    const Lines calls = windows.calls;
    // Finds the click that ends the game so that every call after it can be compared as a whole.
    const auto clicked = std::find(calls.begin(), calls.end(), "ClickChoiceLink: 2:2");
    ASSERT_NE(clicked, calls.end());
    EXPECT_EQ(Lines(clicked + 1, calls.end()), (Lines{"AddConversationLine highlighted: Call on.",
                                                      "RunGameOver", "CloseConversation"}))
        << "no layer is offered after the end and no abort question asked";
    EXPECT_EQ(state.GameState, GameRestartAsked);

    // A conversation whose opening ends the game is not shown: the first condition of layer 1
    // ends it, and no other runs.
    state.GameState = GameRunning;
    windows.calls.clear();
    windows.gameOverChoices.push_back(GameOverChoice::Exit);
    // Procedure 620 is the condition of conversation 6's layer-1 choices, and here its first run
    // ends the game.
    add(620, "action 32: 0\n");
    PlayConversation(ctx, 6, {2, 3}, false);
    // There is one game-over screen, and there is no choice pane, no window run and no abort
    // question; choosing Exit gives GameLeaveAsked.
    EXPECT_EQ(windows.callsTo("RunGameOver").size(), 1u);
    EXPECT_TRUE(windows.callsTo("ShowChoices").empty());
    EXPECT_TRUE(windows.callsTo("RunConversation").empty());
    EXPECT_TRUE(windows.callsTo("MessageDlg").empty());
    EXPECT_EQ(state.GameState, GameLeaveAsked);
}

// Testing mode with procedure viewing checked sends run(700) through the step debugger. The script
// below executes the single Open Conversation step by hand.
TEST_F(ConversationRunTest, ADeferredConversationOpensWhenTheDebuggerCloses) {
    state.TestingMode = true;
    windows.viewProceduresChecked = true;
    add(700, "action 23: 1 0 1\n");
    // Subject 2 of kind 3 makes Zoë the partner, as in the first OpenConversation case.
    state.ProcContext = {2, 3, 0, 0, 0, 3, 0};
    std::optional<int> depthAfterAction;
    windows.debuggerScripts.push_back([&] {
        const TEvalObj step = state.ProcStepLists[0].at(0);
        // FlowLevelsLeft and a depth of -1 show that the action ends the procedure here too.
        EXPECT_EQ(ExecuteAction(ctx, step), FlowLevelsLeft);
        depthAfterAction = state.ProcDepth;
        // Nothing opens while the debugger shows.
        EXPECT_TRUE(windows.callsTo("SetConversationCaption").empty());
        // The request waits as pending conversation 1 until the debugger closes.
        EXPECT_EQ(state.ConversationPending, 1);
    });
    windows.queueConversationClicks({"0:-1"});
    run(700);
    // depthAfterAction is only set if the debugger script ran, so an empty optional fails this
    // check.
    EXPECT_EQ(depthAfterAction, -1);
    EXPECT_EQ(windows.callsTo("RunStepDebugger").size(), 1u);
    // The opening comes only after the debugger, with the attitude panel shown because the step's
    // third parameter is 1.
    EXPECT_EQ(openingLines(),
              (Lines{"SetConversationCaption: Chat with Zoë", "ShowConversationSpeaker true",
                     "SetConversationName:   Zoë ", "ShowAttitude 1", "ClearConversation"}));
    // The queued exit click closes the window.
    EXPECT_EQ(windows.calls.back(), "CloseConversation");
}

TEST_F(ConversationRunTest, TheConversationsProceduresRunWithThePlayerAsSubject) {
    // Procedure 620, the condition of each layer-1 choice of conversation 6, writes message 900
    // ("a") on every run.
    add(620, "action 1: 900\n");
    const struct {
        const char* what;
        int partner;
        int kind;
        TProcedureContext context;
    } cases[] = {
        {"a person partner is the object", 2, 3, {1, 3, 2, 3, 0, 3, 0}},
        {"a room partner is the action room", 5, 4, {1, 3, 0, 0, 5, 3, 0}},
    };
    for (const auto& c : cases) {
        // Starting from all 9s makes sure every field checked below was written by
        // StartConversation.
        state.ProcContext = {9, 9, 9, 9, 9, 9, 9};
        state.DeferredMessage.clear();
        StartConversation(ctx, 6, {c.partner, c.kind}, false);
        // There are three runs, one per layer-1 choice, while layer 1 is first offered.
        EXPECT_EQ(state.DeferredMessage, "a a a") << c.what;
        // The subject is 1, of kind 3. A person partner fills the third and fourth fields, and a
        // room partner fills the fifth.
        EXPECT_EQ(state.ProcContext, c.context) << c.what;
    }
}

TEST_F(ConversationRunTest, ALongConversationKeepsRunningItsConditions) {
    // Each offering of layer 1 runs the condition of its three choices: 1200 runs over 400
    // clicks, more than the 1000 runs a turn allows.
    add(620, "action 7: 10 1 1 0 1\n");
    state.TestingMode = true;
    StartConversation(ctx, 6, {2, 3}, false);
    for (int clicks = 0; clicks < 400; ++clicks)
        click("1:1");
    // The opening offering gives 3 runs, and each of the 400 offerings after a click gives 3 more:
    // 3 + 1200 = 1203.
    EXPECT_EQ(gv(10), 1203);
    EXPECT_EQ(windows.callsTo("ShowChoices").back(),
              "ShowChoices: <body> | <a href=\"1:1\">Stay.</a><br> | "
              "<a href=\"2:1\">Go on.</a><br> | <a href=\"3:1\">Leave.</a><br> | </body>");
    // No dialog appears, so the per-turn limit on runs does not stop the conversation's
    // conditions.
    EXPECT_TRUE(windows.callsTo("MessageDlg").empty());
}

// Only values within int range are accepted. -2147483648 is written as -2147483647 - 1 because the
// literal 2147483648 has no int type.
TEST(ChoiceLinkTest, OnlyTwoWholeNumbersMakeALink) {
    const struct {
        const char* what;
        const char* address;
        std::optional<ChoiceLink> link;
    } cases[] = {
        {"a choice", "1:1", ChoiceLink{1, 1}},
        {"the exit link", "0:-1", ChoiceLink{0, -1}},
        {"minus signs and leading zeros", "-3:007", ChoiceLink{-3, 7}},
        {"the largest numbers", "2147483647:-2147483648", ChoiceLink{2147483647, -2147483647 - 1}},
        {"empty", "", std::nullopt},
        {"one number", "1", std::nullopt},
        {"no layer", "1:", std::nullopt},
        {"no choice", ":1", std::nullopt},
        {"a letter", "a:1", std::nullopt},
        {"three numbers", "1:2:3", std::nullopt},
        {"a blank before", " 1:1", std::nullopt},
        {"a blank after", "1:1 ", std::nullopt},
        {"a plus sign", "+1:1", std::nullopt},
        {"a fraction", "1.5:1", std::nullopt},
        {"a minus sign alone", "-:1", std::nullopt},
        {"out of range", "2147483648:1", std::nullopt},
        {"a web address", "http://example.org", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseChoiceLink(c.address), c.link) << c.what;
}

TEST_F(ConversationRunTest, AMalformedLinkIsIgnored) {
    StartConversation(ctx, 1, {2, 3}, false);
    windows.calls.clear();
    // Setting ProcCallCount to 17 means any procedure run by a malformed click would show up as a
    // changed count.
    state.ProcCallCount = 17;
    // A lone number, trailing text after a valid pair and no number at all each fail
    // ParseChoiceLink, so no window call follows.
    for (const char* address : {"2", "2:1x", "x"})
        click(address);
    EXPECT_TRUE(windows.calls.empty());
    EXPECT_EQ(state.ProcCallCount, 17);
}

} // namespace
} // namespace vesk
