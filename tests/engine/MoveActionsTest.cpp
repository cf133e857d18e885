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

} // namespace
} // namespace vesk
