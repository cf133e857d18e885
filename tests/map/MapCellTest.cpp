// A room's cell: outline, fill, highlight and the texts written in it.
#include "MapTest.h"

#include <QFontMetrics>
#include <algorithm>

namespace vesk {
namespace {

using MapCellTest = MapTest;

// The pixels of the outline of a cell with top-left corner `c` and size w.
std::vector<QPoint> outline(QPoint c, int w) {
    // Each of the w passes adds one pixel on each of the four sides, so the list holds 4w entries
    // with every corner twice (w = 13 gives 52); callers only compare colours or need counts above
    // zero, so the repeats do no harm.
    std::vector<QPoint> pixels;
    for (int i = 0; i < w; ++i) {
        pixels.push_back(c + QPoint(i, 0));
        // The far side sits at offset w − 1 because the cell covers w pixels: for w = 49 the
        // bottom row and right column are 48 from the corner.
        pixels.push_back(c + QPoint(i, w - 1));
        pixels.push_back(c + QPoint(0, i));
        pixels.push_back(c + QPoint(w - 1, i));
    }
    return pixels;
}

// Draws a single room on level 1 and checks the cell at column 4, row 3: the whole outline Black,
// the pixel one in from each corner in the case's fill, and four pixels just outside still
// DarkGreen.
TEST_F(MapCellTest, OutlineFillAndHighlightAtEveryZoom) {
    // With the hub's exits gone, no stub or line crosses the pixels just outside the cell that are
    // checked below.
    removeHubExits();
    // The current room is filled Lime, also when room 11, whose parent is 3, is drawn in the hub's
    // cell; drawing room 11 while another room is current gives White.
    struct Case {
        const char* what;
        int zoom;
        int currentRoom, currentRoomParent;
        int room; // drawn
        QRgb fill;
    } cases[] = {
        {"x4", 1, 4, 0, 3, White},
        {"x2", 2, 4, 0, 3, White},
        {"x1", 4, 4, 0, 3, White},
        {"x4, the current room", 1, 3, 0, 3, Lime},
        {"x1, the current room", 4, 3, 0, 3, Lime},
        {"x2, the current room drawn in the hub's cell", 2, 11, 3, 11, Lime},
        {"x2, a room drawn in the hub's cell draws the hub", 2, 4, 0, 11, White},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Resizing and clearing level 1 for every case keeps the previous case's pixels from being
        // read.
        size(1, c.zoom);
        state.CurrentRoom = c.currentRoom;
        state.CurrentRoomParent = c.currentRoomParent;
        renderer.ClearMapImage(1);
        EXPECT_EQ(renderer.DrawRoom(c.room), 1);

        const int w = CellSize(c.zoom);
        // Every case reads this one cell, including the cases that draw room 11, which lands in
        // the hub's cell.
        const QPoint x = cellCorner(1, 4, 3);
        for (QPoint p : outline(x, w))
            ASSERT_EQ(at(1, p), Black) << p.x() << "," << p.y();
        // One pixel in from each corner lies just inside the outline: for w = 13 these are (1, 1),
        // (11, 1), (1, 11) and (11, 11) from the corner.
        for (QPoint p : {QPoint(1, 1), QPoint(w - 2, 1), QPoint(1, w - 2), QPoint(w - 2, w - 2)})
            EXPECT_EQ(at(1, x + p), c.fill);
        // The diagonal neighbours of two corners and the middles above the top edge and left of
        // the left edge must stay background, so no fill or highlight spills out.
        for (QPoint p : {QPoint(-1, -1), QPoint(w, w), QPoint(w / 2, -1), QPoint(-1, w / 2)})
            EXPECT_EQ(at(1, x + p), DarkGreen);
    }
}

TEST_F(MapCellTest, ARoomSeenButNotEnteredHasADottedOutline) {
    for (int zoom : {1, 2, 4}) {
        size(1, zoom);
        renderer.ClearMapImage(1);
        renderer.DrawRoom(5); // RDrawType 1, no exits
        int pen = 0;
        int gaps = 0;
        // Every outline pixel must be pen or gap, and at least one of each is needed, so both a
        // solid and a missing outline fail at each zoom code.
        for (QPoint p : outline(cellCorner(1, 6, 1), CellSize(zoom))) {
            const QRgb colour = at(1, p);
            ASSERT_TRUE(colour == Black || colour == White) << zoom;
            (colour == Black ? pen : gaps) += 1;
        }
        EXPECT_GT(pen, 0) << zoom;
        EXPECT_GT(gaps, 0) << zoom;
    }
}

// The boxes that the lines of a cell's text take, by the centring rules: each line is as high
// as the font, the lines together are centred vertically and each one horizontally.
std::vector<QRect> lineBoxes(QPoint cell, int w, const std::vector<QString>& lines) {
    const QFontMetrics metrics(MapFont(11));
    const int height = metrics.height();
    // The block of lines is centred with integer division: with a font 14 high, three lines in a
    // 49-pixel cell start (49 − 42) / 2 = 3 below the top.
    const int top = cell.y() + (w - static_cast<int>(lines.size()) * height) / 2;
    std::vector<QRect> boxes;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Each line is centred on its own advance, so a line wider than w gets a negative offset
        // and a box that starts left of the cell.
        const int left = cell.x() + (w - metrics.horizontalAdvance(lines[i])) / 2;
        boxes.push_back(
            TextArea(MapFont(11), {left, top + static_cast<int>(i) * height}, lines[i]));
    }
    return boxes;
}

// At x4, every Navy pixel in the picture must fall inside one of the expected line boxes and every
// box must hold one; the listed lines are the non-empty texts in order.
TEST_F(MapCellTest, TextsAreCentredLineByLineAtX4) {
    struct Case {
        const char* what;
        int room, col, row;
        std::vector<QString> lines;
    } cases[] = {
        {"three texts", 3, 4, 3, {"Great", "Hub", "Hall"}},
        {"MDesc1 alone", 4, 4, 1, {"Tower"}},
        {"MDesc3 alone", 7, 6, 5, {"Bridge"}},
        {"MDesc1 and MDesc3", 5, 6, 1, {"Old", "Mill"}},
        {"MDesc2 and MDesc3", 6, 6, 3, {"Dark", "Vault"}},
        {"MDesc1 and MDesc2", 13, 0, 0, {"Gate", "Arch"}},
    };
    size(1, 1);
    // With every row of x gone, no exit drawing is on the picture.
    dm.RunSQL("DELETE FROM x");
    // Room 13, checked at column 0, row 0, supplies the case with only MDesc1 and MDesc2 set.
    dm.RunSQL("INSERT INTO r VALUES (13, 0, 0, 0, 0, 2, 1, 0, 0, 'Gate', 0, 0, 'Gate', 'Arch', '', "
              "0, 0)");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        renderer.ClearMapImage(1);
        renderer.DrawRoom(c.room);
        // 49 is the cell side at zoom code 1, as MapCellSize(1) gives in the geometry test.
        const std::vector<QRect> boxes = lineBoxes(cellCorner(1, c.col, c.row), 49, c.lines);
        std::vector<int> inBox(boxes.size(), 0);
        for (int y = 0; y < image(1).height(); ++y)
            for (int x = 0; x < image(1).width(); ++x) {
                if (at(1, {x, y}) != Navy)
                    continue;
                const auto box = std::find_if(boxes.begin(), boxes.end(),
                                              [&](const QRect& b) { return b.contains(x, y); });
                ASSERT_NE(box, boxes.end()) << "text pixel outside its line at " << x << "," << y;
                ++inBox[static_cast<std::size_t>(box - boxes.begin())];
            }
        // Each line needs a pixel of its own, so a line that was not drawn fails even when the
        // others fit.
        for (std::size_t i = 0; i < boxes.size(); ++i)
            EXPECT_GT(inBox[i], 0) << "line " << i;
    }
}

TEST_F(MapCellTest, TextsAreClippedOnePixelInsideTheCell) {
    size(1, 1);
    removeHubExits();
    // A single long word in MDesc1 only; the checks below need text pixels near both clip edges,
    // so it must overrun the cell.
    dm.RunSQL("UPDATE r SET MDesc1 = 'Mummerwoodmoormeadows', MDesc2 = '', MDesc3 = '' "
              "WHERE RNum = 3");
    drawHubAlone();
    const QPoint c = cellCorner(1, 4, 3);
    // The clip is the cell less its outline: 49 − 2 = 47 pixels, starting one pixel inside the
    // corner.
    const QRect clip(c + QPoint(1, 1), QSize(47, 47));
    int left = 0;
    int right = 0;
    for (int y = 0; y < image(1).height(); ++y)
        for (int x = 0; x < image(1).width(); ++x)
            if (at(1, {x, y}) == Navy) {
                ASSERT_TRUE(clip.contains(x, y)) << x << "," << y;
                // QRect::right() is left() + 46 here, so each band is the four columns next to a
                // clip edge.
                left += x <= clip.left() + 3;
                right += x >= clip.right() - 3;
            }
    EXPECT_GT(left, 0);
    EXPECT_GT(right, 0);
    // The outline around the clipped text is whole.
    for (QPoint p : outline(c, 49))
        ASSERT_EQ(at(1, p), Black);
}

// After redrawing all of level 1 at zoom codes 2 and 4, no pixel may be Navy, the text colour
// checked at x4.
TEST_F(MapCellTest, TextsOnlyAtX4) {
    removeHubExits();
    for (int zoom : {2, 4}) {
        size(1, zoom);
        renderer.RedrawLevel(1);
        int textPixels = 0;
        for (int y = 0; y < image(1).height(); ++y)
            for (int x = 0; x < image(1).width(); ++x)
                textPixels += at(1, {x, y}) == Navy;
        EXPECT_EQ(textPixels, 0) << zoom;
    }
}

} // namespace
} // namespace vesk
