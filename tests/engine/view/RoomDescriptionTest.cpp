// Describing the room the player is in, as the refresh after entering it does: the description,
// the active messages, the picture, what can be seen, and the player's note.
#include "view/RoomDescription.h"

#include "ViewTest.h"
#include "view/ItemLists.h"
#include "view/Refresh.h"

namespace vesk {
namespace {

using RoomDescriptionTest = ViewTest;

// The garden's environment sentence ends its line with "<BR>". It is appended to the description
// after a blank, or directly after the last active message.
const char* const gardenSeen =
    "You can see the <a href=\"2:1:4\">apple (bitten)</a>, <a href=\"2:1:5\">[Object 5]</a>, the "
    "<a href=\"2:2:1\">stone well</a> and <a href=\"2:3:2\">Zoë</a>. <BR>";
const char* const hallSeen = "You can see the <a href=\"2:1:3\">oak chest</a>, the "
                             "<a href=\"2:2:2\">window</a> and the <a href=\"2:3:3\">ghost</a>. "
                             "<BR>";

// Each case checks the narrative lines, that no flag is left raised, and, where mapCell is not 0,
// the last message and switch recorded on that cell's room row. The porch, room 7, records message
// 16 on the hall's row, 4. Active messages follow "<BR><BR>", objects before people. The note is
// HTML-escaped, with CR LF turned into "<BR>".
TEST_F(RoomDescriptionTest, EnteringARoomDescribesItWithWhatCanBeSeen) {
    const std::string garden = "You stand in a small walled garden.  Roses climb the old walls.";
    const std::string hall = "You are in the hall of the cottage. A ladder leads up.";
    const std::string picture = "<p ALIGN=CENTER><img src = 1></p>";
    const struct {
        const char* what;
        const char* change; // SQL run first; empty for none
        int room;
        bool pictureAsked;
        std::vector<std::string> lines;
        int mapCell, repeatMessage, repeatSwitch;
    } cases[] = {
        {"the garden: picture, description, items, note",
         "",
         3,
         true,
         {picture + garden + " " + gardenSeen, "The roses need water.<BR>"},
         3,
         10,
         0},
        {"the garden again: no picture without flag 1",
         "",
         3,
         false,
         {garden + " " + gardenSeen, "The roses need water.<BR>"},
         3,
         10,
         0},
        {"the garden's appearance is the switch",
         "UPDATE v SET ProgNum = 1 WHERE INum = 3 AND IType = 4 AND VerbNum = 12",
         3,
         false,
         {garden + " " + gardenSeen, "The roses need water.<BR>"},
         3,
         10,
         1},
        {"the hall: a person's active message after a paragraph break",
         "",
         4,
         true,
         {hall + "<BR><BR>A pale ghost drifts near the ladder. " + hallSeen},
         4,
         12,
         0},
        {"objects' active messages come before people's",
         "INSERT INTO v VALUES (3, 1, 17, 72, NULL, NULL)",
         4,
         false,
         {hall + "<BR><BR>The shed door creaks.  A pale ghost drifts near the ladder. " + hallSeen},
         4,
         12,
         0},
        {"the player's own active message",
         "INSERT INTO v VALUES (1, 3, 17, 61, NULL, NULL)",
         3,
         false,
         {garden + "<BR><BR>You eat it. Delicious. " + gardenSeen, "The roses need water.<BR>"},
         3,
         10,
         0},
        {"the porch, empty, drawn in the hall's cell: one blank before the end",
         "INSERT INTO c VALUES (4, 4, 'Hall and porch.')",
         7,
         true,
         {"A narrow porch opens off the hall. <BR>", "Hall and porch.<BR>"},
         4,
         16,
         0},
        {"the note is the user's text",
         "UPDATE c SET CText = 'Roses <red> & \"white\"' || char(13) || char(10) || 'Water.' "
         "WHERE CNum = 3 AND CType = 4",
         3,
         false,
         {garden + " " + gardenSeen, "Roses &lt;red&gt; &amp; &quot;white&quot;<BR>Water.<BR>"},
         3,
         10,
         0},
        {"a room without a row",
         "",
         99,
         true,
         {"Error locating details for room [99] <BR>"},
         0,
         0,
         0},
        {"a room without a description message",
         "",
         30,
         true,
         {"Error retrieving description for room [30] <BR>"},
         30,
         0,
         0},
    };
    for (const auto& c : cases) {
        Transaction undone(dm.SkeletonDB);
        if (*c.change)
            dm.RunSQL(c.change);
        ClearNarrative(state);
        state.CurrentRoom = c.room;
        enterGame();
        state.RefreshFlags[RefreshPicture] = c.pictureAsked;
        RefreshViews(ctx);
        EXPECT_EQ(narrativeText(), c.lines) << c.what;
        EXPECT_EQ(raisedFlags(), std::vector<int>{})
            << c.what << ": flag 1 cleared, picture or not";
        // A mapCell of 0 skips the check, as for room 99, which has no row to record on.
        if (c.mapCell != 0) {
            ASSERT_TRUE(dm.tblRooms.findKey({c.mapCell})) << c.what;
            EXPECT_EQ(dm.tblRooms.field("MRptMsg").asInt(), c.repeatMessage) << c.what;
            EXPECT_EQ(dm.tblRooms.field("MRptApp").asInt(), c.repeatSwitch) << c.what;
        }
    }
}

// In the dark shed, the description is just the dark message and the note. The ghost's active
// message is left out, and so is the environment text, although it was built non-empty first.
// Flags 1, 3 and 4 stay raised. MRptMsg records 14, the message shown as "It is too dark to see
// inside the shed."
TEST_F(RoomDescriptionTest, ADarkDescriptionIsTheDarkMessageAndTheNoteOnly) {
    dm.RunSQL("UPDATE r SET RImage = 1 WHERE RNum = 5");
    dm.RunSQL("INSERT INTO v VALUES (3, 3, 17, 63, NULL, NULL)"); // the ghost's message ...
    dm.RunSQL("UPDATE pp SET PRm = 5 WHERE PNum = 3");            // ... and the ghost in the shed
    dm.RunSQL("INSERT INTO c VALUES (5, 4, 'Bring a light.')");
    state.CurrentRoom = 5;
    BuildItemList(ctx, ItemListBox::Environment);
    ASSERT_FALSE(state.EnvironmentText.empty());
    DescribeRoom(ctx, false);
    EXPECT_EQ(narrativeText(),
              (std::vector<std::string>{"It is too dark to see inside the shed.<BR>",
                                        "Bring a light.<BR>"}));
    EXPECT_EQ(raisedFlags(), (std::vector<int>{1, 3, 4})) << "the picture waits for light";
    ASSERT_TRUE(dm.tblRooms.findKey({5}));
    EXPECT_EQ(dm.tblRooms.field("MRptMsg").asInt(), 14);

    // With no dark message, the generic text "It is pitch dark." replaces it.
    dm.RunSQL("UPDATE r SET RDarkMsg = 0 WHERE RNum = 5");
    ClearNarrative(state);
    DescribeRoom(ctx, false);
    EXPECT_EQ(narrativeText(),
              (std::vector<std::string>{"It is pitch dark.<BR>", "Bring a light.<BR>"}));
}

} // namespace
} // namespace vesk
