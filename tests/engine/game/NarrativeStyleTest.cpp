// Choosing the narrative style: the game's style rows or the user's own style.
#include "game/NarrativeStyle.h"

#include "FixtureGame.h"
#include "gamedb/Data.h"

#include <gtest/gtest.h>

namespace vesk {
namespace {

// Opens the cottage database with odd-styles.sql added. It fills the user's own style in state
// with values unlike the pane's starting style in before, so each test can tell where every field
// came from.
class NarrativeStyleTest : public ::testing::Test {
protected:
    void SetUp() override {
        dm.DatabaseFile = game.databaseFile();
        dm.OpenDataSets();
        state.TextSize = 14;
        state.FontName = "Tahoma";
        state.BackColour = 0xA00000;
        state.TextColour = 0x8AF4ED;
        state.LinkColour = 0xFFFFFF;
        state.InputColour = 0x16FA22;
        state.InputColourHTML = "#010203";
        state.BackgroundImage = 9;
        state.StyleRecord = 77;
    }

    fixture::FixtureGame game{{"cottage.sql", "odd-styles.sql"}};
    TSKELDM dm;
    SharedState state;
    // System colours resolve to their index, so that a test sees which one was asked for.
    SystemColourResolver resolve = [](int index) { return static_cast<TColor>(index); };
    // The pane's style before the choice; a field the choice leaves alone keeps its value from
    // here.
    PaneStyle before{"Times New Roman", 10, 0x111111, 0x222222, 0x333333};
};

// With UseAdventureStyle, the given style row sets the font and three pane colours from their
// texts. The size still comes from TextSize, and the fourth colour becomes the echo's HTML.
// clLime, 0x00FF00, is written #00FF00 with its low byte as red.
TEST_F(NarrativeStyleTest, TheAdventureStyleTakesTheGamesRow) {
    state.UseAdventureStyle = true;
    PaneStyle pane = before;
    ChooseNarrativeStyle(state, dm, 1, pane, resolve);
    // Style 1: 'Georgia', '$00202020', 'clSilver', 'clYellow', 'clLime', picture 1.
    EXPECT_EQ(pane, (PaneStyle{"Georgia", 14, 0x202020, 0xC0C0C0, 0x00FFFF}));
    EXPECT_EQ(state.InputColourHTML, "#00FF00");
    EXPECT_EQ(state.BackgroundImage, 1);
    EXPECT_EQ(state.StyleRecord, 1);
}

// '255' is read as decimal, and 'clWindowText' stays in the pane as the system colour 0xFF000008
// without being resolved. clNavy, 0x800000, is written for HTML with its bytes reversed, as
// #000080.
TEST_F(NarrativeStyleTest, EveryFormOfColourTextInARow) {
    state.UseAdventureStyle = true;
    PaneStyle pane = before;
    ChooseNarrativeStyle(state, dm, 2, pane, resolve);
    // Style 2: 'Verdana', '0x00123456', '255', 'clWindowText', 'CLNAVY', picture 0.
    EXPECT_EQ(pane, (PaneStyle{"Verdana", 14, 0x123456, 0x0000FF, 0xFF000008}));
    EXPECT_EQ(state.InputColourHTML, "#000080");
    EXPECT_EQ(state.BackgroundImage, 0);
}

// Row 3's colour texts read as no colour, so the pane colours and InputColourHTML keep their
// earlier values. The font and the picture still come from the row.
TEST_F(NarrativeStyleTest, ARowColourThatIsNoColourStaysAsItWas) {
    state.UseAdventureStyle = true;
    PaneStyle pane = before;
    ChooseNarrativeStyle(state, dm, 3, pane, resolve);
    EXPECT_EQ(pane, (PaneStyle{"Courier New", 14, 0x111111, 0x222222, 0x333333}));
    EXPECT_EQ(state.InputColourHTML, "#010203");
    EXPECT_EQ(state.BackgroundImage, 2);
}

// Style 42 has no row, so only StyleRecord and FontSize change.
TEST_F(NarrativeStyleTest, WithoutTheRowOnlyTheRecordAndTheSizeChange) {
    state.UseAdventureStyle = true;
    PaneStyle pane = before;
    ChooseNarrativeStyle(state, dm, 42, pane, resolve);
    PaneStyle expected = before;
    expected.FontSize = 14;
    EXPECT_EQ(pane, expected);
    EXPECT_EQ(state.InputColourHTML, "#010203");
    EXPECT_EQ(state.BackgroundImage, 9);
    EXPECT_EQ(state.StyleRecord, 42);
}

// Without the adventure style, the pane takes state's font, size and three colours, and
// BackgroundImage stays 9 though StyleRecord becomes 1. A system input colour goes through the
// resolver first. Index 13 gives 0x00000D, written #0D0000.
TEST_F(NarrativeStyleTest, TheUsersOwnStyleKeepsTheBackgroundPicture) {
    state.UseAdventureStyle = false;
    state.InputColour = 0xFF00000D; // a system colour: resolved for the echo's HTML
    PaneStyle pane = before;
    ChooseNarrativeStyle(state, dm, 1, pane, resolve);
    EXPECT_EQ(pane, (PaneStyle{"Tahoma", 14, 0xA00000, 0x8AF4ED, 0xFFFFFF}));
    EXPECT_EQ(state.InputColourHTML, "#0D0000");
    EXPECT_EQ(state.BackgroundImage, 9);
    EXPECT_EQ(state.StyleRecord, 1);
}

// The data sets of this TSKELDM are never opened. The style still records 0 and takes TextSize 20,
// and every other field keeps PaneStyle's default.
TEST(NarrativeStyleWithoutGame, TheAdventureStyleWithNoOpenGameChangesOnlyTheRecord) {
    SharedState state;
    state.UseAdventureStyle = true;
    state.TextSize = 20;
    TSKELDM dm;
    PaneStyle pane;
    ChooseNarrativeStyle(state, dm, 0, pane, [](int) { return TColor{0}; });
    PaneStyle expected;
    expected.FontSize = 20;
    EXPECT_EQ(pane, expected);
    EXPECT_EQ(state.StyleRecord, 0);
}

} // namespace
} // namespace vesk
