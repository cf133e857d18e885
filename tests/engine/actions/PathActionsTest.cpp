// The actions on paths (16 to 20) and storing a room (43).
#include "ActionTest.h"

#include <string>
#include <vector>

namespace vesk {
namespace {

// A path's columns XDest, XStatus, XType, XVis, XClass, XPgmLook, XPgmMove, XPgmThrow.
using PathColumns = std::vector<int>;

// The paths of actions.sql as they stand, and an unused row.
const PathColumns meadowEast{31, 1, 1, 0, 5, 6, 7, 8};       // (30, 3), to the orchard
const PathColumns orchardWest{30, 1, 1, 1, 5, 6, 7, 8};      // (31, 7), its return path
const PathColumns meadowNorthEast{31, 0, 2, 2, 0, 0, 0, 0};  // (30, 2), one-way
const PathColumns orchardSouthWest{30, 0, 1, 0, 0, 0, 0, 0}; // (31, 6)
const PathColumns unused{0, 0, 0, 0, 0, 0, 0, 0};

// One path row expected after an action.
struct PathRowCase {
    int room;
    int direction;
    PathColumns columns; // empty: no row
};

// An action on paths, the rows it leaves, the map levels it leaves dirty and whether it asks
// for the compass.
struct PathCase {
    const char* what;
    int code;
    const char* params;
    std::vector<PathRowCase> rows;
    std::vector<int> dirtyLevels;
    bool compass;
};

class PathActionsTest : public ActionTest {
protected:
    PathActionsTest() : ActionTest({"actions.sql"}) {}

    PathColumns path(int room, int direction) {
        TABSTable2& exits = dm.tblExits;
        if (!exits.findKey({room, direction}))
            return {};
        PathColumns columns;
        for (const char* name :
             {"XDest", "XStatus", "XType", "XVis", "XClass", "XPgmLook", "XPgmMove", "XPgmThrow"})
            columns.push_back(exits.field(name).asInt());
        return columns;
    }

    template <std::size_t N> void expectPaths(const PathCase (&cases)[N]) {
        for (const PathCase& c : cases)
            isolated([&] {
                act(c.code, c.params);
                for (const PathRowCase& row : c.rows)
                    EXPECT_EQ(path(row.room, row.direction), row.columns)
                        << c.what << ": row (" << row.room << ", " << row.direction << ")";
                EXPECT_EQ(dirtyLevels(), c.dirtyLevels) << c.what;
                EXPECT_EQ(state.RefreshFlags[RefreshCompass], c.compass) << c.what;
                EXPECT_TRUE(windows.calls.empty()) << c.what;
            });
    }

    // The meadow (room 30) and the pit (33) are drawn on map level 3, the orchard (31) on
    // level 4; the cave (32) is not drawn. The player is in the orchard; the context's action
    // room is the meadow and its direction north.
    void SetUp() override {
        ActionTest::SetUp();
        state.CurrentRoom = 31;
        state.ProcContext = {0, 0, 0, 0, 30, 3, 1};
    }
};

// Parameters: type P0, direction P1, room (P2, P3), destination P4.
TEST_F(PathActionsTest, CreateWritesThePathAndItsReturnPath) {
    const PathCase cases[] = {
        {"Normal",
         16,
         "1 1 30 4 31",
         {{30, 1, {31, 0, 1, 0, 0, 0, 0, 0}}, {31, 5, {30, 0, 1, 0, 0, 0, 0, 0}}},
         {3, 4},
         true},
        {"Interrupted",
         16,
         "4 1 30 4 31",
         {{30, 1, {31, 0, 4, 0, 0, 0, 0, 0}}, {31, 5, {30, 0, 4, 0, 0, 0, 0, 0}}},
         {3, 4},
         true},
        {"One-Way: the forward row only",
         16,
         "2 4 30 4 31",
         {{30, 4, {31, 0, 2, 0, 0, 0, 0, 0}}, {31, 8, unused}},
         {3},
         true},
        {"Secret: invisible at both ends; the cave is not drawn",
         16,
         "3 9 30 4 32",
         {{30, 9, {32, 0, 3, 3, 0, 0, 0, 0}}, {32, 10, {30, 0, 3, 3, 0, 0, 0, 0}}},
         {3},
         false},
        {"the context's direction and action room",
         16,
         "1 11 1 5 31",
         {{30, 1, {31, 0, 1, 0, 0, 0, 0, 0}}, {31, 5, {30, 0, 1, 0, 0, 0, 0, 0}}},
         {3, 4},
         true},
        {"a destination without rows: the forward row only",
         16,
         "1 6 30 4 33",
         {{30, 6, {33, 0, 1, 0, 0, 0, 0, 0}}},
         {3},
         false},
        {"a room without the row: the return row only",
         16,
         "1 1 33 4 31",
         {{33, 1, {}}, {31, 5, {33, 0, 1, 0, 0, 0, 0, 0}}},
         {4},
         true},
        {"the forward end in use refuses",
         16,
         "1 3 30 4 32",
         {{30, 3, meadowEast}, {32, 7, {}}},
         {},
         false},
        {"the return end in use refuses",
         16,
         "1 3 32 4 31",
         {{32, 3, unused}, {31, 7, orchardWest}},
         {},
         false},
        {"One-Way ignores the return end",
         16,
         "2 3 32 4 31",
         {{32, 3, {31, 0, 2, 0, 0, 0, 0, 0}}, {31, 7, orchardWest}},
         {},
         true},
        {"type 0", 16, "0 1 30 4 31", {{30, 1, unused}, {31, 5, unused}}, {}, false},
        {"type 5", 16, "5 1 30 4 31", {{30, 1, unused}, {31, 5, unused}}, {}, false},
        {"direction 12", 16, "1 12 30 4 31", {{31, 5, unused}}, {}, false},
        {"room 0", 16, "1 1 0 4 31", {{31, 5, unused}}, {}, false},
    };
    expectPaths(cases);
}

TEST_F(PathActionsTest, CreatingTheSamePathAgainChangesNothing) {
    act(16, "1 1 30 4 31");
    act(16, "3 1 30 4 31");
    EXPECT_EQ(path(30, 1), (PathColumns{31, 0, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(path(31, 5), (PathColumns{30, 0, 1, 0, 0, 0, 0, 0}));
}

TEST_F(PathActionsTest, CreateRedrawsAtOnceInMapUpdateMode) {
    state.MapUpdateMode = true;
    state.ProgressPause = 7;
    act(16, "1 1 30 4 31");
    EXPECT_EQ(windows.calls, (std::vector<std::string>{"RedrawMapLevel 3", "RedrawMapLevel 4"}));
    EXPECT_EQ(dirtyLevels(), std::vector<int>{});
    EXPECT_EQ(state.ProgressPause, UsualProgressPause);
}

// The map reads the game data while it redraws a level; the rows written after a redraw are
// found again, and the garden's path north, which the map read last, stays as it was.
TEST_F(PathActionsTest, RowsAreFoundAgainAfterTheMapRedraws) {
    state.MapUpdateMode = true;
    windows.onRecord = [this](const std::string&) { dm.tblExits.findKey({3, 1}); };
    const PathColumns gardenNorth = path(3, 1);
    act(16, "1 1 30 4 31");
    act(18, "1 0 30 4 3");
    EXPECT_EQ(path(30, 1), (PathColumns{31, 2, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(path(31, 5), (PathColumns{30, 2, 1, 0, 0, 0, 0, 0}));
    act(17, "3 0 30 4");
    EXPECT_EQ(path(30, 3), unused);
    EXPECT_EQ(path(31, 7), unused);
    EXPECT_EQ(path(3, 1), gardenNorth);
    EXPECT_EQ(windows.callsTo("RedrawMapLevel").size(), 5u);
}

// Parameters: direction P0, room (P2, P3); P4 the status or visibility numbered from 1, or the
// procedure slot with the procedure in P5. The meadow's path east is on compass and map, its
// return path on the compass only; the one-way path north-east is on the map only.
TEST_F(PathActionsTest, DestroyStatusVisibilityAndProcedures) {
    const PathCase cases[] = {
        {"destroy: both rows; only the one on the map redraws",
         17,
         "3 0 30 4",
         {{30, 3, unused}, {31, 7, unused}},
         {3},
         true},
        {"destroy from the other end",
         17,
         "7 0 31 4",
         {{30, 3, unused}, {31, 7, unused}},
         {3},
         true},
        {"destroy One-Way: the forward row only",
         17,
         "2 0 30 4",
         {{30, 2, unused}, {31, 6, orchardSouthWest}},
         {3},
         true},
        {"destroy: the context's action room", 17, "3 0 1 5", {{30, 3, unused}}, {3}, true},
        {"status: the context's direction (north)",
         18,
         "11 0 30 4 3",
         {{30, 1, {0, 2, 0, 0, 0, 0, 0, 0}}},
         {3},
         false},
        {"destroy: no row", 17, "8 0 30 4", {{30, 3, meadowEast}}, {}, false},
        {"destroy: direction 0", 17, "0 0 30 4", {{30, 3, meadowEast}}, {}, false},
        {"status 3: travelled at both ends",
         18,
         "3 0 30 4 3",
         {{30, 3, {31, 2, 1, 0, 5, 6, 7, 8}}, {31, 7, {30, 2, 1, 1, 5, 6, 7, 8}}},
         {3},
         false},
        {"status 1 from the other end",
         18,
         "7 0 31 4 1",
         {{30, 3, {31, 0, 1, 0, 5, 6, 7, 8}}, {31, 7, {30, 0, 1, 1, 5, 6, 7, 8}}},
         {3},
         false},
        {"status on One-Way: the forward row only",
         18,
         "2 0 30 4 3",
         {{30, 2, {31, 2, 2, 2, 0, 0, 0, 0}}, {31, 6, orchardSouthWest}},
         {3},
         false},
        {"status 0", 18, "3 0 30 4 0", {{30, 3, meadowEast}, {31, 7, orchardWest}}, {}, false},
        {"status 4", 18, "3 0 30 4 4", {{30, 3, meadowEast}, {31, 7, orchardWest}}, {}, false},
        {"visibility 1: compass and map",
         19,
         "3 0 30 4 1",
         {{30, 3, meadowEast}, {31, 7, {30, 1, 1, 0, 5, 6, 7, 8}}},
         {3, 4},
         true},
        {"visibility 3: map only",
         19,
         "3 0 30 4 3",
         {{30, 3, {31, 1, 1, 2, 5, 6, 7, 8}}, {31, 7, {30, 1, 1, 2, 5, 6, 7, 8}}},
         {3, 4},
         true},
        {"visibility 2: compass only, no redraw",
         19,
         "3 0 30 4 2",
         {{30, 3, {31, 1, 1, 1, 5, 6, 7, 8}}, {31, 7, orchardWest}},
         {},
         true},
        {"visibility 4: invisible, no redraw",
         19,
         "3 0 30 4 4",
         {{30, 3, {31, 1, 1, 3, 5, 6, 7, 8}}, {31, 7, {30, 1, 1, 3, 5, 6, 7, 8}}},
         {},
         true},
        {"visibility on One-Way: the forward row only",
         19,
         "2 0 30 4 4",
         {{30, 2, {31, 0, 2, 3, 0, 0, 0, 0}}, {31, 6, orchardSouthWest}},
         {},
         true},
        {"visibility 5", 19, "3 0 30 4 5", {{30, 3, meadowEast}, {31, 7, orchardWest}}, {}, false},
        {"visibility 0", 19, "3 0 30 4 0", {{30, 3, meadowEast}, {31, 7, orchardWest}}, {}, false},
        {"visibility: no row", 19, "8 0 30 4 1", {{30, 3, meadowEast}}, {}, false},
        {"procedure 1: move",
         20,
         "3 0 30 4 1 40",
         {{30, 3, {31, 1, 1, 0, 5, 6, 40, 8}}, {31, 7, orchardWest}},
         {},
         false},
        {"procedure 2: look",
         20,
         "3 0 30 4 2 40",
         {{30, 3, {31, 1, 1, 0, 5, 40, 7, 8}}},
         {},
         false},
        {"procedure 3: throw",
         20,
         "3 0 30 4 3 40",
         {{30, 3, {31, 1, 1, 0, 5, 6, 7, 40}}},
         {},
         false},
        {"procedure slot 4", 20, "3 0 30 4 4 40", {{30, 3, meadowEast}}, {}, false},
        {"procedure slot 0", 20, "3 0 30 4 0 40", {{30, 3, meadowEast}}, {}, false},
    };
    expectPaths(cases);
}

// GV 11 takes the result; it holds 99 before. The chest (object 3) is in the hall (room 4),
// the window's (scenery 2) first row too, the gardener (person 2) in the garden (3); the cloud
// (object 30) has no room.
TEST_F(PathActionsTest, StoreRoomStoresAConstantAPathsDestinationOrAnItemsRoom) {
    setGv(11, 99);
    const struct {
        const char* what;
        const char* params;
        int stored;
    } cases[] = {
        {"a constant", "1 4 11 0 6", 6},
        {"the meadow's path east", "2 4 11 3 30 4", 31},
        {"the context's action room and direction", "2 4 11 11 1 5", 0},
        {"a path to nowhere", "2 4 11 1 30 4", 0},
        {"no path row", "2 4 11 8 30 4", 99},
        {"direction 12", "2 4 11 12 30 4", 99},
        {"room 0", "2 4 11 3 0 4", 99},
        {"an object's room", "3 1 11", 4},
        {"a scenery item's first room", "2 2 11", 4},
        {"a person's room", "2 3 11", 3},
        {"a room through the context", "3 5 11", 30},
        {"an object without a room", "30 1 11", 99},
        {"item 0", "0 1 11", 99},
    };
    for (const auto& c : cases)
        isolated([&] {
            act(43, c.params);
            EXPECT_EQ(gv(11), c.stored) << c.what;
        });
}

} // namespace
} // namespace vesk
