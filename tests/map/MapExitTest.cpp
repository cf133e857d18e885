// A room's exits: stubs, lines, the symbols of one-way, secret and interrupted paths, and the
// letters of the ways up and down.
#include "MapTest.h"

#include <QFontMetrics>
#include <array>

namespace vesk {
namespace {

// The points of an exit in compass direction d of the cell with top-left corner c and size w,
// typed from the drawing rules: S the start, B the stub's end, E the line's end, M the centre
// of the neighbouring cell.
struct ExitPoints {
    QPoint S, B, E, M;
};
ExitPoints pointsOf(int d, QPoint c, int w) {
    const int X = c.x(), Y = c.y(), W = w, H = w;
    // (w − 1) / 2 picks the middle pixel: 24 for w = 49, 6 for w = 13.
    const int cx = X + (W - 1) / 2, cy = Y + (H - 1) / 2;
    // Rows follow direction order 1 to 8. For north with w = 13 and c = (0, 0): S = (6, −1) just
    // above the outline, B = (6, −6), E = (6, −14) and M = (6, −7).
    const std::array<ExitPoints, 8> table = {{
        {{cx, Y - 1}, {cx, Y - 6}, {cx, Y - H - 1}, {cx, cy - H}},
        {{X + W, Y - 1}, {X + W + 5, Y - 6}, {X + 2 * W, Y - H - 1}, {cx + W, cy - H}},
        {{X + W, cy}, {X + W + 5, cy}, {X + 2 * W, cy}, {cx + W, cy}},
        {{X + W, Y + H}, {X + W + 5, Y + H + 5}, {X + 2 * W, Y + 2 * H}, {cx + W, cy + H}},
        {{cx, Y + H}, {cx, Y + H + 5}, {cx, Y + 2 * H}, {cx, cy + H}},
        {{X - 1, Y + H}, {X - 6, Y + H + 5}, {X - W - 1, Y + 2 * H}, {cx - W, cy + H}},
        {{X, cy}, {X - 6, cy}, {X - W - 1, cy}, {cx - W, cy}},
        {{X - 1, Y - 1}, {X - 6, Y - 6}, {X - W - 1, Y - H - 1}, {cx - W, cy - H}},
    }};
    // d must be 1 to 8; up and down (9 and 10) have no row.
    return table[static_cast<std::size_t>(d - 1)];
}

// The step along a path from the room towards its neighbour, per direction.
const std::array<QPoint, 8> along = {
    {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};
// The unit step for direction d, in the same order as the table; y grows downwards, so north is
// (0, −1), and d must be 1 to 8.
QPoint step(int d) {
    return along[static_cast<std::size_t>(d - 1)];
}

// Indexed by d − 1 for directions 1 to 10, so up is 9 and down is 10.
const char* const names[] = {"north",      "north-east", "east",       "south-east", "south",
                             "south-west", "west",       "north-west", "up",         "down"};

using MapExitTest = MapTest;

// For each direction, zoom code and status 0, 1 or 2, the hub keeps only that exit (type 1, vis 0)
// and the stub, dotted line or solid line is read back from the picture.
TEST_F(MapExitTest, StubWhileUnusedDottedWhenLookedAlongSolidWhenTravelled) {
    for (int zoom : {1, 2, 4}) {
        size(1, zoom);
        const QPoint cell = cellCorner(1, 4, 3);
        for (int d = 1; d <= 8; ++d)
            for (int status : {0, 1, 2}) {
                SCOPED_TRACE(std::string(names[d - 1]) + ", zoom " + std::to_string(zoom) +
                             ", status " + std::to_string(status));
                // The arguments are direction, type, vis and status, in the order the
                // ExitsThatDrawNothing cases name them.
                keepOnlyHubExit(d, 1, 0, status);
                drawHubAlone();
                const ExitPoints p = pointsOf(d, cell, CellSize(zoom));
                if (status == 0) {
                    // The stub: 5 pixels beyond the outline, the end pixel not set.
                    for (QPoint q : LinePixels(p.S, p.B))
                        EXPECT_EQ(at(1, q), Black);
                    // B must stay background while every pixel of LinePixels(S, B) is Black, so
                    // LinePixels stops short of its end point.
                    EXPECT_EQ(at(1, p.B), DarkGreen);
                    // S + 6 steps is one step past B, so a stub longer than 5 pixels fails.
                    EXPECT_EQ(at(1, p.S + 5 * step(d) + step(d)), DarkGreen);
                    continue;
                }
                // The line runs from S to E; like B above, E itself must stay unset.
                const std::vector<QPoint> line = LinePixels(p.S, p.E);
                EXPECT_EQ(at(1, p.E), DarkGreen);
                if (status == 2) {
                    for (QPoint q : line)
                        EXPECT_EQ(at(1, q), Black) << q.x() << "," << q.y();
                    continue;
                }
                // Dotted: background pixels between pen pixels, nothing else.
                int pen = 0;
                // A run of background counts only when pen comes before and after it, so Black
                // Black gap gap Black gap Black gives pen 4 and gapsBetween 2, and trailing
                // background is never counted.
                int gapsBetween = 0;
                int gapRun = 0;
                for (QPoint q : line) {
                    const QRgb colour = at(1, q);
                    ASSERT_TRUE(colour == Black || colour == DarkGreen);
                    if (colour == Black) {
                        if (pen > 0 && gapRun > 0)
                            ++gapsBetween;
                        ++pen;
                        gapRun = 0;
                    } else {
                        ++gapRun;
                    }
                }
                // At least three pen pixels split by two inner gaps, so a solid line or a single
                // dash fails.
                EXPECT_GE(pen, 3);
                EXPECT_GE(gapsBetween, 2);
            }
    }
}

// A baseline with no exits is drawn first; each case must reproduce it pixel for pixel.
TEST_F(MapExitTest, ExitsThatDrawNothing) {
    size(1, 1);
    removeHubExits();
    drawHubAlone();
    // QImage::copy() makes a deep copy, so redrawing level 1 below leaves the baseline unchanged.
    const QImage withoutExits = image(1).copy();
    struct Case {
        const char* what;
        int direction, type, vis, status;
    } cases[] = {
        {"compass only", 1, 1, 1, 2},
        {"invisible", 3, 1, 3, 2},
        {"no path", 5, 0, 0, 2},
        {"unused secret path", 7, 3, 0, 0},
        {"unused secret path, map only", 2, 3, 2, 0},
        {"up, compass only", 9, 1, 1, 0},
        {"down, invisible", 10, 1, 3, 2},
        {"down, no path", 10, 0, 0, 0},
    };
    for (const Case& c : cases) {
        keepOnlyHubExit(c.direction, c.type, c.vis, c.status);
        drawHubAlone();
        EXPECT_EQ(image(1), withoutExits) << c.what;
    }
    // A missing exit row draws nothing either.
    removeHubExits();
    drawHubAlone();
    EXPECT_EQ(image(1), withoutExits);
}

// For every compass direction, a type 2 exit must draw the outward triangle filled at M, and a
// type 5 exit the triangle of the opposite direction.
TEST_F(MapExitTest, OneWayTrianglesPointAwayAndType5PointsIn) {
    for (int zoom : {1, 4}) {
        size(1, zoom);
        for (int d = 1; d <= 8; ++d) {
            SCOPED_TRACE(std::string(names[d - 1]) + ", zoom " + std::to_string(zoom));
            const QPoint m = pointsOf(d, cellCorner(1, 4, 3), CellSize(zoom)).M;
            const auto& away = OneWayTriangles[static_cast<std::size_t>(d - 1)];
            // (d + 3) % 8 is the index of the opposite direction: d = 1 gives index 4, south; d =
            // 6 gives 1, north-east.
            const auto& in = OneWayTriangles[static_cast<std::size_t>((d + 3) % 8)];

            keepOnlyHubExit(d, 2, 0, 2);
            drawHubAlone();
            for (QPoint v : away)
                EXPECT_EQ(at(1, m + v), Black);
            // The vertex average is the triangle's centroid, which lies inside it, so this checks
            // a filled triangle rather than an outline; QPoint division rounds to the nearest
            // integer.
            EXPECT_EQ(at(1, m + (away[0] + away[1] + away[2]) / 3), Black);

            keepOnlyHubExit(d, 5, 0, 1); // looked along: the triangle is filled all the same
            drawHubAlone();
            for (QPoint v : in)
                EXPECT_EQ(at(1, m + v), Black);
            // The base corners of the outward triangle lie off the path and outside this one.
            EXPECT_EQ(at(1, m + away[1]), DarkGreen);
            EXPECT_EQ(at(1, m + away[2]), DarkGreen);
        }
    }
}

// A travelled secret path (type 3, vis 2, status 2) draws its line and, over it at M, the letter S
// on a cleared patch.
TEST_F(MapExitTest, SecretPathOnceTravelledShowsItsLineAndS) {
    for (int zoom : {1, 2}) {
        size(1, zoom);
        for (int d = 1; d <= 8; ++d) {
            SCOPED_TRACE(std::string(names[d - 1]) + ", zoom " + std::to_string(zoom));
            keepOnlyHubExit(d, 3, 2, 2);
            drawHubAlone();
            const QPoint m = pointsOf(d, cellCorner(1, 4, 3), CellSize(zoom)).M;
            const bool northSouth = d == 1 || d == 5;
            const bool diagonal = d % 2 == 0;
            // The letter's cell, filled in the background, the letter in the pen colour.
            const QFontMetrics metrics(MapFont(northSouth ? 9 : 11));
            const QRect letter(m + (northSouth ? QPoint(-2, -6) : QPoint(-2, -7)),
                               QSize(metrics.horizontalAdvance("S"), metrics.height()));
            int pen = 0;
            int background = 0;
            // Both loops include bottom() and right(), which QRect puts at top + height − 1 and
            // left + width − 1, so exactly the letter box is scanned.
            for (int y = letter.top(); y <= letter.bottom(); ++y)
                for (int x = letter.left(); x <= letter.right(); ++x) {
                    const QRgb colour = at(1, {x, y});
                    ASSERT_TRUE(colour == Black || colour == DarkGreen) << x << "," << y;
                    (colour == Black ? pen : background) += 1;
                }
            // More than five of each means a letter on a cleared patch, not a bare line or an
            // empty patch.
            EXPECT_GT(pen, 5);
            EXPECT_GT(background, 5);
            // The line goes on beyond the letter on both sides.
            EXPECT_EQ(at(1, m + 8 * step(d)), Black);
            EXPECT_EQ(at(1, m - 8 * step(d)), Black);
            if (diagonal) {
                // The path under the letter was cleared from 4 pixels before M.
                const QPoint from = (d == 2 || d == 6) ? QPoint(-4, 4) : QPoint(-4, -4);
                // next is one step further along the diagonal through from, so two neighbouring
                // path pixels must be cleared.
                const QPoint next = from + ((d == 2 || d == 6) ? QPoint(1, -1) : QPoint(1, 1));
                EXPECT_EQ(at(1, m + from), DarkGreen);
                EXPECT_EQ(at(1, m + next), DarkGreen);
            }
        }
    }
}

// An interrupted path (type 4) has two bars across it at M, leaves M and one step each way blank,
// and resumes three steps out.
TEST_F(MapExitTest, InterruptedPathHasTwoBarsAndAGap) {
    // Per axis: the bars at zoom codes 1 and 2, at zoom code 4.
    struct Bars {
        std::array<std::pair<QPoint, QPoint>, 2> large, small;
    };
    // Indexed by axis: 0 north–south, 1 east–west, 2 and 3 the diagonals. North–south bars are
    // horizontal at y −2 and 2; since LinePixels leaves out the end, a large bar covers x −6 to 6
    // and a small one −4 to 4.
    const std::array<Bars, 4> bars = {{
        {{{{{-6, -2}, {7, -2}}, {{-6, 2}, {7, 2}}}}, {{{{-4, -2}, {5, -2}}, {{-4, 2}, {5, 2}}}}},
        {{{{{-2, -6}, {-2, 7}}, {{2, -6}, {2, 7}}}}, {{{{-2, -4}, {-2, 5}}, {{2, -4}, {2, 5}}}}},
        {{{{{-7, -3}, {4, 8}}, {{-3, -7}, {8, 4}}}}, {{{{-5, -1}, {2, 6}}, {{-1, -5}, {6, 2}}}}},
        {{{{{3, -7}, {-8, 4}}, {{7, -3}, {-4, 8}}}}, {{{{1, -5}, {-6, 2}}, {{5, -1}, {-2, 6}}}}},
    }};
    // Maps direction d to its axis: 1 and 5 to 0, 3 and 7 to 1, 2 and 6 to 2, 4 and 8 to 3.
    const int axisOf[] = {0, 2, 1, 3, 0, 2, 1, 3};
    for (int zoom : {1, 2, 4}) {
        size(1, zoom);
        for (int d = 1; d <= 8; ++d) {
            SCOPED_TRACE(std::string(names[d - 1]) + ", zoom " + std::to_string(zoom));
            keepOnlyHubExit(d, 4, 0, 2);
            drawHubAlone();
            const QPoint m = pointsOf(d, cellCorner(1, 4, 3), CellSize(zoom)).M;
            const Bars& b = bars[static_cast<std::size_t>(axisOf[d - 1])];
            // Zoom code 4 takes the small bars; codes 1 and 2 take the large ones.
            for (const auto& [from, to] : zoom == 4 ? b.small : b.large)
                for (QPoint q : LinePixels(m + from, m + to))
                    EXPECT_EQ(at(1, q), Black) << q.x() << "," << q.y();
            for (int k : {-1, 0, 1})
                EXPECT_EQ(at(1, m + k * step(d)), DarkGreen) << "gap " << k;
            for (int k : {-3, 3})
                EXPECT_EQ(at(1, m + k * step(d)), Black) << "path " << k;
        }
    }
}

// Up and down exits draw U above the cell's top-left and D at its bottom-right, Black once
// travelled and otherwise Yellow on level 1 and DarkGreen on level 3, as the cases list.
TEST_F(MapExitTest, UpAndDownLettersTurnToThePenOnceTravelled) {
    struct Case {
        const char* what;
        int level, room, col, row;
        int status;
        QRgb colour;
    } cases[] = {
        {"unused, on dark green", 1, 3, 4, 3, 0, Yellow},
        {"looked along, on dark green", 1, 3, 4, 3, 1, Yellow},
        {"travelled, on dark green", 1, 3, 4, 3, 2, Black},
        {"unused, on yellow", 3, 40, 1, 1, 0, DarkGreen},
        {"travelled, on yellow", 3, 40, 1, 1, 2, Black},
    };
    for (int zoom : {1, 4})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", zoom " + std::to_string(zoom));
            size(c.level, zoom);
            // The room's exits are replaced by one up (9) and one down (10) exit with the case's
            // status.
            dm.RunSQL("DELETE FROM x WHERE RNum = :r", {{"r", c.room}});
            for (int d : {9, 10})
                dm.RunSQL("INSERT INTO x VALUES (:r, :d, 0, :s, 1, 0, 0, 0, 0, 0)",
                          {{"r", c.room}, {"d", d}, {"s", c.status}});
            renderer.ClearMapImage(c.level);
            renderer.DrawRoom(c.room);
            const QPoint x = cellCorner(c.level, c.col, c.row);
            const int w = CellSize(zoom);
            // U's box starts 1 left of and 11 above the cell corner; D's starts at (w − 5, w − 1),
            // on the outline's last row.
            const QRect up = TextArea(MapFont(9), x + QPoint(-1, -11), "U");
            const QRect down = TextArea(MapFont(9), x + QPoint(w - 5, w - 1), "D");
            int inUp = 0;
            int inDown = 0;
            int elsewhere = 0;
            const QRect cell(x, QSize(w, w));
            for (int py = 0; py < image(c.level).height(); ++py)
                for (int px = 0; px < image(c.level).width(); ++px) {
                    // Only pixels of the expected letter colour are counted, and those inside the
                    // cell are left out, since the cell's own drawing is not under test here.
                    if (at(c.level, {px, py}) != c.colour)
                        continue;
                    if (up.contains(px, py))
                        ++inUp;
                    else if (down.contains(px, py) && !cell.contains(px, py))
                        ++inDown; // the letter D starts on the outline's last row
                    else if (!cell.contains(px, py) && !down.contains(px, py))
                        ++elsewhere;
                }
            EXPECT_GT(inUp, 2);
            EXPECT_GT(inDown, 2);
            // No pixel of the letter colour may lie outside both the cell and the two letter
            // boxes.
            EXPECT_EQ(elsewhere, 0);
        }
}

} // namespace
} // namespace vesk
