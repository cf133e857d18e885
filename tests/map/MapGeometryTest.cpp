// Sizing the level pictures: picture size and origin for each zoom code, for scroll areas
// smaller and larger than the map.
#include "map/MapGeometry.h"

#include "MapTest.h"

namespace vesk {
namespace {

// The expected values fit one rule: the shown area is 4 pixels less each way (600 x 500 shows 596
// x 496), and the origin is half the spare room rounded down, e.g. (596 − 441) / 2 = 77 and (496 −
// 343) / 2 = 76.
TEST(SizeMapPictureTest, SizeAndOriginByZoomAndArea) {
    // A map of 9 columns and 7 rows: 441 x 343 pixels at x4, 225 x 175 at x2, 117 x 91 at x1,
    // whose picture at x1 is three times that, 351 x 273.
    struct Case {
        const char* what;
        int zoom, rows, cols, areaWidth, areaHeight;
        MapPicture picture; // Width, Height, OriginX, OriginY
    } cases[] = {
        {"x4, area larger: centred, the picture fills the 596 x 496 shown",
         1,
         7,
         9,
         600,
         500,
         {596, 496, 77, 76}},
        {"x4, area smaller: the map as it is", 1, 7, 9, 300, 200, {441, 343, 0, 0}},
        {"x4 keeps no room for scroll bars: centred in all of the 466 shown",
         1,
         7,
         9,
         470,
         300,
         {466, 343, 12, 0}},
        {"x2, area larger", 2, 7, 9, 600, 500, {596, 496, 185, 160}},
        {"x2, area smaller", 2, 7, 9, 200, 150, {225, 175, 0, 0}},
        {"x2, too tall: the scroll bar leaves 220, too narrow, so the height loses 16",
         2,
         7,
         9,
         240,
         170,
         {225, 175, 0, 0}},
        {"x2, too tall: the scroll bar leaves 240, still wide enough to centre in",
         2,
         7,
         9,
         260,
         170,
         {240, 175, 7, 0}},
        {"x2, too wide only: the height loses 16 and the picture is centred in 150",
         2,
         7,
         9,
         200,
         200,
         {225, 180, 0, 2}},
        {"x1, area larger: the map in the middle of the picture, which fills the area",
         4,
         7,
         9,
         600,
         500,
         {596, 496, 239, 202}},
        {"x1, area smaller: three maps in each direction, the map in the middle third",
         4,
         7,
         9,
         300,
         200,
         {351, 273, 117, 91}},
        {"x1, 5 x 5 level in a larger area: at least 15 x 15 cells, map centred",
         4,
         5,
         5,
         600,
         500,
         {596, 496, 265, 215}},
        {"x1, 5 x 5 level in a smaller area: exactly 15 x 15 cells",
         4,
         5,
         5,
         150,
         150,
         {195, 195, 65, 65}},
        {"zoom code 3 is never a zoom", 3, 7, 9, 600, 500, {0, 0, 0, 0}},
        {"a level of no cells takes the area", 1, 0, 0, 104, 54, {100, 50, 50, 25}},
    };
    // In the 240 x 170 case, 170 − 4 is less than the map's 175, so a scroll bar takes 16 more:
    // 240 − 4 − 16 = 220 < 225, and the map is used as it is. With 260 the 240 left is wide
    // enough, so the origin is (240 − 225) / 2 = 7.
    for (const Case& c : cases)
        EXPECT_EQ(SizeMapPicture(c.zoom, c.rows, c.cols, c.areaWidth, c.areaHeight), c.picture)
            << c.what;
}

TEST(SizeMapPictureTest, CellsAndTheSelectionBand) {
    EXPECT_EQ(MapCellSize(1), 49);
    EXPECT_EQ(MapCellSize(2), 25);
    EXPECT_EQ(MapCellSize(4), 13);
    EXPECT_EQ(MapCellSize(3), 0);
    EXPECT_EQ(MapCellSize(0), 0);
    EXPECT_EQ(MapCellSize(5), 0);
    // The numbers fit origin (10, 20), cell side 25, column 2 and row 3: left 10 + 2 · 25 = 60,
    // top 20 + 3 · 25 = 95, right and bottom 24 further, so the box includes both edges.
    EXPECT_EQ(MapCellBox(10, 20, 25, 2, 3), (PixelBox{60, 95, 84, 119}));
}

using SetupMapLevelTest = MapTest;

// Zoom code 4 on 600 x 500 gives the same picture and origin as the matching x1 case above, and
// the call returns the header row's name.
TEST_F(SetupMapLevelTest, SizesThePictureAndSetsTheViewFromTheHeaderRow) {
    state.MapViews[1].Zoom = 4;
    EXPECT_EQ(renderer.SetupMapLevel(1, {600, 500}), "Ground");
    EXPECT_EQ(image(1).size(), QSize(596, 496));
    EXPECT_EQ(image(1).format(), QImage::Format_RGB32);
    EXPECT_EQ(state.MapViews[1].OriginX, 239);
    EXPECT_EQ(state.MapViews[1].OriginY, 202);
    EXPECT_EQ(state.MapViews[1].Rows, 7);
    EXPECT_EQ(state.MapViews[1].Cols, 9);
    // Level 1 is cleared to DarkGreen, and level 2 below is cleared to Black.
    EXPECT_EQ(at(1, {0, 0}), DarkGreen);

    EXPECT_EQ(renderer.SetupMapLevel(2, {100, 100}), "Cellar");
    EXPECT_EQ(image(2).size(), QSize(245, 245));
    EXPECT_EQ(at(2, {0, 0}), Black);
}

// Without the header row (RNum −1), the call yields false and the picture and view keep what they
// had; levels 0, 11 and the never-sized level 4 fail too and keep null pictures.
TEST_F(SetupMapLevelTest, ALevelWithoutHeaderRowKeepsItsPictureAndView) {
    size(1, 1);
    state.MapViews[1] = TMapView{1, 3, 4, 5, 6, false};
    dm.RunSQL("DELETE FROM r WHERE RNum = -1");
    EXPECT_FALSE(renderer.SetupMapLevel(1, {600, 500}));
    EXPECT_EQ(image(1).size(), QSize(441, 343));
    EXPECT_EQ(state.MapViews[1].OriginX, 3);
    EXPECT_EQ(state.MapViews[1].Cols, 6);

    EXPECT_FALSE(renderer.SetupMapLevel(4, {600, 500}));
    EXPECT_TRUE(image(4).isNull());
    for (int level : {0, 11})
        EXPECT_FALSE(renderer.SetupMapLevel(level, {600, 500})) << level;
    EXPECT_TRUE(renderer.LevelImage(0).isNull());
    EXPECT_TRUE(renderer.LevelImage(11).isNull());
}

} // namespace
} // namespace vesk
