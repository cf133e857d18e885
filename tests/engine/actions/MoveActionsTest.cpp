// The actions that move items and copy scenery: 5, 26, 8 and 9.
#include "ActionTest.h"
#include "gamedb/GameStatements.h"

#include <vector>

namespace vesk {
namespace {

class MoveActionsTest : public ActionTest {
protected:
    MoveActionsTest() : ActionTest({"actions.sql"}) {}

    int appleRoom() { return column(dm.tblObj, {4}, "ORm").asInt(); }
};

// The apple (object 4) lies in the garden (room 3). The chest (object 3) and the ghost (person
// 3) are in the hall (room 4); the window (scenery 2) stands in the attic (6) and the hall, its
// first row being the hall's; the cloud (object 30) has no room. The context's subject is the
// apple, its object the ghost, its action room the attic; GV 11 holds 6.
TEST_F(MoveActionsTest, MovesTheItemToTheRoomItsFormNames) {
    setGv(11, 6);
    state.ProcContext = {4, 1, 3, 3, 6, 5, 0};
    const struct {
        const char* what;
        int code;
        const char* params;
        int room;
    } cases[] = {
        {"5: number, kind and room as they stand", 5, "4 1 6", 6},
        {"5: a context reference is not resolved", 5, "1 5 6", 3},
        {"26 form 1: room P4", 26, "4 1 1 0 6", 6},
        {"26 form 1: the context subject", 26, "1 5 1 0 6", 6},
        {"26 form 2: the chest's room", 26, "4 1 2 0 3 1", 4},
        {"26 form 3: the window's first room", 26, "4 1 3 0 2 2", 4},
        {"26 form 4: the ghost's room", 26, "4 1 4 0 3 3", 4},
        {"26 form 5: an object", 26, "4 1 5 0 3 1", 4},
        {"26 form 5: scenery", 26, "4 1 5 0 2 2", 4},
        {"26 form 5: the context object, a person", 26, "4 1 5 0 2 5", 4},
        {"26 form 5: a room is its own", 26, "4 1 5 0 6 4", 6},
        {"26 form 5: the context's action room", 26, "4 1 5 0 3 5", 6},
        {"26 form 5: room 0 is none", 26, "4 1 5 0 0 4", 3},
        {"26 form 6: Room GV 11", 26, "4 1 6 0 11", 6},
        {"26 form 2: an object without a room", 26, "4 1 2 0 30 1", 3},
        {"26 form 2: no such object", 26, "4 1 2 0 99 1", 3},
        {"26 form 4: number 3 is read as a person, the ghost", 26, "4 1 4 0 3 1", 4},
        {"26: an unknown form", 26, "4 1 7 0 6", 3},
        {"26: a context reference to no slot", 26, "9 5 1 0 6", 3},
    };
    for (const auto& c : cases)
        isolated([&] {
            act(c.code, c.params);
            EXPECT_EQ(appleRoom(), c.room) << c.what;
        });
}

// The well (scenery 1) stands in the garden (room 3), the window (scenery 2) in the hall (4)
// and the attic (6). The context's subject is the well, its action room the shed (5), its
// person room the attic; GV 11 holds 4.
TEST_F(MoveActionsTest, CopiesAndRemovesSceneryInTheRoomItsFormNames) {
    setGv(11, 4);
    state.ProcContext = {1, 2, 0, 0, 5, 6, 0};
    const struct {
        const char* what;
        int code;
        const char* params;
        int scenery;
        std::vector<int> rooms;
    } cases[] = {
        {"copy: room P4", 8, "1 2 1 0 4", 1, {3, 4}},
        {"copy: the action room (P4 1)", 8, "1 2 2 0 1", 1, {3, 5}},
        {"copy: the person room (P4 2)", 8, "1 2 2 0 2", 1, {3, 6}},
        {"copy: Room GV 11", 8, "1 2 3 0 11", 1, {3, 4}},
        {"copy: the context subject", 8, "1 5 1 0 4", 1, {3, 4}},
        {"copy: an object is no scenery", 8, "1 1 1 0 4", 1, {3}},
        {"copy: an unknown form", 8, "1 2 4 0 4", 1, {3}},
        {"delete: one of two rooms", 9, "2 2 1 0 4", 2, {6}},
        {"delete: Room GV 11", 9, "2 2 3 0 11", 2, {6}},
        {"delete: the person room", 9, "2 2 2 0 2", 2, {4}},
        {"delete: the only room leaves it in limbo", 9, "1 2 1 0 3", 1, {2}},
        {"delete: an unknown form", 9, "2 2 4 0 4", 2, {4, 6}},
        {"delete: an object is no scenery", 9, "2 1 1 0 4", 2, {4, 6}},
    };
    for (const auto& c : cases)
        isolated([&] {
            act(c.code, c.params);
            EXPECT_EQ(SceneryRooms(dm, c.scenery), c.rooms) << c.what;
        });
}

// The meadow's path east leads to the orchard (room 31); its move procedure counts in GV 10 and
// says nothing of the move, which leaves it prevented. The player and the shepherd (person 30)
// are in the meadow; the context's subject is the shepherd, its direction east.
TEST_F(MoveActionsTest, MovesAPersonAlongAPathObeyingOrIgnoringItsProcedure) {
    add(60, "action 7: 10 1 1 0 1\n");
    dm.SkeletonDB.run("UPDATE x SET XPgmMove = 60 WHERE RNum = 30 AND XNum = 3");
    dm.SkeletonDB.run("UPDATE pp SET PRm = 30 WHERE PNum = 1");
    state.ProcContext = {30, 3, 0, 0, 30, 30, 3};
    const struct {
        const char* what;
        const char* params;
        int person;
        int room;
        bool procedureRan;
    } cases[] = {
        {"the player obeying the path procedure", "1 3 3 0 2", 1, 30, true},
        {"the player ignoring it", "1 3 3 0 1", 1, 31, false},
        {"another person obeying it", "30 3 3 0 2", 30, 30, true},
        {"another person ignoring it (any P4 but 2)", "30 3 3 0 0", 30, 31, false},
        {"the context's subject and direction", "1 5 11 0 1", 30, 31, false},
        {"an object is no person", "30 1 3 0 1", 30, 30, false},
        {"direction 12", "30 3 12 0 1", 30, 30, false},
        {"a direction without a path", "30 3 5 0 2", 30, 30, false},
    };
    for (const auto& c : cases)
        isolated([&] {
            state.CurrentRoom = 30;
            setGv(10, 0);
            act(39, c.params);
            EXPECT_EQ(column(dm.tblPeople, {c.person}, "PRm").asInt(), c.room) << c.what;
            EXPECT_EQ(gv(10), c.procedureRan ? 1 : 0) << c.what;
            if (c.person == 1) {
                EXPECT_EQ(state.CurrentRoom, c.room) << c.what;
            }
        });
}

} // namespace
} // namespace vesk
