// Moving objects and people, and the player's move: the rooms' leave and enter procedures, the
// first visit, and the room's discovery on the map.
#include "world/Moving.h"

#include "WorldTest.h"
#include "world/Location.h"

#include <set>

namespace vesk {
namespace {

using MovingTest = WorldTest;

// MoveItem raises refresh flags by where the item was and where it goes. A move out of or into the
// current room raises RefreshEnvironment, a move out of or into room 1 (carried) raises
// RefreshInventory, and a move between two other rooms raises none. For example, the coin (object
// 5) going from current room 3 to room 1 raises both, while the rope (object 6) going from room 1
// to room 4 raises only RefreshInventory.
TEST_F(MovingTest, ObjectsAndPeopleFlagTheViewsOfTheRoomsTheyLeaveAndEnter) {
    const struct {
        const char* what;
        int item, kind, room, currentRoom;
        std::vector<int> flags;
    } cases[] = {
        {"from the current room into room 1", 5, 1, 1, 3, {RefreshEnvironment, RefreshInventory}},
        {"out of the current room", 3, 1, 5, 4, {RefreshEnvironment}},
        {"into the current room", 3, 1, 3, 3, {RefreshEnvironment}},
        {"between two other rooms", 3, 1, 5, 3, {}},
        {"carried, put down elsewhere", 6, 1, 4, 3, {RefreshInventory}},
        {"a person into the current room", 3, 3, 3, 3, {RefreshEnvironment}},
        {"a person out of the current room", 2, 3, 4, 3, {RefreshEnvironment}},
        {"a person between two other rooms", 3, 3, 5, 3, {}},
    };
    for (const auto& c : cases) {
        // Each case starts from the fixture's rows, since the transaction is rolled back when it
        // goes out of scope.
        Transaction undone(dm.SkeletonDB); // rolled back after the case
        // Cleared so raisedFlags shows only this case's flags.
        state.RefreshFlags = {};
        state.CurrentRoom = c.currentRoom;
        MoveItem(ctx, {c.item, c.kind}, c.room);
        EXPECT_EQ(raisedFlags(), c.flags) << c.what;
        EXPECT_EQ(ItemRoom(dm, {c.item, c.kind}), c.room) << c.what;
        // Moving anything but the player leaves CurrentRoom as it was.
        EXPECT_EQ(state.CurrentRoom, c.currentRoom) << c.what;
    }
    // No map drawing is asked for when objects and other people move.
    EXPECT_TRUE(windows.calls.empty());
}

TEST_F(MovingTest, APersonRemembersTheRoomLeft) {
    state.CurrentRoom = 3;
    MoveItem(ctx, {3, 3}, 5); // the ghost leaves the hall for the shed
    EXPECT_EQ(column(dm.tblPeople, {3}, "PRm"), 5);
    // PPrevRm takes the room left (the hall, 4), while PPreRm, the room before the turn, is not
    // touched and so still reads 4 too.
    EXPECT_EQ(column(dm.tblPeople, {3}, "PPrevRm"), 4);
    EXPECT_EQ(column(dm.tblPeople, {3}, "PPreRm"), 4) << "the room before the turn stays";
}

// None of these raise a flag; missing rows are not created, and rooms, kind 0 and kind 5 are not
// moved.
TEST_F(MovingTest, MissingRowsAndOtherKindsChangeNothing) {
    state.CurrentRoom = 3;
    const struct {
        const char* what;
        int item, kind, room;
    } cases[] = {
        {"a missing object", 99, 1, 1}, {"a missing person", 99, 3, 3},  {"a room", 5, 4, 3},
        {"no kind", 1, 0, 1},           {"a class of objects", 1, 5, 1},
    };
    for (const auto& c : cases) {
        MoveItem(ctx, {c.item, c.kind}, c.room);
        EXPECT_EQ(raisedFlags(), std::vector<int>{}) << c.what;
    }
    EXPECT_FALSE(dm.tblObj.findKey({99}));
    EXPECT_FALSE(dm.tblPeople.findKey({99}));
}

// The player's own move runs the old room's leave procedure, then the new room's enter procedure,
// then marks and draws the new room on the map.
TEST_F(MovingTest, ThePlayerLeavesTheGardenThenEntersTheAttic) {
    state.CurrentRoom = 3;
    MoveItem(ctx, {1, 3}, 6);
    // Procedure 12 (the garden's leave) shows message 75, procedure 11 (the attic's enter)
    // message 62, which begins a new paragraph.
    EXPECT_EQ(state.DeferredMessage, "You leave the roses behind.<BR><BR>Cobwebs brush your face.");
    // The fifth field is the action room, 3 while the garden's leave runs (next test) and 6 for
    // the attic's enter. The sixth is the room moved to.
    EXPECT_EQ(state.ProcContext, (TProcedureContext{1, 3, 0, 0, 6, 6, 0})) << "the enter context";
    // -1 shows no procedure is still running after both returned.
    EXPECT_EQ(state.ProcDepth, -1);
    EXPECT_EQ(state.CurrentRoom, 6);
    // The new room's light is not worked out during the move; RoomLit is left at -1.
    EXPECT_EQ(state.RoomLit, -1);
    EXPECT_EQ(column(dm.tblPeople, {1}, "PRm"), 6);
    EXPECT_EQ(column(dm.tblPeople, {1}, "PPrevRm"), 3);
    EXPECT_EQ(raisedFlags(), (std::vector<int>{RefreshDescription, RefreshPicture,
                                               RefreshEnvironment, RefreshCompass}));
    // The attic has no VerbProperties row and the move adds none, so its visited bit has nowhere
    // to go (see the first-visit test).
    EXPECT_EQ(itemData(6, 4, VerbProperties), std::nullopt) << "no row 14 is added";
    // RStatus 1 and RDrawType 2 are set on the room's row, and RDrawType 2 also on row -2, the
    // header row of map level 2.
    EXPECT_EQ(column(dm.tblRooms, {6}, "RStatus"), 1);
    EXPECT_EQ(column(dm.tblRooms, {6}, "RDrawType"), 2);
    EXPECT_EQ(column(dm.tblRooms, {-2}, "RDrawType"), 2) << "the attic floor's tab";
    // DrawRoom 3 redraws the room left. The attic's level 2 tab was hidden, so the tab is shown
    // and the whole level redrawn instead of a DrawRoom 6.
    EXPECT_EQ(windows.calls, (std::vector<std::string>{"DrawRoom 3", "SetMapLevelTabVisible 2 true",
                                                       "RedrawMapLevel 2"}));
}

TEST_F(MovingTest, TheLeaveProcedureRunsWithTheOldRoomAsActionRoom) {
    state.CurrentRoom = 3;
    MoveItem(ctx, {1, 3}, 4); // the hall has no enter procedure
    EXPECT_EQ(state.DeferredMessage, "You leave the roses behind.");
    EXPECT_EQ(state.ProcContext, (TProcedureContext{1, 3, 0, 0, 3, 4, 0}));
}

// A first visit raises RefreshPicture and sets BitVisited, and a later visit raises the other
// three flags only. The attic has no row for the bit, so each visit there counts as first. RStatus
// 1 stays 1, and the cellar's 2 becomes 3.
TEST_F(MovingTest, AFirstVisitSetsTheVisitedBitAndAsksForThePicture) {
    state.CurrentRoom = 3;
    // Both level tabs are visible, so only rooms are drawn and no tab is shown.
    windows.visibleLevelTabs = {1, 2};
    const std::vector<int> again{RefreshDescription, RefreshEnvironment, RefreshCompass};
    const std::vector<int> first{RefreshDescription, RefreshPicture, RefreshEnvironment,
                                 RefreshCompass};
    const struct {
        const char* what;
        int room;
        std::vector<int> flags;
        bool visited;
        int status;
    } moves[] = {
        {"the hall, first visit", 4, first, true, 1},
        {"the garden, visited before; RStatus 1 stays", 3, again, true, 1},
        {"the hall again", 4, again, true, 1},
        {"the attic, without row 14", 6, first, false, 1},
        {"the hall", 4, again, true, 1},
        {"the attic asks for its picture again", 6, first, false, 1},
        {"the cellar: RStatus 2 becomes 3", 8, first, true, 3},
    };
    // No rollback here: each move starts where the previous one ended, so the "again" rows depend
    // on the earlier ones.
    for (const auto& m : moves) {
        state.RefreshFlags = {};
        MoveItem(ctx, {1, 3}, m.room);
        EXPECT_EQ(state.CurrentRoom, m.room) << m.what;
        EXPECT_EQ(raisedFlags(), m.flags) << m.what;
        EXPECT_EQ(HasProperty(dm, {m.room, 4}, BitVisited), m.visited) << m.what;
        EXPECT_EQ(column(dm.tblRooms, {m.room}, "RStatus"), m.status) << m.what;
    }
}

TEST_F(MovingTest, TheMapShowsTheRoomEntered) {
    const struct {
        const char* what;
        int room;
        std::set<int> visibleTabs;
        bool mapPageActive;
        int selectedLevel;
        bool locked;
        std::vector<std::string> calls;
        int cell, level, parent; // the row drawn, its level's header (0 none), CurrentRoomParent
    } cases[] = {
        {"a hidden tab is shown and its level redrawn",
         6,
         {},
         false,
         -1,
         false,
         {"DrawRoom 3", "SetMapLevelTabVisible 2 true", "RedrawMapLevel 2"},
         6,
         2,
         0},
        {"a visible tab: the room is drawn",
         4,
         {1},
         false,
         -1,
         false,
         {"DrawRoom 3", "DrawRoom 4"},
         4,
         1,
         0},
        {"a room selected on the active Map page: the frame goes off and on again",
         4,
         {1},
         true,
         1,
         false,
         {"ToggleMapSelection", "DrawRoom 3", "DrawRoom 4", "ToggleMapSelection"},
         4,
         1,
         0},
        {"a selection on another page",
         4,
         {1},
         false,
         1,
         false,
         {"DrawRoom 3", "DrawRoom 4"},
         4,
         1,
         0},
        {"the Map page without a selection",
         4,
         {1},
         true,
         -1,
         false,
         {"DrawRoom 3", "DrawRoom 4"},
         4,
         1,
         0},
        {"locked to the current room",
         4,
         {1},
         false,
         -1,
         true,
         {"DrawRoom 3", "DrawRoom 4", "SelectCurrentRoom"},
         4,
         1,
         0},
        {"the porch is drawn in the hall's cell",
         7,
         {1},
         false,
         -1,
         false,
         {"DrawRoom 3", "DrawRoom 7"},
         4,
         1,
         4},
        {"a level without a tab", 9, {1}, false, -1, false, {"DrawRoom 3"}, 9, 0, 0},
        {"a parent without a row: level 1",
         10,
         {},
         false,
         -1,
         false,
         {"DrawRoom 3", "SetMapLevelTabVisible 1 true", "RedrawMapLevel 1"},
         0,
         1,
         99},
    };
    for (const auto& c : cases) {
        Transaction undone(dm.SkeletonDB); // rolled back after the case
        // Level 1's header is set to 0 first so that a later 2 proves this move set it.
        dm.SkeletonDB.run("UPDATE r SET RDrawType = 0 WHERE RNum = -1");
        state.CurrentRoom = 3;
        windows.visibleLevelTabs = c.visibleTabs;
        windows.mapPageActive = c.mapPageActive;
        windows.mapLocked = c.locked;
        // Level -1 means no selection. ToggleMapSelection brackets the drawing only when a
        // selection exists and the Map page is active.
        state.SelectedRoom.Level = c.selectedLevel;
        windows.calls.clear();
        MoveItem(ctx, {1, 3}, c.room);
        EXPECT_EQ(windows.calls, c.calls) << c.what;
        EXPECT_EQ(state.CurrentRoomParent, c.parent) << c.what;
        // A cell of 0 means no room row is checked. The parent 99 case has no row to draw in, yet
        // it still marks level 1.
        if (c.cell) {
            EXPECT_EQ(column(dm.tblRooms, {c.cell}, "RDrawType"), 2) << c.what;
        }
        if (c.level) {
            EXPECT_EQ(column(dm.tblRooms, {-c.level}, "RDrawType"), 2) << c.what;
        }
        EXPECT_EQ(column(dm.tblRooms, {c.room}, "RStatus"), 1) << c.what;
    }
    // The porch (7) is drawn in its parent's cell (4), so its own RDrawType stays 0 from the
    // fixture.
    EXPECT_EQ(column(dm.tblRooms, {7}, "RDrawType"), 0) << "the porch's own row is not drawn";
}

TEST_F(MovingTest, RowsAreFoundAgainAfterTheMapHasReadTheGameData) {
    // The map's drawing leaves the tables on other rows: the garden's and the gardener's.
    windows.onRecord = [this](const std::string&) {
        dm.tblRooms.findKey({3});
        dm.tblPeople.findKey({2});
    };
    state.CurrentRoom = 3;
    MoveItem(ctx, {1, 3}, 6);
    EXPECT_EQ(column(dm.tblRooms, {6}, "RStatus"), 1);
    EXPECT_EQ(column(dm.tblRooms, {6}, "RDrawType"), 2);
    EXPECT_EQ(column(dm.tblRooms, {-2}, "RDrawType"), 2);
    // The garden keeps its values, so no write meant for the attic landed on the row the cursor
    // was moved to.
    EXPECT_EQ(column(dm.tblRooms, {3}, "RStatus"), 1) << "the garden as it was";
    EXPECT_EQ(column(dm.tblRooms, {3}, "RDrawType"), 2);
    EXPECT_EQ(column(dm.tblPeople, {2}, "PRm"), 3);
}

TEST_F(MovingTest, ThePlayerNeverMovesOffTheMap) {
    state.CurrentRoom = 3;
    const struct {
        const char* what;
        int room;
    } cases[] = {
        {"limbo", 2}, {"the carried room", 1}, {"inside the chest", 20}, {"no such room", 99}};
    for (const auto& c : cases) {
        MoveItem(ctx, {1, 3}, c.room);
        EXPECT_EQ(state.CurrentRoom, 3) << c.what;
        EXPECT_EQ(column(dm.tblPeople, {1}, "PRm"), 3) << c.what;
        EXPECT_EQ(raisedFlags(), std::vector<int>{}) << c.what;
    }
    // Still empty after all four cases, so the garden's leave procedure never ran.
    EXPECT_EQ(state.DeferredMessage, "") << "no leave procedure ran";
    EXPECT_TRUE(windows.calls.empty());
}

} // namespace
} // namespace vesk
