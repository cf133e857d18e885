// The compass buttons: open are the exits that lead somewhere and show on the compass.
#include "view/Compass.h"

#include "ViewTest.h"

namespace vesk {
namespace {

using CompassTest = ViewTest;

// Each case moves the player to a room, raises the compass refresh flag and expects exactly one
// SetCompassButtons call whose ten-character pattern has a '1' at each open direction. The flag
// must be lowered afterwards. For example, the garden's "1010000000" opens positions 0 and 2, and
// room 30, which has no exit rows, gives all zeros.
TEST_F(CompassTest, ButtonsFollowTheCurrentRoomsExits) {
    const struct {
        const char* what;
        int room;
        const char* pattern;
    } cases[] = {
        {"the garden: north and east", 3, "1010000000"},
        {"the hall: south and up; the map-only west exit disabled", 4, "0000100010"},
        {"the porch: a compass-only exit", 7, "0010000000"},
        {"the attic: down", 6, "0000000001"},
        {"a room without exit rows", 30, "0000000000"},
    };
    for (const auto& c : cases) {
        // Cleared on every pass so that only this case's call is compared.
        windows.calls.clear();
        state.CurrentRoom = c.room;
        state.RefreshFlags[RefreshCompass] = true;
        UpdateCompassButtons(ctx);
        EXPECT_EQ(windows.calls,
                  std::vector<std::string>{std::string("SetCompassButtons ") + c.pattern})
            << c.what;
        EXPECT_FALSE(state.RefreshFlags[RefreshCompass]) << c.what;
    }
}

// Every change closes exit 1 of room 3, the garden. The garden's pattern is "1010000000", so with
// that exit closed only position 2 should stay open. A destination of 0, XVis 3 and XVis 2 each
// close the exit.
TEST_F(CompassTest, AnExitLeadingNowhereOrHiddenIsClosed) {
    const struct {
        const char* what;
        const char* change;
    } cases[] = {
        {"destination 0", "UPDATE x SET XDest = 0 WHERE RNum = 3 AND XNum = 1"},
        {"invisible", "UPDATE x SET XVis = 3 WHERE RNum = 3 AND XNum = 1"},
        {"map only", "UPDATE x SET XVis = 2 WHERE RNum = 3 AND XNum = 1"},
    };
    for (const auto& c : cases) {
        Transaction undone(dm.SkeletonDB);
        dm.RunSQL(c.change);
        const std::array<bool, 10> expected{false, false, true,  false, false,
                                            false, false, false, false, false};
        EXPECT_EQ(CompassDirections(dm, 3), expected) << c.what;
    }
}

} // namespace
} // namespace vesk
