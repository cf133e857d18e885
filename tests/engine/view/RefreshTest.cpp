// The view refresh at the end of a turn: what the refresh flags ask for, and the light rule of
// dark rooms.
#include "view/Refresh.h"

#include "ViewTest.h"
#include "narrative/Html.h"

namespace vesk {
namespace {

using RefreshTest = ViewTest;

// Raising only the page-frame flag in the lit garden redraws everything. That means the
// environment box, the inventory box and the compass, in that order, plus two narrative lines. It
// also leaves no flag raised and sets RoomLit to 1.
TEST_F(RefreshTest, EnteringALitRoomRedrawsEveryViewAndClearsEveryFlag) {
    state.RefreshFlags[RefreshPageFrame] = true;
    RefreshViews(ctx);
    EXPECT_EQ(windows.calls,
              (std::vector<std::string>{"SetItemList Environment: apple (bitten) [1:4] | stone "
                                        "well [2:1] | Zoë [3:2] | [Object 5] [1:5]",
                                        "SetItemList Inventory: brass lamp [1:1] | rope [1:6]",
                                        "SetCompassButtons 1010000000"}));
    EXPECT_EQ(narrativeText().size(), 2u) << "the description and the note";
    EXPECT_EQ(raisedFlags(), std::vector<int>{});
    EXPECT_EQ(state.RoomLit, 1);
}

// Each case raises only the listed flags. In the second case, RoomLit 0 in the lit garden refills
// the environment box from the cleared EnvironmentItems, so it sends an empty list and no
// narrative. Case six is the dark shed, which is lit by the carried lamp, so RoomLit stays 1 and
// only the compass is sent.
TEST_F(RefreshTest, OnlyTheFlagsSetAreServed) {
    const struct {
        const char* what;
        int room, roomLit;
        std::vector<int> flags;
        std::vector<std::string> calls;
        std::size_t lines;
    } cases[] = {
        {"nothing asked in a lit room", 3, 1, {}, {}, 0},
        {"the box refilled after darkness", 3, 0, {}, {"SetItemList Environment: "}, 0},
        {"the compass alone", 4, 1, {RefreshCompass}, {"SetCompassButtons 0000100010"}, 0},
        {"the description alone", 4, 1, {RefreshDescription}, {}, 1},
        {"the inventory alone",
         3,
         1,
         {RefreshInventory},
         {"SetItemList Inventory: brass lamp [1:1] | rope [1:6]"},
         0},
        {"a dark room with nothing asked keeps its light",
         5,
         1,
         {RefreshCompass},
         {"SetCompassButtons 0000001000"},
         0},
    };
    for (const auto& c : cases) {
        ClearNarrative(state);
        windows.calls.clear();
        state.CurrentRoom = c.room;
        state.RoomLit = static_cast<TRoomLit>(c.roomLit);
        state.EnvironmentItems.clear();
        state.RefreshFlags = {};
        for (int flag : c.flags)
            state.RefreshFlags[static_cast<std::size_t>(flag)] = true;
        RefreshViews(ctx);
        EXPECT_EQ(windows.calls, c.calls) << c.what;
        EXPECT_EQ(narrativeText().size(), c.lines) << c.what;
        EXPECT_EQ(raisedFlags(), std::vector<int>{}) << c.what;
        // Every case, dark shed included, must end with the room counted as lit.
        EXPECT_EQ(state.RoomLit, 1) << c.what;
    }
}

// In both the lit garden and the dark shed, the frame flag alone replaces the front of
// NarrativeList with BodyTag(1). It adds no narrative line and sends no window call.
// BackgroundImage is reset after each pass.
TEST_F(RefreshTest, TheFrameFlagRewritesTheBodyTagAndAppendsNoLine) {
    for (int room : {3, 5}) {
        ClearNarrative(state);
        AppendNarrative(state, "Earlier.");
        state.BackgroundImage = 1;
        state.CurrentRoom = room;
        state.RoomLit = room == 3 ? RoomIsLit : RoomIsDark;
        state.RefreshFlags = {false, false, false, false, false, true};
        RefreshViews(ctx);
        EXPECT_EQ(state.NarrativeList.front(), BodyTag(1)) << "room " << room;
        EXPECT_EQ(narrativeText(), std::vector<std::string>{"Earlier.<BR>"}) << "room " << room;
        EXPECT_EQ(raisedFlags(), std::vector<int>{}) << "room " << room;
        state.BackgroundImage = 0;
    }
    EXPECT_TRUE(windows.calls.empty());
}

// The shed gets picture 1, and each case rearranges the light before entering the game. When lit,
// the picture line opens the description. When dark, the room's dark message is shown instead, or
// "It is pitch dark." when RDarkMsg is 0, and flag 1 stays raised. A lamp inside the carried
// object 3 (OContainer 21) does not light the room.
TEST_F(RefreshTest, ADarkRoomIsLitOnlyByTheListsOrThePlayer) {
    const std::string shedLit = "The shed smells of oil and old sacks. ";
    const struct {
        const char* what;
        std::vector<const char*> changes;
        std::vector<std::string> lines;
        std::string environmentBox;
        int roomLit;
        bool pictureLeft;
    } cases[] = {
        {"carrying the lamp",
         {},
         {"<p ALIGN=CENTER><img src = 1></p>" + shedLit + "<BR>"},
         "SetItemList Environment: ",
         1,
         false},
        {"the lamp lying in the shed",
         {"UPDATE o SET ORm = 5 WHERE ONum = 1"},
         {"<p ALIGN=CENTER><img src = 1></p>" + shedLit +
          "You can see the <a href=\"2:1:1\">brass lamp</a>. <BR>"},
         "SetItemList Environment: brass lamp [1:1]",
         1,
         false},
        {"no light: the dark message, an empty box",
         {"UPDATE o SET ORm = 2 WHERE ONum = 1", "UPDATE o SET ORm = 5 WHERE ONum = 6"},
         {"It is too dark to see inside the shed.<BR>"},
         "SetItemList Environment: ",
         0,
         true},
        {"no light and no dark message",
         {"UPDATE o SET ORm = 2 WHERE ONum = 1", "UPDATE r SET RDarkMsg = 0 WHERE RNum = 5"},
         {"It is pitch dark.<BR>"},
         "SetItemList Environment: ",
         0,
         true},
        {"the lamp inside a carried box is not in the inventory box",
         {"UPDATE o SET ORm = 21 WHERE ONum = 1",
          "UPDATE o SET ORm = 1, OContainer = 21 WHERE ONum = 3"},
         {"It is too dark to see inside the shed.<BR>"},
         "SetItemList Environment: ",
         0,
         true},
        {"the player gives light",
         {"UPDATE o SET ORm = 2 WHERE ONum = 1",
          "UPDATE v SET ProgNum = 2 WHERE INum = 1 AND IType = 3 AND VerbNum = 14"},
         {"<p ALIGN=CENTER><img src = 1></p>" + shedLit + "<BR>"},
         "SetItemList Environment: ",
         1,
         false},
    };
    for (const auto& c : cases) {
        Transaction undone(dm.SkeletonDB);
        dm.RunSQL("UPDATE r SET RImage = 1 WHERE RNum = 5");
        for (const char* change : c.changes)
            dm.RunSQL(change);
        ClearNarrative(state);
        windows.calls.clear();
        state.CurrentRoom = 5;
        enterGame();
        RefreshViews(ctx);
        EXPECT_EQ(narrativeText(), c.lines) << c.what;
        // Exactly three calls are expected: calls[1] is the environment box and calls[2] is the
        // compass. The test does not inspect calls[0].
        ASSERT_EQ(windows.calls.size(), 3u) << c.what;
        EXPECT_EQ(windows.calls[1], c.environmentBox) << c.what;
        EXPECT_EQ(windows.calls[2], "SetCompassButtons 0000001000") << c.what;
        EXPECT_EQ(state.RoomLit, c.roomLit) << c.what;
        EXPECT_EQ(raisedFlags(), c.pictureLeft ? std::vector<int>{1} : std::vector<int>{})
            << c.what;
    }
}

// Only flag 3 is raised, yet a change in light alone redraws the description. Dark to lit appends
// the shed's description. Once the lamp is moved away, lit to dark appends the dark message and
// sends both boxes, with only the rope left in the inventory.
TEST_F(RefreshTest, LightComingAndGoingRedrawsTheRoomWithoutBeingAsked) {
    state.CurrentRoom = 5;
    state.RefreshFlags = {false, false, false, true, false, false};

    state.RoomLit = RoomIsDark; // it was dark, and the lamp is carried again
    RefreshViews(ctx);
    EXPECT_EQ(state.RoomLit, 1);
    EXPECT_EQ(narrativeText(),
              std::vector<std::string>{"The shed smells of oil and old sacks. <BR>"});

    dm.RunSQL("UPDATE o SET ORm = 2 WHERE ONum = 1"); // the lamp is gone
    ClearNarrative(state);
    windows.calls.clear();
    state.RefreshFlags = {false, false, false, true, false, false};
    RefreshViews(ctx);
    EXPECT_EQ(state.RoomLit, 0);
    EXPECT_EQ(narrativeText(),
              std::vector<std::string>{"It is too dark to see inside the shed.<BR>"});
    EXPECT_EQ(windows.calls, (std::vector<std::string>{"SetItemList Inventory: rope [1:6]",
                                                       "SetItemList Environment: "}));
}

} // namespace
} // namespace vesk
