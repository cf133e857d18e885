// The actions on what the player reads, sees and hears, each through a procedure's step.
#include "StateActionTest.h"
#include "gamedb/ItemKind.h"
#include "narrative/Narrative.h"

#include <string>
#include <vector>

namespace vesk {
namespace {

using PresentationActionsTest = StateActionTest;

// Message 62 begins a new paragraph; message 100 reads by its switch value; the rope (6, 1)
// has appearance 6 and the key (2, 1) state -7.
TEST_F(PresentationActionsTest, CutSceneCaptionAndText) {
    // Each case runs action 13 with its own parameters and expects exactly one recorded window
    // call, "RunCutScene: caption | text". The caption is "[Cut Scene]" whenever P1 is 0, names a
    // missing message or one that builds to nothing; otherwise it is that message's text.
    const struct {
        const char* what;
        const char* params;
        const char* shown;
    } cases[] = {
        {"the usual caption; the text loses its leading paragraph", "62 0 1",
         "RunCutScene: [Cut Scene] | Cobwebs brush your face."},
        {"a title message, without its leading paragraph", "60 62 1",
         "RunCutScene: Cobwebs brush your face. | The lamp is polished brass."},
        {"a title that builds to nothing", "60 962 1",
         "RunCutScene: [Cut Scene] | The lamp is polished brass."},
        {"a missing title", "60 999 1", "RunCutScene: [Cut Scene] | The lamp is polished brass."},
        {"a constant switch value", "100 0 1 0 1 0",
         "RunCutScene: [Cut Scene] | The gate stands open.  A path leads on."},
        {"a switch value from a GV", "100 0 2 0 10 0",
         "RunCutScene: [Cut Scene] | The gate is gone."},
        {"the appearance of the context subject", "950 0 3 0 1 5",
         "RunCutScene: [Cut Scene] | item six"},
        {"a state outside 0..9 counts as 0", "100 0 4 0 2 1",
         "RunCutScene: [Cut Scene] | The gate is shut."},
    };
    // GV 10 holds 9, so the case reading message 100's switch value from GV 10 expects the text
    // for 9, "The gate is gone."
    setGv(10, 9);
    // The context subject is the rope (6, 1), whose appearance 6 is what the "1 5" reference
    // resolves to in the case expecting "item six".
    state.ProcContext = {6, 1, 0, 0, 3, 3, 0};
    for (const auto& c : cases) {
        // These cases do not run in isolated(), so the recorded calls would pile up from case to
        // case; clearing them makes each comparison see only this action's call.
        windows.calls.clear();
        act(13, c.params);
        EXPECT_EQ(windows.calls, std::vector<std::string>{c.shown}) << c.what;
    }
}

// Message 960 reads "The sign reads:", 961 "Welcome."; the apple (4, 1) is named by message
// 30 and, with its appearance 1, message 31: "apple (bitten)".
TEST_F(PresentationActionsTest, OverwriteAndAppendMessage) {
    // For action 24, P0 is the target message and P1 chooses overwrite (0) or append (1). P2 is
    // the form: 1 a message, 2 the message a GV names, 3 a GV's value, 4 an item's name from P4
    // and P5. Any other form, as 7, writes an empty text.
    const struct {
        const char* what;
        const char* params;
        int message;
        const char* text;
        const char* appleName;
    } cases[] = {
        {"overwrite with a message", "960 0 1 0 961", 960, "Welcome.", "apple (bitten)"},
        {"append a message", "960 1 1 0 961", 960, "The sign reads:Welcome.", "apple (bitten)"},
        {"append the message a GV names", "960 1 2 0 10", 960, "The sign reads:Welcome.",
         "apple (bitten)"},
        {"append a GV's value", "960 1 3 0 13", 960, "The sign reads:-7", "apple (bitten)"},
        {"overwrite with an item's name", "960 0 4 0 4 1", 960, "apple (bitten)", "apple (bitten)"},
        {"append the context subject's name", "960 1 4 0 1 5", 960, "The sign reads:rope",
         "apple (bitten)"},
        {"overwrite with nothing", "960 0 7 0 961", 960, "", "apple (bitten)"},
        {"a missing message is not created", "999 0 1 0 961", 999, "none", "apple (bitten)"},
        {"the apple's name message renames it", "30 0 1 0 963", 30, "pear", "pear (bitten)"},
        {"a message the apple's name leads to renames it", "31 0 1 0 964", 31, "(eaten)",
         "apple (eaten)"},
    };
    // The case for message 999 expects "none" from this query, which shows the action created no
    // row.
    const std::string text = "SELECT MsgText FROM m WHERE MsgNum = ?";
    const std::string appleName = "SELECT ItemName FROM kw WHERE ItemNumber = 4 AND ItemType = 1";
    // GV 10 holds 961, so form 2 with GV 10 appends message 961, "Welcome."
    setGv(10, 961);
    state.ProcContext = {6, 1, 0, 0, 3, 3, 0};
    for (const auto& c : cases) {
        // With no isolation, earlier cases leave renamed messages behind. Each case therefore
        // restores the three messages and rebuilds the apple's stored name before it acts.
        dm.SkeletonDB.run("UPDATE m SET MsgText = 'The sign reads:' WHERE MsgNum = 960");
        dm.SkeletonDB.run("UPDATE m SET MsgText = 'apple' WHERE MsgNum = 30");
        dm.SkeletonDB.run("UPDATE m SET MsgText = '(bitten)' WHERE MsgNum = 31");
        dm.UpdateItemName({4, KindObject});
        act(24, c.params);
        EXPECT_EQ(firstRow(text, {c.message}), c.text) << c.what;
        // The apple's stored name is built from messages 30 and 31. Rewriting either of them must
        // refresh it, as in "pear (bitten)" and "apple (eaten)"; every other case leaves it "apple
        // (bitten)".
        EXPECT_EQ(firstRow(appleName), c.appleName) << c.what;
    }
}

// The apple (4, 1) and the ghost (3, 3) take an article, the gardener (2, 3) is "Zoë".
TEST_F(PresentationActionsTest, StandardResponseNamesTheContextSubject) {
    // Action 25 takes only P0, the response kind. The cases show kinds 1 to 18 are written and 0
    // and 19 write nothing. The subject each response names comes from the context, set per case.
    const struct {
        const char* what;
        int subject[2]; // number, kind
        const char* params;
        const char* line; // the narrative's new line; none when empty
    } cases[] = {
        {"an object with its article", {4, 1}, "4", "You do not know what the apple (bitten) is."},
        {"a person with its article", {3, 3}, "5", "the ghost is out of reach."},
        {"a person's name", {2, 3}, "17", "Zoë turns back to work."},
        {"no subject", {0, 0}, "5", "*NO OBJECT CONTEXT* is out of reach."},
        {"the first kind", {4, 1}, "1", "What now?"},
        {"the last kind", {4, 1}, "18", "Time passes."},
        {"P0 0 names no kind", {4, 1}, "0", ""},
        {"P0 19 names no kind", {4, 1}, "19", ""},
    };
    for (const auto& c : cases) {
        // Each case starts from an empty narrative. The expected page is the bare body tag, the
        // anchor and the end line, with the response line, ending in "<BR>", inserted after the
        // body tag.
        ClearNarrative(state);
        state.ProcContext = {c.subject[0], c.subject[1], 0, 0, 3, 3, 0};
        act(25, c.params);
        NarrativeLines page{"<BODY>", NarrativeAnchorLine, NarrativeEndLine};
        if (*c.line != '\0')
            page.insert(page.begin() + 1, std::string(c.line) + "<BR>");
        EXPECT_EQ(state.NarrativeList, page) << c.what;
        // The response goes straight to the narrative, so the pending message must stay empty.
        EXPECT_EQ(state.DeferredMessage, "") << c.what << ": not in the pending message";
    }
}

// Style 1 has picture 1 behind the narrative; style 0 none.
TEST_F(PresentationActionsTest, ChangeStyleRenewsThePageFrame) {
    const struct {
        const char* what;
        int style;
        int background;
        const char* bodyTag;
    } cases[] = {
        {"a style with a background picture", 1, 1,
         "<BODY background=\"1\" bgproperties=\"fixed\">"},
        {"a style without", 0, 0, "<BODY>"},
    };
    // A lit current room and one narrative line set up the check that renewing the frame rewrites
    // only the body tag and keeps the text.
    state.CurrentRoom = 3;
    state.RoomLit = RoomIsLit;
    AppendNarrative(state, "Once upon a time.");
    for (const auto& c : cases) {
        // The window applies the style's picture as it applies the style.
        windows.onRecord = [&](const std::string& call) {
            // onRecord fires on every recorded window call. Only the call applying this case's
            // style sets the background that the expected body tag is built from.
            if (call == "ApplyNarrativeStyle " + std::to_string(c.style))
                state.BackgroundImage = c.background;
        };
        windows.calls.clear();
        act(51, std::to_string(c.style));
        EXPECT_EQ(windows.calls,
                  std::vector<std::string>{"ApplyNarrativeStyle " + std::to_string(c.style)})
            << c.what;
        // GV 31 records the chosen style.
        EXPECT_EQ(gv(31), c.style) << c.what;
        EXPECT_EQ(state.NarrativeList, (NarrativeLines{c.bodyTag, "Once upon a time.<BR>",
                                                       NarrativeAnchorLine, NarrativeEndLine}))
            << c.what;
        // The page frame is rebuilt at once, so the refresh flag for it is left unset.
        EXPECT_FALSE(state.RefreshFlags[RefreshPageFrame]) << c.what;
    }

    // Once GV 31's row is deleted, changing the style must not insert it again; row(31) then reads
    // "none".
    dm.SkeletonDB.run("DELETE FROM gv WHERE GVNum = 31");
    act(51, "1");
    EXPECT_EQ(row(31), "none") << "a missing row stays missing";
}

// The garden (3) holds the apple, the coin (no list message), the well, the gardener and the
// player; the player carries the lamp and the rope; the hall (4) holds the chest, the window
// and the ghost.
TEST_F(PresentationActionsTest, ListItemsOfARoomInAMessage) {
    // The coin has no list message, so it is listed as "[Object 5]". The last two items are joined
    // by "and", the others by commas.
    const std::string garden = "an apple (bitten), [Object 5], a stone well and Zoë";
    const std::string carried = "a brass lamp and rope";
    const std::string hall = "an oak chest, a window and a ghost";
    // For action 60, P0 is the form and P1 its argument: a room, a GV holding a room, an item or a
    // context slot. P2 is the message written and P3 is 1 for plain names or 2 for links.
    const struct {
        const char* what;
        const char* params;
        int message;
        std::string text;
    } cases[] = {
        {"a room", "1 3 960 1", 960, garden},
        {"a room as links", "1 3 960 2", 960,
         "an <a href=\"2:1:4\">apple (bitten)</a>, <a href=\"2:1:5\">[Object 5]</a>, a "
         "<a href=\"2:2:1\">stone well</a> and <a href=\"2:3:2\">Zoë</a>"},
        {"the room in a GV", "6 10 960 1", 960, carried},
        {"what is carried, as links", "6 10 960 2", 960,
         "a <a href=\"1:1:1\">brass lamp</a> and <a href=\"1:1:6\">rope</a>"},
        {"the room of an object", "2 6 960 1", 960, carried},
        {"the first room of a scenery item", "3 2 960 1", 960, hall},
        {"the room of a person", "4 3 960 1", 960, hall},
        {"the context subject's room", "5 1 960 1", 960, garden},
        {"the context object's room", "5 2 960 1", 960, carried},
        {"the action room", "5 3 960 1", 960, hall},
        {"the person room", "5 4 960 1", 960, garden},
        {"an object without a row stands nowhere", "2 99 960 1", 960, ""},
        {"another form writes nothing", "7 3 960 1", 960, "The sign reads:"},
        {"a missing message is not created", "1 3 999 1", 999, "none"},
    };
    const std::string text = "SELECT MsgText FROM m WHERE MsgNum = ?";
    // GV 10 holds 1. Form 6 reading it lists what the player carries, so room 1 stands for the
    // player's inventory here.
    setGv(10, 1);
    // The context subject is the apple in the garden and its object the carried rope. The action
    // room is the hall (4) and the person room the garden (3), which matches the four context
    // cases.
    state.ProcContext = {4, 1, 6, 1, 4, 3, 0};
    for (const auto& c : cases) {
        // The message is reset before each case, so the form-7 case, still reading "The sign
        // reads:", shows that nothing was written.
        dm.SkeletonDB.run("UPDATE m SET MsgText = 'The sign reads:' WHERE MsgNum = 960");
        act(60, c.params);
        EXPECT_EQ(firstRow(text, {c.message}), c.text) << c.what;
    }
}

TEST_F(PresentationActionsTest, ShowImageJoinsThePendingMessage) {
    // Procedure 501 is replaced by two steps. The image from action 50 must be appended to the
    // pending message the first step leaves, not shown apart from it.
    replace(501, "action 1: 900 0 1\naction 50: 1\n");
    EXPECT_EQ(run(501), "a <p ALIGN=CENTER><img src = 1></p>");
}

TEST_F(PresentationActionsTest, ClearNarrativeLeavesTheFrame) {
    state.BackgroundImage = 1;
    AppendNarrative(state, "Once upon a time.");
    AppendNarrative(state, "The end.");
    // Action 53 drops the appended lines but keeps the body tag with its background, the anchor
    // and the end line.
    act(53);
    EXPECT_EQ(state.NarrativeList, (NarrativeLines{"<BODY background=\"1\" bgproperties=\"fixed\">",
                                                   NarrativeAnchorLine, NarrativeEndLine}));
}

// Sound 1 is "chime"; the game has no sound 9.
TEST_F(PresentationActionsTest, PlaySoundByName) {
    const struct {
        const char* what;
        const char* params;
        std::vector<std::string> calls;
    } cases[] = {
        {"a sound of the game", "1", {"PlayWave: chime"}},
        {"a missing sound plays nothing", "9", {}},
        {"sound 0 plays nothing", "0", {}},
    };
    // A missing sound and sound 0 must make no window call at all. Clearing the calls per case
    // keeps one case's PlayWave from showing in the next.
    for (const auto& c : cases) {
        windows.calls.clear();
        act(59, c.params);
        EXPECT_EQ(windows.calls, c.calls) << c.what;
    }
}

} // namespace
} // namespace vesk
