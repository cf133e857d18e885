// Where the Map page's floating windows open: beside the main window where the screen has room,
// else along the inside of the map's right edge; never one over another, never off the screen.
#include "map/ToolWindowPlaces.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vesk {
namespace {

std::string text(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
           "x" + std::to_string(r.height());
}

TEST(ToolWindowPlacesTest, TheWindowsGoBesideTheMainWindowWhereTheScreenHasRoom) {
    // Description, notes and compass as the player makes them, with a title bar.
    const std::vector<QSize> frames{{360, 245}, {320, 245}, {140, 150}};
    const QRect wide(0, 0, 1920, 1080);
    const QRect big(0, 0, 1280, 1024);
    struct Case {
        const char* what;
        QRect screen;
        QRect main;
        std::vector<QPoint> places; // description, notes, compass
        bool besideMain;            // none lies over the main window
    } cases[] = {
        {"room on the right",
         wide,
         QRect(100, 50, 1040, 700),
         {{1146, 130}, {1146, 381}, {1146, 632}},
         true},
        {"room only on the left",
         wide,
         QRect(870, 50, 1040, 700),
         {{504, 130}, {504, 381}, {504, 632}},
         true},
        {"a column on the right that ends on the screen's last row",
         QRect(0, 0, 1920, 732),
         QRect(100, 0, 1040, 700),
         {{1146, 80}, {1146, 331}, {1146, 582}},
         true},
        {"room only under it",
         big,
         QRect(0, 0, 1040, 700),
         {{4, 706}, {370, 706}, {696, 706}},
         true},
        {"room only under it, the row moved left from the screen's right edge",
         big,
         QRect(500, 400, 780, 150),
         {{448, 556}, {814, 556}, {1140, 556}},
         true},
        {"room only over it",
         big,
         QRect(100, 480, 1040, 540),
         {{104, 229}, {470, 229}, {796, 229}},
         true},
        {"room only over it, the row moved left from the screen's right edge",
         big,
         QRect(500, 400, 780, 400),
         {{448, 149}, {814, 149}, {1140, 149}},
         true},
        {"no room beside it", big, big, {{910, 86}, {910, 337}, {910, 588}}, false},
        {"a column inside the map that ends on the screen's last row",
         QRect(0, 0, 1280, 738),
         QRect(0, 0, 1280, 738),
         {{910, 86}, {910, 337}, {910, 588}},
         false},
        {"a screen too low for one column",
         QRect(0, 0, 1280, 600),
         QRect(0, 0, 1280, 600),
         {{910, 86}, {910, 337}, {544, 86}},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The map fills the main window under its menu, tool bar and page tabs.
        const QRect map = c.main.adjusted(4, 80, -4, -40);
        const std::vector<QPoint> places = ToolWindowPlaces(c.screen, c.main, map, frames);
        ASSERT_EQ(places.size(), frames.size());
        for (std::size_t i = 0; i < places.size(); ++i)
            EXPECT_EQ(places[i], c.places[i]) << "window " << i;
        std::vector<QRect> windows;
        for (std::size_t i = 0; i < frames.size(); ++i)
            windows.emplace_back(places[i], frames[i]);
        for (std::size_t i = 0; i < windows.size(); ++i) {
            EXPECT_TRUE(c.screen.contains(windows[i])) << text(windows[i]);
            EXPECT_EQ(c.main.intersects(windows[i]), !c.besideMain) << text(windows[i]);
            EXPECT_FALSE(windows[i].contains(map.center())) << text(windows[i]);
            for (std::size_t j = i + 1; j < windows.size(); ++j)
                EXPECT_FALSE(windows[i].intersects(windows[j]))
                    << text(windows[i]) << " and " << text(windows[j]);
        }
    }
}

} // namespace
} // namespace vesk
