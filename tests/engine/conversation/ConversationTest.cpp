// The conversation engine: the opening, the choices offered, echoes and frequencies, how a
// response is picked and where it leads, and chains of automatic choices.
#include "ConversationTest.h"

#include <string>
#include <vector>

namespace vesk {
namespace {

using Lines = std::vector<std::string>;

// The cottage's conversation 1 on layer 1: three active choices in VSeq order.
const std::string gardenerLayer1 = "<body> | <a href=\"2:1\">Hello, Zoë.</a><br> | "
                                   "<a href=\"1:1\">What grows here?</a><br> | "
                                   "<a href=\"3:1\">Goodbye.</a><br> | </body>";

// Each case starts a conversation and compares the opening's window calls. The name is passed
// exactly as stored, blanks included ("  Zoë "). Partner 3 gives ShowAttitude -1, and partner 4,
// which has no attitude row, gives HideAttitude.
TEST_F(ConversationTest, TheOpeningSetsCaptionAndSpeaker) {
    const struct {
        const char* what;
        int conversation;
        int partner;
        int kind;
        bool showAttitude;
        Lines opening;
    } cases[] = {
        {"the title of comment row (1, 6); a friendly person",
         1,
         2,
         3,
         true,
         {"SetConversationCaption: Chat with Zoë", "ShowConversationSpeaker true",
          "SetConversationName:   Zoë ", "ShowAttitude 1", "ClearConversation"}},
        {"a hostile person",
         1,
         3,
         3,
         true,
         {"SetConversationCaption: Chat with Zoë", "ShowConversationSpeaker true",
          "SetConversationName: ghost", "ShowAttitude -1", "ClearConversation"}},
        {"no title (VParm 0); a person without an attitude row",
         2,
         4,
         3,
         true,
         {"SetConversationCaption: Conversation", "ShowConversationSpeaker true",
          "SetConversationName: Old Tom", "HideAttitude", "ClearConversation"}},
        {"attitude not asked for",
         1,
         2,
         3,
         false,
         {"SetConversationCaption: Chat with Zoë", "ShowConversationSpeaker false",
          "ClearConversation"}},
        {"a room has no speaker panel",
         1,
         3,
         4,
         true,
         {"SetConversationCaption: Chat with Zoë", "ShowConversationSpeaker false",
          "ClearConversation"}},
        {"VParm names comment rows of other types only",
         3,
         2,
         3,
         false,
         {"SetConversationCaption: Conversation", "ShowConversationSpeaker false",
          "ClearConversation"}},
        {"no header row",
         9,
         2,
         3,
         false,
         {"SetConversationCaption: Conversation", "ShowConversationSpeaker false",
          "ClearConversation"}},
    };
    // No isolated() is used here: each case only clears the recorded calls, and StartConversation
    // rewrites the number, partner and kind.
    for (const auto& c : cases) {
        windows.calls.clear();
        StartConversation(ctx, c.conversation, {c.partner, c.kind}, c.showAttitude);
        EXPECT_EQ(openingLines(), c.opening) << c.what;
        EXPECT_EQ(state.Conversation.Number, c.conversation) << c.what;
        EXPECT_EQ(state.Conversation.Partner, c.partner) << c.what;
        EXPECT_EQ(state.Conversation.PartnerKind, c.kind) << c.what;
        EXPECT_EQ(state.Conversation.SpeakerShown, c.kind == 3 && c.showAttitude) << c.what;
    }
}

// Conversation 1 has no valid layer-0 choice, so the opening is followed directly by layer 1's
// offering. The window is not yet showing once StartConversation returns.
TEST_F(ConversationTest, WithoutAValidChoiceOnLayer0TheConversationOpensOnLayer1) {
    StartConversation(ctx, 1, {2, 3}, true);
    Lines expected{"SetConversationCaption: Chat with Zoë", "ShowConversationSpeaker true",
                   "SetConversationName:   Zoë ", "ShowAttitude 1", "ClearConversation"};
    for (const std::string& line : offered(gardenerLayer1))
        expected.push_back(line);
    EXPECT_EQ(windows.calls, expected);
    EXPECT_EQ(state.Conversation.Layer, 1);
    EXPECT_FALSE(state.Conversation.Showing);

    // A conversation without any choice offers an empty pane.
    windows.calls.clear();
    StartConversation(ctx, 9, {2, 3}, false);
    EXPECT_EQ(windows.callsTo("ShowChoices"), Lines{"ShowChoices: <body> | </body>"});
}

// Links are listed in VSeq order (here choices 2, 3, 1, 5, 6), not by choice number, and inactive
// or empty-text choices are handled as the inner comment says.
TEST_F(ConversationTest, ChoicesAreOfferedAsLinksInVSeqOrder) {
    // This image tag is put before each choice never taken when FlagNewChoices is on.
    const std::string picture = "<img src = \"newimage\"/>";
    const struct {
        const char* what;
        bool flagNew;
        std::string newMark; // before the choices never taken
    } cases[] = {
        {"new choices flagged", true, picture},
        {"new choices not flagged", false, ""},
    };
    for (const auto& c : cases) {
        isolated([&] {
            state.FlagNewChoices = c.flagNew;
            // Conversation 2 is opened with partner 4 (Old Tom in the opening test) and no
            // attitude panel.
            StartConversation(ctx, 2, {4, 3}, false);
            // Choice 2 loses its leading paragraph break, choice 3 has no text, choice 4 is
            // inactive.
            EXPECT_EQ(windows.callsTo("ShowChoices"),
                      Lines{"ShowChoices: <body> | <a href=\"2:1\">Say hello.</a><br> | " +
                            c.newMark + "<a href=\"3:1\">[Layer 1, Choice 3]</a><br> | " +
                            c.newMark + "<a href=\"1:1\">Ask about the river.</a><br> | " +
                            "<a href=\"5:1\">Nod.</a><br> | " + c.newMark +
                            "<a href=\"6:1\">Ask about the ghost.</a><br> | </body>"})
                << c.what;

            // Once taken, a choice is new no more.
            windows.calls.clear();
            // After the click only 3:1 and 6:1 keep the mark. The unmarked 2:1 and 5:1 match the
            // next test, where one click takes them to 3 and 2, while 1:1 and 3:1 reach only 1.
            click("1:1");
            EXPECT_EQ(windows.callsTo("ShowChoices"),
                      Lines{"ShowChoices: <body> | <a href=\"2:1\">Say hello.</a><br> | " +
                            c.newMark + "<a href=\"3:1\">[Layer 1, Choice 3]</a><br> | " +
                            "<a href=\"1:1\">Ask about the river.</a><br> | " +
                            "<a href=\"5:1\">Nod.</a><br> | " + c.newMark +
                            "<a href=\"6:1\">Ask about the ghost.</a><br> | </body>"})
                << c.what;
        });
    }
}

// A click echoes the choice as the case describes, then plays the response, offers the layer once
// and counts the choice straight away.
TEST_F(ConversationTest, ATakenChoiceIsEchoedAndCountedAtOnce) {
    const struct {
        const char* what;
        const char* link;
        Lines lines;
        int frequencyAfter;
    } cases[] = {
        {"VCDisplay -1: its own text",
         "1:1",
         {"AddConversationLine highlighted: Ask about the river.",
          "AddConversationLine: The river runs deep."},
         1},
        {"VCDisplay above 0: that message",
         "2:1",
         {"AddConversationLine highlighted: You wave.",
          "AddConversationLine: The river runs deep."},
         3},
        {"VCDisplay -1 without a text of its own: no echo",
         "3:1",
         {"AddConversationLine: The river runs deep."},
         1},
        {"VCDisplay 0: no echo", "5:1", {"AddConversationLine: The river runs deep."}, 2},
    };
    add(601, "action 29: 0");
    for (const auto& c : cases) {
        isolated([&] {
            StartConversation(ctx, 2, {4, 3}, false);
            windows.calls.clear();
            click(c.link);
            EXPECT_EQ(conversationLines(), c.lines) << c.what;
            // The choice digit comes first in the link, so "2:1" gives 2; this works only for
            // single-digit choices.
            const int choice = c.link[0] - '0';
            // The arguments are conversation, layer and choice.
            EXPECT_EQ(frequency(2, 1, choice), c.frequencyAfter) << c.what;
            EXPECT_EQ(windows.callsTo("ShowChoices").size(), 1u) << c.what;
        });
    }

    // A choice that does not exist changes nothing.
    StartConversation(ctx, 2, {4, 3}, false);
    windows.calls.clear();
    // Choice 9 does not exist on layer 1, and 1:7 names layer 7, so neither click records an echo,
    // an offering or any other window call.
    click("9:1");
    click("1:7");
    EXPECT_TRUE(windows.calls.empty());
}

// Choice n has VCType n - 1. Each case stores a frequency, clicks the choice on layer 1, and
// checks the single response line and the count afterwards.
TEST_F(ConversationTest, TheResponseIsPickedByTypeFrequencyAndAttitude) {
    const struct {
        const char* what;
        int choice; // choice n of conversation 3 has VCType n - 1
        // Type 1 picks by the count before the click, capped at the third response: 1 gives the
        // second, and 3 still gives the third. A stored 7 plays nothing and stays 7, while -5
        // plays nothing but still counts up to -4.
        int storedFrequency;
        // Partner 2 is friendly, 3 hostile and 4 has no attitude row. Kind 4 makes the partner a
        // room, which is read as neutral.
        int partner;
        int kind;
        const char* response; // empty: none
        int frequencyAfter;
    } cases[] = {
        {"type 0: VCParam1 whatever the frequency", 1, 2, 2, 3, "first time, neutral", 3},
        {"type 1, never taken before", 2, 0, 2, 3, "first time, neutral", 1},
        {"type 1, taken once before", 2, 1, 2, 3, "second time, neutral", 2},
        {"type 1, taken twice before", 2, 2, 2, 3, "third time, neutral", 3},
        {"type 1, a fourth time stays at 3", 2, 3, 2, 3, "third time, neutral", 3},
        {"type 1, a stored 7 is used as it is", 2, 7, 2, 3, "", 7},
        {"type 1, a stored -5 counts to -4", 2, -5, 2, 3, "", -4},
        {"type 2, friendly", 3, 0, 2, 3, "first time, friendly", 1},
        {"type 2, hostile", 3, 2, 3, 3, "first time, hostile", 3},
        {"type 2, no attitude row: neutral", 3, 0, 4, 3, "first time, neutral", 1},
        {"type 2, a room partner: neutral", 3, 0, 3, 4, "first time, neutral", 1},
        {"type 3, second time, friendly", 4, 1, 2, 3, "second time, friendly", 2},
        {"type 3, third time, hostile", 4, 2, 3, 3, "third time, hostile", 3},
        {"type 3, a room partner", 4, 0, 3, 4, "first time, neutral", 1},
        {"type 5 picks none", 6, 0, 2, 3, "", 1},
    };
    for (const auto& c : cases) {
        isolated([&] {
            // Writes the frequency straight into the vc row for conversation 3 and this choice
            // before the conversation starts.
            dm.SkeletonDB.run("UPDATE vc SET VCFreq = ? WHERE VNum = 3 AND VChoice = ?",
                              {c.storedFrequency, c.choice});
            StartConversation(ctx, 3, {c.partner, c.kind}, false);
            windows.calls.clear();
            click(std::to_string(c.choice) + ":1");
            const std::string response = c.response;
            EXPECT_EQ(conversationLines(),
                      response.empty() ? Lines{} : Lines{"AddConversationLine: " + response})
                << c.what;
            // When no response plays, the layer is not offered again either.
            EXPECT_EQ(windows.callsTo("ShowChoices").size(), response.empty() ? 0u : 1u) << c.what;
            EXPECT_EQ(frequency(3, 1, c.choice), c.frequencyAfter) << c.what;
        });
    }

    // An attitude outside -1..1 picks none.
    dm.SkeletonDB.run("UPDATE v SET ProgNum = 2 WHERE INum = 3 AND IType = 3 AND VerbNum = 16");
    // Partner 3, hostile (-1) in the cases above, now holds an attitude of 2, so choice 3, which
    // picks by attitude, plays nothing.
    StartConversation(ctx, 3, {3, 3}, false);
    windows.calls.clear();
    click("3:1");
    EXPECT_TRUE(conversationLines().empty());
}

// Choice 5 of conversation 3 has type 4: its response is whatever procedure 610 sets with action
// 35, given either directly or through a global value.
TEST_F(ConversationTest, AProcedurePicksTheResponseOfType4) {
    const struct {
        const char* what;
        const char* procedure; // 610, choice 5's VCParam0
        const char* response;  // empty: none
    } cases[] = {
        {"a response given as a number", "action 35: 0 0 1 36", "second time, friendly"},
        {"a response in a global value", "action 35: 0 0 0 10", "third time, neutral"},
        {"no response set: the one an earlier choice left is not played", "action 1: 900", ""},
    };
    for (const auto& c : cases) {
        isolated([&] {
            add(610, std::string(c.procedure) + "\n");
            // Global 10 holds 38 for the second case, whose action reads the response from global
            // 10.
            setGv(10, 38);
            StartConversation(ctx, 3, {2, 3}, false);
            windows.calls.clear();
            // This response is left over from an earlier choice. The third case shows that it is
            // not played when 610 sets none.
            state.ConversationResponse = 31;
            click("5:1");
            const std::string response = c.response;
            // The response is played once, and the layer offered again after it.
            EXPECT_EQ(conversationLines(),
                      response.empty() ? Lines{} : Lines{"AddConversationLine: " + response})
                << c.what;
            EXPECT_EQ(windows.callsTo("ShowChoices").size(), response.empty() ? 0u : 1u) << c.what;
            // The choice is counted once whether or not a response plays.
            EXPECT_EQ(frequency(3, 1, 5), 1) << c.what;
        });
    }
}

// Conversation 7 has two layer-0 choices with conditions 701 and 702. The first choice whose
// condition holds is taken without a click, and then layer 1 offers its single choice.
TEST_F(ConversationTest, TheFirstValidChoiceIsTakenAutomatically) {
    const std::string layer1 = "ShowChoices: <body> | <a href=\"1:1\">Stay.</a><br> | </body>";
    const struct {
        const char* what;
        const char* first;  // condition 701 of choice 1
        const char* second; // condition 702 of choice 2
        Lines echoes;
    } cases[] = {
        {"the first choice valid", "action 29: 1", "action 29: 1", {"First."}},
        {"an invalid choice is passed over", "action 29: 0", "action 29: 1", {"Second."}},
        {"no valid choice: layer 1 is offered", "action 29: 0", "action 29: 0", {}},
        {"a choice switched off by a condition is still taken this time",
         "action 41: 7 0 0 0 2 0\naction 29: 0",
         "action 29: 1",
         {"Second."}},
    };
    for (const auto& c : cases) {
        isolated([&] {
            // As the cases show, "action 29: 1" makes a condition hold and "action 29: 0" makes it
            // fail.
            add(701, std::string(c.first) + "\n");
            add(702, std::string(c.second) + "\n");
            StartConversation(ctx, 7, {2, 3}, false);
            Lines echoes;
            for (const std::string& echo : c.echoes)
                echoes.push_back("AddConversationLine highlighted: " + echo);
            EXPECT_EQ(conversationLines(), echoes) << c.what;
            // Layer 1 is offered exactly once in every case, whether or not a layer-0 choice was
            // taken.
            EXPECT_EQ(windows.callsTo("ShowChoices"), Lines{layer1}) << c.what;
        });
    }
}

// TFollow names the next layer: 0 keeps the current one, and -1 leaves only the exit link. TAuto
// takes that layer's first choice without a click.
TEST_F(ConversationTest, TheResponseLeadsOnByTFollowAndTAuto) {
    const std::string layer1 = "<body> | <a href=\"1:1\">Stay.</a><br> | "
                               "<a href=\"2:1\">Go on.</a><br> | "
                               "<a href=\"3:1\">Hurry on.</a><br> | "
                               "<a href=\"4:1\">Leave.</a><br> | "
                               "<a href=\"5:1\">Again.</a><br> | "
                               "<a href=\"6:1\">Nowhere.</a><br> | </body>";
    const struct {
        const char* what;
        const char* link;
        Lines echoes;
        std::string offered;
        // This is the expected Conversation.Layer after the click, where -1 is the exit-only
        // state.
        int layer;
    } cases[] = {
        {"TFollow 0: the same layer again", "1:1", {"Stay."}, layer1, 1},
        {"TFollow 2: layer 2",
         "2:1",
         {"Go on."},
         "<body> | <a href=\"1:2\">Layer two.</a><br> | <a href=\"2:2\">Call on.</a><br> | "
         "</body>",
         2},
        {"TFollow 3 with TAuto: layer 3's first choice is taken at once",
         "3:1",
         {"Hurry on.", "Layer three."},
         "<body> | <a href=\"1:3\">Layer three.</a><br> | </body>",
         3},
        {"TFollow -1: only the exit link", "4:1", {"Leave."}, exitOnly, -1},
        {"TFollow 0 with TAuto: the layer's first choice is taken at once",
         "5:1",
         {"Again.", "Stay."},
         layer1,
         1},
        {"TAuto into a layer without choices: the layer offered before",
         "6:1",
         {"Nowhere."},
         layer1,
         1},
    };
    for (const auto& c : cases) {
        isolated([&] {
            StartConversation(ctx, 4, {2, 3}, false);
            windows.calls.clear();
            click(c.link);
            Lines echoes;
            for (const std::string& echo : c.echoes)
                echoes.push_back("AddConversationLine highlighted: " + echo);
            EXPECT_EQ(conversationLines(), echoes) << c.what;
            // There is exactly one offering per click, even when TAuto takes a choice: the
            // automatic choice is echoed, and only the layer it lands on is offered.
            EXPECT_EQ(windows.callsTo("ShowChoices"), Lines{"ShowChoices: " + c.offered}) << c.what;
            EXPECT_EQ(state.Conversation.Layer, c.layer) << c.what;
        });
    }
}

// Conversation 5 keeps taking its choice automatically. After ten choices the error dialog ends
// the chain, and only the exit link is offered.
TEST_F(ConversationTest, TenAutomaticChoicesInARowAndThenOnlyTheExitLink) {
    Lines expected{"AddConversationLine highlighted: Start."};
    // "Start." is the first automatic choice; "Round again." then fills choices 2 to 10, nine
    // lines in all.
    for (int taken = 2; taken <= 10; ++taken)
        expected.push_back("AddConversationLine highlighted: Round again.");
    expected.push_back(
        "MessageDlg Error Ok: Risk of infinite loop due to recursion :\rterminating conversation.");
    for (const std::string& line : offered(exitOnly))
        expected.push_back(line);

    // The count starts afresh with each conversation, whatever an earlier one left.
    for (int leftOver : {0, 7}) {
        // Whether ChoiceCount holds 0 or 7 beforehand, both runs expect the full ten choices.
        state.ChoiceCount = leftOver;
        windows.calls.clear();
        StartConversation(ctx, 5, {2, 3}, false);
        // Skips the three opening calls (caption, ShowConversationSpeaker false and
        // ClearConversation), as for any conversation opened without attitude.
        const Lines calls(windows.calls.begin() + 3, windows.calls.end());
        EXPECT_EQ(calls, expected) << leftOver;
        // After the error the layer is -1, where only the exit link is offered.
        EXPECT_EQ(state.Conversation.Layer, -1) << leftOver;
    }
    // These frequencies are read after both runs.
    EXPECT_EQ(frequency(5, 0, 1), 2);
    EXPECT_EQ(frequency(5, 1, 1), 3);
}

} // namespace
} // namespace vesk
