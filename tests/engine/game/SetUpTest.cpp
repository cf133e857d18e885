// Setting a game up: progress, map, menus, the current position, fonts, settings, testing
// views, about text and sounds; a database that does not open stops it.
#include "game/SetUp.h"

#include "EngineTest.h"
#include "game/Fonts.h"
#include "game/Settings.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace vesk {
namespace {

using Lines = std::vector<std::string>;

// setUp clears the recorded window calls first, so a test sees only those that set-up makes.
// setSystemRow writes one column of a gv system row into SQL built from its arguments.
class SetUpTest : public EngineTest {
protected:
    bool setUp() {
        windows.calls.clear();
        return SetUpGame(ctx, StatusBar::Main, 10);
    }
    void setSystemRow(int row, const std::string& column, const std::string& value) {
        dm.SkeletonDB.run("UPDATE gv SET " + column + " = " + value +
                          " WHERE GVNum = " + std::to_string(row));
    }
};

// The cottage: map level 1 discovered, level 2 not; dark-green map backgrounds; the help file,
// web page and about text of its comment rows; score "out of" 100; testing mode off.
TEST_F(SetUpTest, TheCottageIsSetUpStepByStep) {
    ASSERT_TRUE(setUp());
    const std::string colours = "MeasureMapColours 32768 0 16777215 8388608 65280";
    // The exact order: three progress steps, then the map's set-up with ten colour measures and
    // ten tabs. After that come the views, the help and website menus, a fourth step, the fonts,
    // the score, the Tools menu and the about text.
    Lines expected = {
        "StepProgress Main 10: Reading Data...",
        "StepProgress Main 10: Preparing DB...",
        "StepProgress Main 10: Rebuilding Maps...",
        "SetupAllMapLevels",
    };
    // One colour measure for each of the ten levels, all derived from the background 32768.
    expected.insert(expected.end(), 10, colours);
    expected.push_back("SetMapLevelTabVisible 1 true");
    for (int level = 2; level <= 10; ++level)
        expected.push_back("SetMapLevelTabVisible " + std::to_string(level) + " false");
    const Lines rest = {
        "RedrawMapLevel 1",
        "ResetGameViews",
        "SetGameHelpMenu: cottage.htm",
        "SetGameWebsiteMenu: https://example.org/cottage",
        "StepProgress Main 10: Initialising...",
        "ApplyGameFonts: 0 0 8 Arial [] 16777215 | 0 0 9 Arial [B] 15790320 | "
        "0 0 8 Arial [I] 12632256",
        "SetStatusText 2: Score: 0 out of 100",
        "SetToolsMenuVisible false",
        "SetAboutText: A tiny world for testing the player.",
    };
    expected.insert(expected.end(), rest.begin(), rest.end());
    EXPECT_EQ(windows.calls, expected);

    // The position is read from the player's row: room 3, with parent 0 because the room is drawn
    // in a cell of its own.
    EXPECT_EQ(state.CurrentRoom, 3);
    EXPECT_EQ(state.RoomLit, -1);
    EXPECT_EQ(state.CurrentRoomParent, 0);
    EXPECT_EQ(state.MapViews[0].Rows, 3);
    EXPECT_EQ(state.MapViews[0].Cols, 4);
    EXPECT_EQ(state.MapColours[1].Background, 32768u);
    EXPECT_EQ(state.CurrentInfo.FileName, "Untitled");
    // With no saved position, the game is Untitled in the game folder's Saved Games and not
    // modified.
    EXPECT_EQ(state.CurrentInfo.Folder, game.folder() / "Saved Games");
    EXPECT_FALSE(state.CurrentInfo.Modified);
    // Set-up plays exactly one sound, "chime".
    ASSERT_EQ(windows.waves.waves.size(), 1u);
    EXPECT_EQ(windows.waves.waves[0].first, "chime");
}

// CurrentRoomParent names the room in whose map cell the current room is drawn.
TEST_F(SetUpTest, ThePlayerInARoomDrawnInsideItsParentsCell) {
    dm.SkeletonDB.run("UPDATE pp SET PRm = 7 WHERE PNum = 1"); // the porch, in the hall's cell
    ASSERT_TRUE(setUp());
    EXPECT_EQ(state.CurrentRoom, 7);
    EXPECT_EQ(state.CurrentRoomParent, 4);
}

// Rows -1, -98, -99, -6, -7, -12, -9, -11, -31 and -3 set the turn, first person, definite
// articles, testing mode, flagging of new choices, map update mode, score mode, score, strength
// and start-up procedure. A 1 in row -99 turns definite articles off.
TEST_F(SetUpTest, EverySettingComesFromItsSystemRow) {
    // Leftovers of a game played before.
    state.MoveVerdict = MoveAllowReported;
    state.GameState = GameRestartAsked;
    const struct {
        int row;
        int value;
    } rows[] = {{-1, 12}, {-98, 1}, {-99, 1},  {-6, 0},   {-7, 1},
                {-12, 1}, {-9, 2},  {-11, 40}, {-31, 25}, {-3, 9}};
    for (const auto& row : rows)
        setSystemRow(row.row, "GVVal", std::to_string(row.value));
    ASSERT_TRUE(setUp());

    EXPECT_EQ(state.GameTurn, 12);
    EXPECT_TRUE(state.FirstPerson);
    EXPECT_FALSE(state.DefiniteArticles);
    EXPECT_FALSE(state.TestingMode);
    EXPECT_TRUE(state.FlagNewChoices);
    EXPECT_TRUE(state.MapUpdateMode);
    EXPECT_EQ(state.ScoreMode, 2);
    EXPECT_EQ(state.Score, 40);
    EXPECT_EQ(windows.callsTo("SetStatusText"), Lines{"SetStatusText 2: Score: 40%"});
    EXPECT_EQ(state.Strength, 25);
    EXPECT_EQ(state.StartupProcedure, 9);
    EXPECT_EQ(state.MoveVerdict, MovePreventSilent);
    EXPECT_EQ(state.GameState, GameRunning);
}

// With score mode 0, the 40 in row -11 is not kept: the score itself becomes 0, not just hidden.
TEST_F(SetUpTest, WithoutAScoreModeTheScoreIsZeroAndThePanelEmpty) {
    setSystemRow(-9, "GVVal", "0");
    setSystemRow(-11, "GVVal", "40");
    ASSERT_TRUE(setUp());
    EXPECT_EQ(state.Score, 0);
    EXPECT_EQ(windows.callsTo("SetStatusText"), Lines{"SetStatusText 2: "});
}

// ReadGameSettings alone. A NULL reads like a missing row, every number falls to 0, and testing
// mode goes off. Definite articles come back on.
TEST_F(SetUpTest, MissingOrEmptySystemRowsReadAsTheirDefaults) {
    state.TestingMode = true;
    state.Score = 5;
    state.Strength = 5;
    dm.SkeletonDB.run("DELETE FROM gv WHERE GVNum IN (-1, -3, -6, -9, -11, -31, -98)");
    dm.SkeletonDB.run("UPDATE gv SET GVVal = NULL WHERE GVNum = -99");
    ReadGameSettings(ctx);
    EXPECT_EQ(state.GameTurn, 0);
    EXPECT_FALSE(state.FirstPerson);
    EXPECT_TRUE(state.DefiniteArticles);
    EXPECT_FALSE(state.TestingMode);
    EXPECT_EQ(state.ScoreMode, 0);
    EXPECT_EQ(state.Score, 0);
    EXPECT_EQ(state.Strength, 0);
    EXPECT_EQ(state.StartupProcedure, 0);
}

// In testing mode, the Tools call is followed straight away by filling name lists 1 to 10 and 15,
// and then by building the item tree.
TEST_F(SetUpTest, TestingModeShowsToolsFillsTheNameListsAndRebuildsTheTree) {
    setSystemRow(-6, "GVVal", "1");
    ASSERT_TRUE(setUp());
    EXPECT_TRUE(state.TestingMode);
    const Lines calls = windows.calls;
    const auto tools = std::find(calls.begin(), calls.end(), "SetToolsMenuVisible true");
    ASSERT_NE(tools, calls.end());
    // The twelve calls that follow the Tools call.
    const Lines after(tools + 1, tools + 13);
    EXPECT_EQ(after,
              (Lines{"FillNameList 1", "FillNameList 2", "FillNameList 3", "FillNameList 4",
                     "FillNameList 5", "FillNameList 6", "FillNameList 7", "FillNameList 8",
                     "FillNameList 9", "FillNameList 10", "FillNameList 15", "BuildItemTree"}));
}

// Outside testing mode, no list is filled, and every name list left by an earlier game must end
// empty.
TEST_F(SetUpTest, OutsideTestingModeNoNameListIsFilledAndThoseOfTheGameBeforeAreEmptied) {
    // Lists of a game set up before in testing mode.
    const std::vector<NameList*> lists{&state.ObjectNames, &state.PeopleNames, &state.RoomNames,
                                       &state.ChoiceNames2, &state.ClassNames};
    for (NameList* list : lists)
        list->push_back({"Kitchen", {1, 4, 4}});
    ASSERT_TRUE(setUp());
    EXPECT_TRUE(windows.callsTo("FillNameList").empty());
    EXPECT_TRUE(windows.callsTo("BuildItemTree").empty());
    for (const NameList* list : lists)
        EXPECT_TRUE(list->empty());
}

// Without comment rows of type 99, the help and website menus get empty text and the about text is
// emptied. The position is still set to Untitled.
TEST_F(SetUpTest, MissingGameTextsHideTheMenusAndEmptyTheAboutText) {
    dm.SkeletonDB.run("DELETE FROM c WHERE CType = 99");
    ASSERT_TRUE(setUp());
    EXPECT_EQ(windows.callsTo("SetGameHelpMenu"), Lines{"SetGameHelpMenu: "});
    EXPECT_EQ(windows.callsTo("SetGameWebsiteMenu"), Lines{"SetGameWebsiteMenu: "});
    EXPECT_EQ(windows.callsTo("SetAboutText"), Lines{"SetAboutText: "});
    EXPECT_EQ(state.CurrentInfo.FileName, "Untitled");
}

// The database file is closed and overwritten with text, so it fails to open. Set-up returns false
// after two progress steps and clears DatabaseOK. It leaves CurrentRoom at 42 and never sets the
// about text.
TEST_F(SetUpTest, ADatabaseThatDoesNotOpenStopsSetUp) {
    database.CloseGameDatabase();
    std::ofstream(game.databaseFile(), std::ios::trunc) << "no game database";
    state.CurrentRoom = 42;
    EXPECT_FALSE(setUp());
    EXPECT_FALSE(state.DatabaseOK);
    const Lines progress = windows.callsTo("StepProgress");
    EXPECT_EQ(progress, (Lines{"StepProgress Main 10: Reading Data...",
                               "StepProgress Main 10: Preparing DB..."}));
    EXPECT_EQ(state.CurrentRoom, 42);
    EXPECT_TRUE(windows.callsTo("SetAboutText").empty());
}

// SetCurrentPosition splits the path at / or \, giving "/" for a file in the root and an empty
// folder for a bare name. Empty or Untitled give Untitled in AppDir's Saved Games, and Modified is
// cleared each time.
TEST(SetCurrentPositionTest, ThePathOfTheLastSavedPosition) {
    const struct {
        const char* what;
        const char* path;
        const char* fileName;
        const char* folder; // none: AppDir's "Saved Games"
    } cases[] = {
        {"never saved", "", "Untitled", nullptr},
        {"untitled", "Untitled", "Untitled", nullptr},
        {"saved here", "/home/ann/Saved Games/cottage.VSG", "cottage.VSG", "/home/ann/Saved Games"},
        {"saved under Windows", "C:\\VESK\\Saved Games\\cottage.VSG", "cottage.VSG",
         "C:\\VESK\\Saved Games"},
        {"a file in the root", "/cottage.VSG", "cottage.VSG", "/"},
        {"a bare file name", "cottage.VSG", "cottage.VSG", ""},
    };
    for (const auto& c : cases) {
        StoreState state;
        state.AppDir = "/opt/vesk";
        state.CurrentInfo = {"old.VSG", "/old", true};
        SetCurrentPosition(state, c.path);
        EXPECT_EQ(state.CurrentInfo.FileName, c.fileName) << c.what;
        const std::filesystem::path folder =
            c.folder ? std::filesystem::path(c.folder) : state.AppDir / "Saved Games";
        EXPECT_EQ(state.CurrentInfo.Folder, folder) << c.what;
        EXPECT_FALSE(state.CurrentInfo.Modified) << c.what;
    }
}

using FontsTest = EngineTest;

// Each upper-case B, I, U or S turns its style on, in any order. Other characters are skipped, so
// "Bold" gives bold only and lower case gives none.
TEST_F(FontsTest, StyleLettersOnlyAdd) {
    const struct {
        const char* letters;
        FontStyleSet styles; // bold, italic, underline, strike-out
    } cases[] = {
        {"", {}},
        {"BU", {true, false, true, false}},
        {"SIBU", {true, true, true, true}},
        {"bius", {}}, // lower case is no style letter
        {"Bold", {true, false, false, false}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StylesFromLetters(c.letters), c.styles) << c.letters;
}

// Font rows are read as numbers. 'clRed', an empty text, NULL columns and missing rows each give
// that group's default. '-16777201' is read as the system colour 0xFF00000F. By default all three
// groups use 8-point MS Sans Serif. Group 1 is bold, and group 2 is italic in button face on
// button face.
TEST_F(FontsTest, TextsThatAreNoNumberAndMissingRowsGiveTheDefaults) {
    const TColor window = 0xFF000005, windowText = 0xFF000008, buttonFace = 0xFF00000F;
    dm.SkeletonDB.run("UPDATE gv SET GVDesc = 'clRed' WHERE GVNum = -14");
    dm.SkeletonDB.run("UPDATE gv SET GVDesc = '' WHERE GVNum = -24");
    dm.SkeletonDB.run("UPDATE gv SET GVDesc = '-16777201' WHERE GVNum = -29");
    dm.SkeletonDB.run("DELETE FROM gv WHERE GVNum IN (-15, -16, -23, -27, -28)");
    dm.SkeletonDB.run("UPDATE gv SET GVVal = NULL, GVDesc = NULL WHERE GVNum = -30");
    const GameFonts fonts = ReadGameFonts(dm);

    EXPECT_EQ(fonts[0], (GameFontGroup{0, windowText, 8, "MS Sans Serif", {}, window}));
    EXPECT_EQ(
        fonts[1],
        (GameFontGroup{0, windowText, 8, "MS Sans Serif", {true, false, false, false}, window}));
    EXPECT_EQ(fonts[2],
              (GameFontGroup{
                  0, buttonFace, 8, "MS Sans Serif", {false, true, false, false}, buttonFace}));
}

} // namespace
} // namespace vesk
