// What the map's description and notes windows show for a map cell, and the notes on rooms.
#include "view/MapRoomText.h"

#include "EngineTest.h"
#include "view/RoomDescription.h"
#include "view/RoomNotes.h"

namespace vesk {
namespace {

using MapRoomTextTest = EngineTest;

// TruncatedDescription drops the first count characters and a blank right after them, then
// upper-cases the first letter left. For example, "abc def" with 3 loses "abc" and the blank and
// becomes "Def", while with 2 it becomes "C def". A count of 0 or less keeps the text. A count
// that reaches the end, or leaves only a blank, gives "". "Zoë" counts as three characters, even
// though ë takes more than one byte.
TEST(TruncatedDescription, LeavesOutTheCountedCharacters) {
    const struct {
        const char* what;
        const char* text;
        int count;
        const char* shown;
    } cases[] = {
        {"no count", "abc def", 0, "abc def"},
        {"a count below 0", "abc def", -2, "abc def"},
        {"the blank after the count goes too", "abc def", 3, "Def"},
        {"a letter after the count stays", "abc def", 2, "C def"},
        {"a count of the whole length", "abc", 3, ""},
        {"a count beyond the text", "abc", 9, ""},
        {"only a blank is left", "abc ", 3, ""},
        {"characters, not bytes, are counted", "Zoë sings", 3, "Sings"},
        {"a Latin-1 letter is upper-cased", "ab été", 3, "Été"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TruncatedDescription(c.text, c.count), c.shown) << c.what;
}

// A cell is {row, column, level}. Cell 1,1,1 holds both the hall (4) and the porch (7), and the
// first room, 4, is reported. execScript is used so that one change can hold two statements
// separated by ";". The fourth value of an m row is the truncation count. For example, message 16
// shows as "Narrow porch opens off the hall.", which matches "A narrow porch opens off the hall."
// with two characters and the blank dropped.
TEST_F(MapRoomTextTest, ACellShowsItsRoomsDescription) {
    const struct {
        const char* what;
        const char* change; // SQL run first; empty: none
        TSelectedRoom cell; // row, column, level
        int room;
        const char* description;
        const char* note;
    } cases[] = {
        {"the garden's last description, and its note",
         "",
         {2, 1, 1},
         3,
         "You stand in a small walled garden.  Roses climb the old walls.",
         "The roses need water."},
        {"the hall's cell holds the porch too: the first room is shown",
         "",
         {1, 1, 1},
         4,
         "You are in the hall of the cottage. A ladder leads up.",
         ""},
        {"the appearance chooses the chain",
         "UPDATE r SET RDescMsg = 100 WHERE RNum = 4; "
         "INSERT INTO v VALUES (4, 4, 12, 1, NULL, NULL)",
         {1, 1, 1},
         4,
         "The gate stands open.  A path leads on.",
         ""},
        {"the last description with its own switch",
         "UPDATE r SET MRptMsg = 100, MRptApp = 9 WHERE RNum = 4",
         {1, 1, 1},
         4,
         "The gate is gone.",
         ""},
        {"the message's truncation count",
         "UPDATE r SET MRptMsg = 16 WHERE RNum = 4",
         {1, 1, 1},
         4,
         "Narrow porch opens off the hall.",
         ""},
        {"a truncation count of 3 on abc def",
         "INSERT INTO m VALUES (200, 'abc def', 0, 3, '', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0); "
         "UPDATE r SET RDescMsg = 200 WHERE RNum = 4",
         {1, 1, 1},
         4,
         "Def",
         ""},
        {"a truncation count beyond the text",
         "INSERT INTO m VALUES (200, 'abc', 0, 8, '', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0); "
         "UPDATE r SET RDescMsg = 200 WHERE RNum = 4",
         {1, 1, 1},
         4,
         "",
         ""},
        {"a stored empty note is no note",
         "INSERT INTO c VALUES (4, 4, '')",
         {1, 1, 1},
         4,
         "You are in the hall of the cottage. A ladder leads up.",
         ""},
    };
    for (const auto& c : cases) {
        Transaction undone(dm.SkeletonDB);
        if (*c.change)
            dm.SkeletonDB.execScript(c.change);
        const std::optional<MapRoomText> text = DescribeMapCell(ctx, c.cell);
        ASSERT_TRUE(text) << c.what;
        EXPECT_EQ(text->Room, c.room) << c.what;
        EXPECT_EQ(text->Description, c.description) << c.what;
        EXPECT_EQ(text->Note, c.note) << c.what;
    }
}

// A map cell counts only light that is in the room itself. The carried lamp lights nothing, even
// while the player stands in the shed. A lamp lying in the shed does light it. The player's giving
// light (verb 14 with ProgNum 2) counts only while the current room is the shed. A stored last
// description (MRptMsg 14) is shown even when the room is dark.
TEST_F(MapRoomTextTest, ADarkRoomIsLitOnlyByWhatIsInIt) {
    // The shed (room 5, cell 2, 2 of level 1) is dark and was never described; the player
    // carries the lamp, which gives light.
    const TSelectedRoom shed{2, 2, 1};
    const char* described = "The shed smells of oil and old sacks.";
    const struct {
        const char* what;
        const char* change;
        int currentRoom;
        const char* description;
    } cases[] = {
        {"the lamp carried elsewhere", "", 3, PitchDarkText},
        {"the lamp carried in the shed", "", 5, PitchDarkText},
        {"the lamp standing in the shed", "UPDATE o SET ORm = 5 WHERE ONum = 1", 3, described},
        {"the player giving light in the shed",
         "UPDATE v SET ProgNum = 2 WHERE INum = 1 AND IType = 3 AND VerbNum = 14", 5, described},
        {"the player giving light elsewhere",
         "UPDATE v SET ProgNum = 2 WHERE INum = 1 AND IType = 3 AND VerbNum = 14", 3,
         PitchDarkText},
        {"a dark room's last description is shown all the same",
         "UPDATE r SET MRptMsg = 14 WHERE RNum = 5", 3, "It is too dark to see inside the shed."},
    };
    for (const auto& c : cases) {
        Transaction undone(dm.SkeletonDB);
        if (*c.change)
            dm.SkeletonDB.execScript(c.change);
        state.CurrentRoom = c.currentRoom;
        const std::optional<MapRoomText> text = DescribeMapCell(ctx, shed);
        ASSERT_TRUE(text) << c.what;
        EXPECT_EQ(text->Description, c.description) << c.what;
    }
}

// There is no room for level -1, for the empty cell {0, 3, 1}, or for level 7.
TEST_F(MapRoomTextTest, NoRoomBehindNoSelectionOrAnEmptyCell) {
    EXPECT_FALSE(DescribeMapCell(ctx, {2, 1, -1}));
    EXPECT_FALSE(DescribeMapCell(ctx, {0, 3, 1}));
    EXPECT_FALSE(DescribeMapCell(ctx, {2, 1, 7}));
}

// ReadRoomNote tells a missing row (nullopt) apart from a stored empty note (""). Writing edits
// room 3's existing note and adds a row for room 4, so two CType 4 rows remain.
TEST_F(MapRoomTextTest, NotesAreEditedOrAdded) {
    EXPECT_EQ(ReadRoomNote(dm, 3), "The roses need water.");
    EXPECT_EQ(ReadRoomNote(dm, 4), std::nullopt);

    WriteRoomNote(dm, 3, "Water them daily.\r\nAnd prune.");
    WriteRoomNote(dm, 4, "");
    EXPECT_EQ(ReadRoomNote(dm, 3), "Water them daily.\r\nAnd prune.");
    EXPECT_EQ(ReadRoomNote(dm, 4), "");
    Statement& notes = dm.SkeletonDB.statement("SELECT count(*) FROM c WHERE CType = 4");
    // Reset before stepping, so the count is read from the first result row.
    notes.reset();
    ASSERT_TRUE(notes.step());
    EXPECT_EQ(notes.columnInt64(0), 2);
}

} // namespace
} // namespace vesk
