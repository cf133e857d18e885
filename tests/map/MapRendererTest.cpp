// Whole levels: redrawing, the selection frame, measuring the colours, rooms that draw
// nothing; and the fixture's levels left as pictures for people to look at.
#include "MapTest.h"

#include <QDir>
#include <array>

namespace vesk {
namespace {

using MapRendererTest = MapTest;

// The pictures of every level, to compare before and after.
std::array<QImage, 11> allPictures(const MapRenderer& renderer) {
    std::array<QImage, 11> pictures;
    for (int level = 1; level <= 10; ++level)
        pictures[static_cast<std::size_t>(level)] = renderer.LevelImage(level).copy();
    return pictures;
}

TEST_F(MapRendererTest, RedrawingALevelRepaintsItAllAndClearsItsDirtyFlag) {
    size(1, 2);
    QImage& scribbled = const_cast<QImage&>(image(1));
    scribbled.fill(Qt::red);
    state.MapViews[1].Dirty = true;
    state.MapViews[2].Dirty = true;

    renderer.RedrawLevel(1);

    EXPECT_FALSE(state.MapViews[1].Dirty);
    EXPECT_TRUE(state.MapViews[2].Dirty);
    EXPECT_EQ(at(1, {0, 0}), DarkGreen);
    EXPECT_EQ(at(1, {image(1).width() - 1, image(1).height() - 1}), DarkGreen);
    // Every drawn room of the level is there: the hub and the tower solid, the mill dotted;
    // the yard (RDrawType 0) is not.
    EXPECT_EQ(at(1, cellCorner(1, 4, 3)), Black);
    EXPECT_EQ(at(1, cellCorner(1, 4, 1) + QPoint(2, 2)), White);
    EXPECT_EQ(at(1, cellCorner(1, 2, 5)), DarkGreen);
    for (int y = 0; y < image(1).height(); ++y)
        for (int x = 0; x < image(1).width(); ++x)
            ASSERT_NE(at(1, {x, y}), qRgb(255, 0, 0));
}

// The frame's pixels by the rules: a pen of width 5 - 2z centred on the outline of the
// rectangle from (X1, Y1) to (X1 + W + 6 - 2z, Y1 + H + 6 - 2z), whose outline runs along
// X1 .. X2 - 1 and Y1 .. Y2 - 1.
bool inFrame(QPoint p, const TMapView& view, int col, int row) {
    const int z = view.Zoom == 4 ? 1 : 0;
    const int w = CellSize(view.Zoom);
    const int pen = 5 - 2 * z;
    const int x1 = view.OriginX + col * w - 3 + z;
    const int y1 = view.OriginY + row * w - 3 + z;
    const int x2 = x1 + w + 6 - 2 * z;
    const int y2 = y1 + w + 6 - 2 * z;
    const int half = (pen - 1) / 2;
    const QRect outer(QPoint(x1 - half, y1 - half), QPoint(x2 - 1 + half, y2 - 1 + half));
    const QRect inner(QPoint(x1 + half + 1, y1 + half + 1),
                      QPoint(x2 - 1 - half - 1, y2 - 1 - half - 1));
    return outer.contains(p) && !inner.contains(p);
}

QRgb notXor(QRgb pen, QRgb under) {
    return qRgb(255 - (qRed(pen) ^ qRed(under)), 255 - (qGreen(pen) ^ qGreen(under)),
                255 - (qBlue(pen) ^ qBlue(under)));
}

TEST_F(MapRendererTest, SelectionFrameIsNotXorOfItsPenAndTwiceLeavesThePicture) {
    struct Case {
        const char* what;
        int zoom;
        TColor background;
        QRgb pen;
        int col, row;
    } cases[] = {
        {"x4, the hub", 1, 32768, Grey, 4, 3},
        {"x2, the tower", 2, 32768, Grey, 4, 1},
        {"x1, the hub", 4, 32768, Grey, 4, 3},
        {"x4, on grey: silver", 1, 8421504, Silver, 4, 3},
        {"x4, at the picture's corner", 1, 32768, Grey, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        state.MapColours[1] = DeriveMapColours(c.background);
        size(1, c.zoom);
        renderer.RedrawLevel(1);
        const QImage before = image(1).copy();
        state.SelectedRoom = {c.row, c.col, 1};

        EXPECT_EQ(renderer.DrawMapSelection(), 1);
        int framed = 0;
        for (int y = 0; y < before.height(); ++y)
            for (int x = 0; x < before.width(); ++x) {
                const QRgb under = before.pixel(x, y);
                if (inFrame({x, y}, state.MapViews[1], c.col, c.row)) {
                    ASSERT_EQ(at(1, {x, y}), notXor(c.pen, under)) << x << "," << y;
                    ++framed;
                } else {
                    ASSERT_EQ(at(1, {x, y}), under) << x << "," << y;
                }
            }
        EXPECT_GT(framed, 0);

        renderer.DrawMapSelection();
        EXPECT_EQ(image(1), before);
    }
}

TEST_F(MapRendererTest, NoSelectionDrawsNoFrame) {
    size(1, 1);
    renderer.RedrawLevel(1);
    const QImage before = image(1).copy();
    for (int level : {-1, 0, 11, 4}) {
        state.SelectedRoom = {3, 4, level};
        EXPECT_EQ(renderer.DrawMapSelection(), 0) << level;
    }
    EXPECT_EQ(image(1), before);
}

TEST_F(MapRendererTest, RoomsThatDrawNothing) {
    for (int level = 1; level <= 3; ++level)
        size(level, 1);
    for (int level = 1; level <= 3; ++level)
        renderer.ClearMapImage(level);
    const auto before = allPictures(renderer);
    struct Case {
        const char* what;
        int room;
        bool testingMode;
        std::vector<std::string> warnings;
    } cases[] = {
        {"a room without a row", 26, false, {}},
        {"a room on level 11", 24, false, {}},
        {"a room on level 0", 25, false, {}},
        {"a room drawn through a parent on level 11", 23, false, {}},
        {"a parent below 3", 20, false, {}},
        {"a parent below 3 in testing mode", 20, true, {"Invalid Parent (1) for room 20"}},
        {"a cycle of parents", 21, true, {}},
        {"a cycle of parents, entered at its other room", 22, false, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> warnings;
        renderer.Warn = [&](const std::string& text) { warnings.push_back(text); };
        state.TestingMode = c.testingMode;
        EXPECT_EQ(renderer.DrawRoom(c.room), 0) << c.what;
        EXPECT_EQ(warnings, c.warnings) << c.what;
        EXPECT_EQ(allPictures(renderer), before) << c.what;
    }

    // A room whose parent is its own.
    dm.RunSQL("UPDATE r SET MParent = 20 WHERE RNum = 20");
    EXPECT_EQ(renderer.DrawRoom(20), 0);
    // A level never sized has no picture to draw on.
    dm.RunSQL("UPDATE r SET MLevel = 5 WHERE RNum = 3");
    EXPECT_EQ(renderer.DrawRoom(3), 0);
    renderer.RedrawLevel(5);
    EXPECT_EQ(allPictures(renderer), before);
}

TEST_F(MapRendererTest, AWarningDuringARedrawComesAfterThePainting) {
    size(1, 1);
    state.TestingMode = true;
    std::vector<std::string> warnings;
    renderer.Warn = [&](const std::string& text) {
        // The picture is free to be shown while the warning is up.
        EXPECT_EQ(at(1, cellCorner(1, 4, 3)), Black);
        warnings.push_back(text);
    };
    renderer.RedrawLevel(1);
    EXPECT_EQ(warnings, std::vector<std::string>{"Invalid Parent (1) for room 20"});
}

TEST_F(MapRendererTest, MeasuredColoursAreThoseTheLevelPicturesShow) {
    size(1, 1);
    for (TColor background : {0u, 16777215u, 8388608u, 65280u, 8421504u, 32768u}) {
        const TMapColours colours = DeriveMapColours(background);
        EXPECT_EQ(renderer.MeasureColours(colours), colours) << background;
    }
    // Level 1 without a picture: measured all the same.
    dm.RunSQL("UPDATE r SET MRow = 0 WHERE RNum = -1");
    size(1, 1, {4, 4});
    ASSERT_TRUE(image(1).isNull());
    EXPECT_EQ(renderer.MeasureColours(DeriveMapColours(65280)), DeriveMapColours(65280));
}

// Not a check: leaves every level of the fixture at every zoom, with the hub as the current
// room and the tower selected, as PNG files for people to look at, in the folder of the test's
// build (VESK_MAP_PICTURES).
TEST_F(MapRendererTest, PicturesOfTheFixtureLevels) {
    const QString folder = VESK_MAP_PICTURES;
    ASSERT_TRUE(QDir().mkpath(folder));
    state.CurrentRoom = 11;
    state.CurrentRoomParent = 3;
    const std::pair<int, const char*> zooms[] = {{1, "x4"}, {2, "x2"}, {4, "x1"}};
    for (int level = 1; level <= 3; ++level)
        for (const auto& [zoom, name] : zooms) {
            size(level, zoom, {500, 400});
            renderer.RedrawLevel(level);
            state.SelectedRoom = {1, 4, level};
            renderer.DrawMapSelection();
            const QString file = QString("%1/level-%2-%3.png").arg(folder).arg(level).arg(name);
            EXPECT_TRUE(image(level).save(file)) << file.toStdString();
        }
}

} // namespace
} // namespace vesk
