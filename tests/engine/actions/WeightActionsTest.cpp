// The actions on weights, counts and containers: 33, 56, 57, 58 and 61.
#include "ActionTest.h"
#include "world/ItemData.h"

#include <vector>

namespace vesk {
namespace {

class WeightActionsTest : public ActionTest {
protected:
    WeightActionsTest() : ActionTest({"actions.sql"}) {}

    // One action, and what a query reads afterwards.
    struct Case {
        const char* what;
        int code;
        const char* params;
        const char* query;
        std::vector<int> expected;
    };

    template <std::size_t N> void expectReads(const Case (&cases)[N]) {
        for (const Case& c : cases)
            isolated([&] {
                act(c.code, c.params);
                EXPECT_EQ(numbers(c.query), c.expected) << c.what;
            });
    }
};

constexpr const char* gv10 = "SELECT GVVal FROM gv WHERE GVNum = 10";

// The garden (room 3) holds the apple, the coin and the bead (objects of weight 1, 1, 0), the
// well (scenery, 500), the player (70) and the gardener (60). The player carries the lamp and
// the rope (5 each). The hall (room 4) holds the chest (object 3, 30), the window (scenery 2,
// first row) and the ghost (person 3), both of weight 0. The key (object 2, 1) lies in room 20,
// the pebble (object 31, 2) in room 0; the cloud (object 30) has no room. The context's subject
// is the key, its object the ghost, its action room 1, its person room the garden; GV 11 holds
// 1 and GV 10, where the results go, 99.
TEST_F(WeightActionsTest, CountsAndWeighsTheChosenKindsInTheRoomItsFormNames) {
    setGv(10, 99);
    setGv(11, 1);
    state.ProcContext = {2, 1, 3, 3, 1, 3, 0};
    const Case cases[] = {
        {"count objects in room 3", 33, "1 1 3 10", gv10, {3}},
        {"count scenery in room 3", 33, "2 1 3 10", gv10, {1}},
        {"count people in room 3", 33, "3 1 3 10", gv10, {2}},
        {"count all in room 3", 33, "4 1 3 10", gv10, {6}},
        {"count all in the chest's room", 33, "4 2 3 10", gv10, {3}},
        {"count people in the window's first room", 33, "3 3 2 10", gv10, {1}},
        {"count objects in the gardener's room", 33, "1 4 2 10", gv10, {3}},
        {"count objects in the context subject's room", 33, "1 5 1 10", gv10, {1}},
        {"count all in the context object's room", 33, "4 5 2 10", gv10, {3}},
        {"count objects in the action room", 33, "1 5 3 10", gv10, {2}},
        {"count scenery in the person room", 33, "2 5 4 10", gv10, {1}},
        {"count scenery in the person room (P2 other)", 33, "2 5 9 10", gv10, {1}},
        {"count objects in Room GV 11", 33, "1 6 11 10", gv10, {2}},
        {"count objects in room 0", 33, "1 1 0 10", gv10, {1}},
        {"an object whose room is empty counts 0", 33, "4 2 30 10", gv10, {0}},
        {"no such object counts 0", 33, "4 2 99 10", gv10, {0}},
        {"an unknown room form counts 0", 33, "4 7 3 10", gv10, {0}},
        {"an unknown kind choice changes nothing", 33, "5 1 3 10", gv10, {99}},
        {"weigh all in room 3", 58, "4 1 3 10", gv10, {632}},
        {"weigh objects carried: equal weights both count", 58, "1 1 1 10", gv10, {10}},
        {"weigh all in the chest's room", 58, "4 2 3 10", gv10, {30}},
        {"weigh objects in the context subject's room", 58, "1 5 1 10", gv10, {1}},
        {"weigh people in the person room", 58, "3 5 4 10", gv10, {130}},
        {"weigh in the room of an object without one", 58, "4 2 30 10", gv10, {0}},
        {"weigh with an unknown kind choice", 58, "0 1 3 10", gv10, {99}},
    };
    expectReads(cases);
}

// The context's subject is the apple (object 4), its object the gardener (person 2). GV 12
// holds 10, GV 11 is set to 7; the cloud (object 30) has an empty weight.
TEST_F(WeightActionsTest, SetsAndStoresTheWeightOfTheItem) {
    setGv(11, 7);
    state.ProcContext = {4, 1, 2, 3, 3, 3, 0};
    const Case cases[] = {
        {"an object, constant P4", 56, "4 1 1 0 7", "SELECT OWeight FROM o WHERE ONum = 4", {7}},
        {"an object, GV P4", 56, "4 1 2 0 12", "SELECT OWeight FROM o WHERE ONum = 4", {10}},
        {"every row of a scenery item",
         56,
         "2 2 1 0 9",
         "SELECT SWeight FROM s WHERE SNum = 2 ORDER BY SRm",
         {9, 9}},
        {"a person", 56, "2 3 1 0 61", "SELECT PWeight FROM pp WHERE PNum = 2", {61}},
        {"the context subject (P0 1)",
         56,
         "1 5 1 0 8",
         "SELECT OWeight FROM o WHERE ONum = 4",
         {8}},
        {"the context object (P0 2)",
         56,
         "2 5 1 0 8",
         "SELECT PWeight FROM pp WHERE PNum = 2",
         {8}},
        {"the context object (any P0 but 1)",
         56,
         "0 5 1 0 8",
         "SELECT PWeight FROM pp WHERE PNum = 2",
         {8}},
        {"store an object's weight",
         57,
         "3 1 0 0 11",
         "SELECT GVVal FROM gv WHERE GVNum = 11",
         {30}},
        {"store a scenery item's weight",
         57,
         "1 2 0 0 11",
         "SELECT GVVal FROM gv WHERE GVNum = 11",
         {500}},
        {"store the context object's weight",
         57,
         "2 5 0 0 11",
         "SELECT GVVal FROM gv WHERE GVNum = 11",
         {60}},
        {"an empty weight stores nothing",
         57,
         "30 1 0 0 11",
         "SELECT GVVal FROM gv WHERE GVNum = 11",
         {7}},
        {"no such item stores nothing",
         57,
         "99 1 0 0 11",
         "SELECT GVVal FROM gv WHERE GVNum = 11",
         {7}},
        {"a room has no weight", 57, "3 4 0 0 11", "SELECT GVVal FROM gv WHERE GVNum = 11", {7}},
    };
    expectReads(cases);
}

// The seed (object 32) lies in room 21 and the bead (object 33) in the garden, the current
// room; neither has been seen. The context's subject is the apple (object 4).
TEST_F(WeightActionsTest, AContainerRevealsWhatThePlayerCanSee) {
    state.CurrentRoom = 3;
    state.ProcContext = {4, 1, 0, 0, 3, 3, 0};
    const struct {
        const char* what;
        const char* params;
        const char* query;
        std::vector<int> containers;
        bool beadSeen;
        bool seedSeen; // room 21 is revealed when its container stands in the garden
    } cases[] = {
        {"an object", "4 1 21", "SELECT OContainer FROM o WHERE ONum = 4", {21}, true, true},
        {"the context subject",
         "1 5 21",
         "SELECT OContainer FROM o WHERE ONum = 4",
         {21},
         true,
         true},
        {"every row of a scenery item, which is not in the garden",
         "2 2 21",
         "SELECT SContainer FROM s WHERE SNum = 2 ORDER BY SRm",
         {21, 21},
         true,
         false},
        {"a person in the garden",
         "2 3 21",
         "SELECT PContainer FROM pp WHERE PNum = 2",
         {21},
         true,
         true},
        {"P2 0: no container, nothing revealed",
         "3 1 0",
         "SELECT OContainer FROM o WHERE ONum = 3",
         {0},
         false,
         false},
        {"no such object", "99 1 21", "SELECT OContainer FROM o WHERE ONum = 99", {}, false, false},
        {"a room is no container",
         "3 4 21",
         "SELECT OContainer FROM o WHERE ONum = 3",
         {20},
         false,
         false},
    };
    for (const auto& c : cases)
        isolated([&] {
            act(61, c.params);
            EXPECT_EQ(numbers(c.query), c.containers) << c.what;
            EXPECT_EQ(HasProperty(dm, {33, 1}, BitSeen), c.beadSeen) << c.what;
            EXPECT_EQ(HasProperty(dm, {32, 1}, BitSeen), c.seedSeen) << c.what;
        });
}

// Revealing resets the count of procedure runs, so a procedure that makes a container and
// jumps to itself is stopped by the limit of 1000 runs active at once instead.
TEST_F(WeightActionsTest, AJumpLoopAroundAContainerEnds) {
    state.CurrentRoom = 3;
    add(100, "action 7: 10 1 1 0 1\naction 61: 4 1 21\naction 12: 100\n");
    run(100);
    EXPECT_EQ(gv(10), 1000);
    EXPECT_EQ(state.ProcRunsActive, 0);
}

} // namespace
} // namespace vesk
