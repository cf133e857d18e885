// The map's part of setting a game up: colours, level sizes, tabs and the first redraws.
#include "game/MapSetUp.h"

#include "EngineTest.h"

#include <optional>
#include <string>
#include <vector>

namespace vesk {
namespace {

// Pen, fill, text and highlight are normally 0, 16777215, 8388608 and 65280. The table shows that
// one equal to the background is replaced. On black the pen becomes 12632256, and on white the
// fill becomes 12632256. On navy the text becomes 8421504, and on lime the highlight becomes
// 65535. Grey and dark green keep all four.
TEST(DeriveMapColoursTest, EveryColourFollowsFromTheBackground) {
    struct Case {
        const char* what;
        TColor background;
        TMapColours colours; // Background, Pen, Fill, Text, Highlight
    } cases[] = {
        {"black", 0, {0, 12632256, 16777215, 8388608, 65280}},
        {"white", 16777215, {16777215, 0, 12632256, 8388608, 65280}},
        {"navy", 8388608, {8388608, 0, 16777215, 8421504, 65280}},
        {"lime", 65280, {65280, 0, 16777215, 8388608, 65535}},
        {"grey", 8421504, {8421504, 0, 16777215, 8388608, 65280}},
        {"dark green", 32768, {32768, 0, 16777215, 8388608, 65280}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DeriveMapColours(c.background), c.colours) << c.what;
}

using MapSetUpTest = EngineTest;

// Rows -51 to -55 hold the background texts of levels one to five, read as integers only. '0'
// gives 0 and ' 65280 ' gives 65280, and '-16777201' gives 0xFF00000F. The name 'clRed', the
// deleted row -54 and every level from six on give the default 32768.
TEST_F(MapSetUpTest, ColoursOfLevelsOneToFiveComeFromTheSettingsTheRestAreDefault) {
    dm.RunSQL("UPDATE gv SET GVDesc = '0' WHERE GVNum = -51");
    dm.RunSQL("UPDATE gv SET GVDesc = 'clRed' WHERE GVNum = -52");
    dm.RunSQL("UPDATE gv SET GVDesc = ' 65280 ' WHERE GVNum = -53");
    dm.RunSQL("DELETE FROM gv WHERE GVNum = -54");
    dm.RunSQL("UPDATE gv SET GVDesc = '-16777201' WHERE GVNum = -55");
    dm.RunSQL("INSERT INTO gv VALUES (-56, 0, '0')"); // a sixth row is no setting
    LoadMapColours(state, dm);

    // Expected background per level. Index 0 is only a filler, since the loop starts at level 1.
    const TColor backgrounds[] = {0,     0,     32768, 65280, 32768, 0xFF00000F,
                                  32768, 32768, 32768, 32768, 32768};
    for (int level = 1; level <= MapLevelCount; ++level)
        EXPECT_EQ(state.MapColours[level], DeriveMapColours(backgrounds[level])) << level;
}

// The fixture has header rows for levels 1 and 2 only. Level 1 is discovered and level 2 is not.
// Levels 3, 0, 11 and -1 give no header.
TEST_F(MapSetUpTest, HeaderRowsOfTheLevels) {
    const auto ground = ReadMapLevelHeader(dm, 1);
    ASSERT_TRUE(ground);
    EXPECT_EQ(ground->Name, "Ground floor");
    EXPECT_EQ(ground->Rows, 3);
    EXPECT_EQ(ground->Cols, 4);
    EXPECT_TRUE(IsMapLevelDiscovered(ground));

    const auto attic = ReadMapLevelHeader(dm, 2);
    ASSERT_TRUE(attic);
    EXPECT_EQ(attic->Name, "Attic floor");
    EXPECT_FALSE(IsMapLevelDiscovered(attic));

    for (int level : {0, 3, 11, -1})
        EXPECT_FALSE(ReadMapLevelHeader(dm, level)) << level;
}

// SetUpMap resets every view, level 0 included, to zoom 1 and not dirty. Each level takes its
// header's rows and columns, or 0 by 0 without a header, and view 0 takes level 1's 3 by 4. It
// clears the selected room to level -1 and gives each level the default colours to show. It then
// calls the windows in a fixed order: set up all levels, measure each level's colours, set each
// tab, redraw level 1.
TEST_F(MapSetUpTest, SettingUpSizesMeasuresShowsAndRedrawsTheDiscoveredLevels) {
    // Leftovers of a game played before.
    for (TMapView& view : state.MapViews)
        view = TMapView{4, 7, 7, 9, 9, true};
    state.SelectedRoom = {1, 1, 1};
    // Tabs of levels 2 and 5 are shown at the start. Only level 1, the one discovered level, must
    // end with a visible tab.
    windows.visibleLevelTabs = {2, 5};

    SetUpMap(ctx);

    const std::vector<std::pair<int, int>> rowsAndCols = {
        {3, 4}, {3, 4}, {2, 3}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}};
    for (int level = 0; level <= MapLevelCount; ++level) {
        const TMapView& view = state.MapViews[level];
        EXPECT_EQ(view.Zoom, 1) << level;
        EXPECT_EQ(view.Rows, rowsAndCols[level].first) << level;
        EXPECT_EQ(view.Cols, rowsAndCols[level].second) << level;
        EXPECT_FALSE(view.Dirty) << level;
    }
    EXPECT_EQ(state.SelectedRoom.Level, -1);
    for (int level = 1; level <= MapLevelCount; ++level)
        EXPECT_EQ(state.ShownMapColours[level], DeriveMapColours(32768)) << level;

    // The exact order of window calls: one set-up, ten colour measures, ten tab settings, then a
    // single redraw of level 1.
    std::vector<std::string> expected = {"SetupAllMapLevels"};
    for (int level = 1; level <= MapLevelCount; ++level)
        expected.push_back("MeasureMapColours 32768 0 16777215 8388608 65280");
    expected.push_back("SetMapLevelTabVisible 1 true");
    for (int level = 2; level <= MapLevelCount; ++level)
        expected.push_back("SetMapLevelTabVisible " + std::to_string(level) + " false");
    expected.push_back("RedrawMapLevel 1");
    EXPECT_EQ(windows.calls, expected);
}

} // namespace
} // namespace vesk
