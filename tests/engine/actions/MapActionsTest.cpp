// Action 14, moving a room to other co-ordinates of the map.
#include "ActionTest.h"

#include <string>
#include <tuple>
#include <vector>

namespace vesk {
namespace {

class MapActionsTest : public ActionTest {
protected:
    MapActionsTest() : ActionTest({"actions.sql"}) {}

    // Every level, and the whole map, is 9 columns by 7 rows: rooms stand in columns 1, 3, 5
    // and 7 and rows 1, 3 and 5. The player is in the garden; the context's action room is the
    // meadow.
    void SetUp() override {
        ActionTest::SetUp();
        for (TMapView& view : state.MapViews) {
            view.Cols = 9;
            view.Rows = 7;
        }
        state.CurrentRoom = 3;
        state.ProcContext = {0, 0, 0, 0, 30, 3, 0};
    }

    // A room's MLevel, MCol and MRow.
    std::vector<int> place(int room) {
        return {column(dm.tblRooms, {room}, "MLevel").asInt(),
                column(dm.tblRooms, {room}, "MCol").asInt(),
                column(dm.tblRooms, {room}, "MRow").asInt()};
    }
};

// Parameters: room (P0, P1), column P2, row P3, level P4. The meadow (room 30) stands in
// column 1, row 1 of level 3, the pit (33) in column 3, row 1 of level 3, the tower (34) on no
// level, the shaft (35) on level 11.
TEST_F(MapActionsTest, MovesARoomOnlyToAFreeRoomCellOfALevel) {
    const struct {
        const char* what;
        const char* params;
        int room;
        std::vector<int> place; // level, column, row
        int currentRoom = 3;
    } cases[] = {
        {"a free cell of its level", "30 4 5 3 3", 30, {3, 5, 3}},
        {"a free cell of another level", "30 4 5 3 4", 30, {4, 5, 3}},
        {"the last room cell", "30 4 7 5 3", 30, {3, 7, 5}},
        {"P4 below 0: its own level", "30 4 5 3 -1", 30, {3, 5, 3}},
        {"P4 below 0 without a level: level 1", "34 4 5 3 -1", 34, {1, 5, 3}},
        {"level 0: off the map", "30 4 5 3 0", 30, {0, 5, 3}},
        {"the context's action room", "1 5 5 3 3", 30, {3, 5, 3}},
        {"the cell of another room", "30 4 3 1 3", 30, {3, 1, 1}},
        {"its own cell", "30 4 1 1 3", 30, {3, 1, 1}},
        {"an even column", "30 4 4 3 3", 30, {3, 1, 1}},
        {"an even row", "30 4 5 2 3", 30, {3, 1, 1}},
        {"column -1", "30 4 -1 3 3", 30, {3, 1, 1}},
        {"the level's column count", "30 4 9 3 3", 30, {3, 1, 1}},
        {"the level's row count", "30 4 5 7 3", 30, {3, 1, 1}},
        {"level 11", "30 4 5 3 11", 30, {3, 1, 1}},
        {"its own level 11", "35 4 5 3 -1", 35, {11, 1, 1}},
        {"the current room to level 0", "30 4 5 3 0", 30, {3, 1, 1}, 30},
        {"the current room to level 4", "30 4 5 3 4", 30, {4, 5, 3}, 30},
    };
    for (const auto& c : cases)
        isolated([&] {
            state.CurrentRoom = c.currentRoom;
            act(14, c.params);
            EXPECT_EQ(place(c.room), c.place) << c.what;
        });
}

// The meadow, the tower and the shaft are drawn; the cave (room 32, level 5) is not.
TEST_F(MapActionsTest, RedrawsTheOldAndNewLevelsOfADrawnRoom) {
    const struct {
        const char* what;
        const char* params;
        bool updateMode;
        std::vector<std::string> calls;
        std::vector<int> dirtyLevels;
    } cases[] = {
        {"to another level", "30 4 5 3 4", true, {"RedrawMapLevel 3", "RedrawMapLevel 4"}, {}},
        {"to another level, flagged", "30 4 5 3 4", false, {}, {3, 4}},
        {"within its level", "30 4 5 3 3", true, {"RedrawMapLevel 3"}, {}},
        {"off the map", "30 4 5 3 0", true, {"RedrawMapLevel 3"}, {}},
        {"from no level", "34 4 5 3 2", false, {}, {2}},
        {"a room not drawn", "32 4 5 3 4", true, {}, {}},
        {"a refused move", "30 4 4 3 4", true, {}, {}},
    };
    for (const auto& c : cases)
        isolated([&] {
            state.MapUpdateMode = c.updateMode;
            state.ProgressPause = 7;
            act(14, c.params);
            EXPECT_EQ(windows.calls, c.calls) << c.what;
            EXPECT_EQ(dirtyLevels(), c.dirtyLevels) << c.what;
            EXPECT_EQ(state.ProgressPause,
                      c.calls.empty() && c.dirtyLevels.empty() ? 7 : UsualProgressPause)
                << c.what;
        });
}

TEST_F(MapActionsTest, TheSelectionFollowsTheMovedRoom) {
    const auto selection = [this] {
        return std::make_tuple(state.SelectedRoom.Row, state.SelectedRoom.Col,
                               state.SelectedRoom.Level);
    };
    const struct {
        const char* what;
        TSelectedRoom before;
        const char* params;
        std::tuple<int, int, int> after; // row, column, level
    } cases[] = {
        {"the meadow's cell", {1, 1, 3}, "30 4 5 3 4", {3, 5, 4}},
        {"the meadow's cell, off the map", {1, 1, 3}, "30 4 5 3 0", {3, 5, -1}},
        {"another cell", {1, 3, 3}, "30 4 5 3 4", {1, 3, 3}},
        {"the meadow's cell on another level", {1, 1, 4}, "30 4 5 3 4", {1, 1, 4}},
        {"a refused move", {1, 1, 3}, "30 4 3 1 3", {1, 1, 3}},
    };
    for (const auto& c : cases)
        isolated([&] {
            state.SelectedRoom = c.before;
            act(14, c.params);
            EXPECT_EQ(selection(), c.after) << c.what;
        });
}

// The cave (room 32) is on level 5 and not drawn, so that only the testing views are called.
TEST_F(MapActionsTest, ALevelChangeRebuildsTheFilledRoomNames) {
    const NameList rooms{{"Cave", {5, 32, 4}}};
    const struct {
        const char* what;
        NameList names;
        const char* params;
        std::vector<std::string> calls;
    } cases[] = {
        {"another level", rooms, "32 4 5 3 4", {"FillNameList 4", "BuildItemTree"}},
        {"the same level", rooms, "32 4 5 3 5", {}},
        {"the names are not filled", {}, "32 4 5 3 4", {}},
    };
    for (const auto& c : cases)
        isolated([&] {
            state.RoomNames = c.names;
            act(14, c.params);
            EXPECT_EQ(windows.calls, c.calls) << c.what;
        });
}

} // namespace
} // namespace vesk
