// The checks about items: where they are, their values, the context, classes and containers.
#include "CheckTest.h"

namespace vesk {
namespace {

using ItemChecksTest = CheckTest;

// One check with the situation it is asked in.
struct Case {
    const char* what;
    const char* params; // P0 .. P5
    bool result;
    TProcedureContext context{};
    int currentRoom = 3; // the garden
};

// Check 1 parameters: item (P0, P1), P2 1 "is in" / 2 "isn't in", room form P3, operand P4.
// The key lies in the chest (room 20), which stands in the hall (4); the lamp is carried; the
// ghost is in the hall, the gardener in the garden; the window stands in the hall and the attic.
TEST_F(ItemChecksTest, ItemIsInRoom) {
    setGv(10, 4);
    const Case cases[] = {
        {"the key in the chest counts as in the hall", "2 1 1 1 4 0", true},
        {"... so it isn't not in the hall", "2 1 2 1 4 0", false},
        {"the key is not in the garden", "2 1 1 1 3 0", false},
        {"the key isn't in the garden", "2 1 2 1 3 0", true},
        {"the carried lamp is in the current room", "1 1 1 1 3 0", true},
        {"the carried lamp is not in another room", "1 1 1 1 4 0", false},
        {"form 2: the room of the chest", "2 1 1 2 3 0", true},
        {"form 2: a missing object's room is 0", "2 1 1 2 99 0", false},
        {"form 2: ... the key isn't in room 0", "2 1 2 2 99 0", true},
        {"form 3: the ghost in the window's first room", "3 3 1 3 2 0", true},
        {"form 3: the lamp in the window's other room, current", "1 1 1 3 2 0", true, {}, 6},
        {"form 3: the gardener in neither", "2 3 1 3 2 0", false},
        {"form 3: ... so she isn't", "2 3 2 3 2 0", true},
        {"form 3: scenery without rows", "2 3 1 3 9 0", false},
        {"form 4: the lamp in the player's room", "1 1 1 4 1 0", true},
        {"form 4: a missing person's room is 0", "1 1 1 4 99 0", false},
        {"form 5: the room of the context subject", "3 3 1 5 1 0", true, {3, 1}},
        {"form 5: the room of the context object", "1 1 1 5 2 0", true, {0, 0, 2, 3}},
        {"form 5: a context room is its own room", "3 3 1 5 1 0", true, {4, 4}},
        {"form 5: a context scenery item's rooms", "3 3 1 5 1 0", true, {2, 2}},
        {"form 5: a context item of kind 0, is in", "3 3 1 5 1 0", false, {3, 0}},
        {"form 5: a context item of kind 0, isn't in", "3 3 2 5 1 0", false, {3, 0}},
        {"form 5: the action room", "3 3 1 5 3 0", true, {0, 0, 0, 0, 4, 3}},
        {"form 5: the person room", "3 3 2 5 4 0", true, {0, 0, 0, 0, 4, 3}},
        {"form 5: an action room of 0, is in", "3 3 1 5 3 0", false},
        {"form 5: an action room of 0, isn't in", "3 3 2 5 3 0", false},
        {"form 5: no such context slot", "3 3 2 5 6 0", false, {3, 1, 3, 1, 4, 4}},
        {"form 6: Room GV", "3 3 1 6 10 0", true},
        {"an unknown form", "3 3 2 7 4 0", false},
        {"the item is the context subject", "1 5 1 1 4 0", true, {3, 3}},
        {"a context subject of kind 0, is in", "1 5 1 1 4 0", false, {3, 0}},
        {"a context subject of kind 0, isn't in", "1 5 2 1 4 0", false, {3, 0}},
        {"a context reference to no slot", "9 5 2 1 4 0", false},
        {"item number 0", "0 1 2 1 4 0", false},
    };
    for (const Case& c : cases) {
        state.ProcContext = c.context;
        state.CurrentRoom = c.currentRoom;
        EXPECT_EQ(check(1, c.params), c.result) << c.what;
    }
}

// Checks 2 and 3: item (P0, P1), P2 1 "has" / 2 "hasn't", value P4 (GV P4 for a context item).
// The rope's appearance is 6, the key's state -7; GV 11 holds 6, GV 13 -7.
TEST_F(ItemChecksTest, AppearanceAndState) {
    setGv(11, 6);
    const struct {
        const char* what;
        int code;
        const char* params;
        bool result;
        TProcedureContext context{};
    } cases[] = {
        {"the rope has appearance 6", 2, "6 1 1 0 6 0", true},
        {"the rope hasn't appearance 6", 2, "6 1 2 0 6 0", false},
        {"the rope has appearance 5", 2, "6 1 1 0 5 0", false},
        {"a context item's value comes from GV P4", 2, "1 5 1 0 11 0", true, {6, 1}},
        {"... not from P4 itself", 2, "1 5 1 0 6 0", false, {6, 1}},
        {"an item without an appearance row reads 0", 2, "99 1 1 0 0 0", true},
        {"an appearance out of range reads 0", 2, "5 1 1 0 0 0", true},
        {"item number 0", 2, "0 1 1 0 0 0", false},
        {"a context reference to no slot", 2, "9 5 2 0 0 0", false},
        {"the key has state -7", 3, "2 1 1 0 -7 0", true},
        {"the key hasn't state 0", 3, "2 1 2 0 0 0", true},
        {"the key as context subject, state from GV 13", 3, "1 5 1 0 13 0", true, {2, 1}},
        {"an item without a state row reads 0", 3, "99 1 2 0 0 0", false},
    };
    for (const auto& c : cases) {
        state.ProcContext = c.context;
        EXPECT_EQ(check(c.code, c.params), c.result) << c.what;
    }
}

// Check 4: item (P0, P1), P2 1 "has" / otherwise "hasn't" property bit P4 (GV P4 for a
// context item). The lamp has bits 1 (light source) and 2 (seen); the chest none; the key has
// no property row. GV 11 holds 1.
TEST_F(ItemChecksTest, PropertyBits) {
    setGv(11, 1);
    const Case cases[] = {
        {"the lamp is a light source", "1 1 1 0 1 0", true},
        {"the lamp is not examined (bit 0)", "1 1 1 0 0 0", false},
        {"the lamp hasn't bit 0", "1 1 2 0 0 0", true},
        {"the lamp hasn't bit 2", "1 1 2 0 2 0", false},
        {"the chest has no bit set", "3 1 1 0 2 0", false},
        {"an item without a property row, has", "2 1 1 0 2 0", false},
        {"an item without a property row, hasn't", "2 1 2 0 2 0", true},
        {"a context item's bit comes from GV P4", "1 5 1 0 11 0", true, {1, 1}},
        {"a bit beyond the value's bits", "1 1 1 0 40 0", false},
        {"item number 0", "0 1 2 0 0 0", false},
    };
    for (const Case& c : cases) {
        state.ProcContext = c.context;
        EXPECT_EQ(check(4, c.params), c.result) << c.what;
    }
}

// Check 9: SubjectKind (P0 1) or ObjectKind against P4; check 10: a context slot P0 against
// (P4, P5), a room against GV P4 when P3 is not 1.
TEST_F(ItemChecksTest, ContextKindAndSlots) {
    setGv(10, 3);
    state.ProcContext = {6, 1, 2, 3, 4, 3, 5};
    const CheckCase cases[] = {
        {"the subject is an object", 9, "1 0 1 0 1 0", true},
        {"the subject is not a person", 9, "1 0 1 0 3 0", false},
        {"the object is a person", 9, "2 0 1 0 3 0", true},
        {"the object isn't a person", 9, "2 0 2 0 3 0", false},
        {"the subject is the rope", 10, "1 5 1 0 6 1", true},
        {"the subject isn't the rope", 10, "1 5 2 0 6 1", false},
        {"the subject is not scenery 6", 10, "1 5 1 0 6 2", false},
        {"the subject isn't scenery 6", 10, "1 5 2 0 6 2", true},
        {"the object is the gardener", 10, "2 5 1 0 2 3", true},
        {"the action room is the hall", 10, "3 5 1 1 4 4", true},
        {"a room slot compares kind 4", 10, "3 5 1 1 4 1", false},
        {"the person room is Room GV 10", 10, "4 5 1 2 10 4", true},
        {"the person room isn't Room GV 10", 10, "4 5 2 2 10 4", false},
        {"the direction is 5", 10, "5 5 1 0 5 0", true},
        {"the direction isn't 5", 10, "5 5 2 0 5 0", false},
        {"no such slot", 10, "6 5 2 0 0 0", false},
    };
    expectOutcomes(cases);
}

// Check 13: item (P0, P1) of kind 1 or 3, its active message compared by operator P2 with the
// value of form P4, operand P5. The ghost's message is 63, the apple's 61.
TEST_F(ItemChecksTest, ActiveMessage) {
    setGv(11, 63);
    const Case cases[] = {
        {"the ghost's message is 63", "3 3 0 0 1 63", true},
        {"the ghost's message is not 63", "3 3 1 0 1 63", false},
        {"compared with GV 11", "3 3 0 0 2 11", true},
        {"an object's message", "4 1 3 0 1 62", true},
        {"an unknown value form reads 0", "4 1 2 0 7 62", true},
        {"operator 6", "4 1 6 0 1 61", false},
        {"a person without a message row", "2 3 1 0 1 63", false},
        {"scenery is not read, even with a row", "1 2 0 0 1 60", false},
        {"the context subject", "1 5 0 0 1 63", true, {3, 3}},
    };
    for (const Case& c : cases) {
        state.ProcContext = c.context;
        EXPECT_EQ(check(13, c.params), c.result) << c.what;
    }
}

// Check 23: room (P0, P1), P2 1 "has" / otherwise "hasn't" a light source. Only the lamp
// gives light, and the player carries it: it counts in the current room only.
TEST_F(ItemChecksTest, LightSource) {
    const Case cases[] = {
        {"the current room has the carried lamp", "3 4 1", true},
        {"... so it isn't without light", "3 4 2", false},
        {"the hall has no light", "4 4 1", false},
        {"the hall hasn't a light source", "4 4 2", true},
        {"the hall when it is the current room", "4 4 1", true, {}, 4},
        {"the garden when it is not", "3 4 1", false, {}, 4},
        {"the action room", "1 5 1", true, {0, 0, 0, 0, 3}},
        {"room 0, has", "0 4 1", false},
        {"room 0, hasn't", "0 4 2", false},
        {"a context reference to no slot", "9 5 2", false},
    };
    for (const Case& c : cases) {
        state.ProcContext = c.context;
        state.CurrentRoom = c.currentRoom;
        EXPECT_EQ(check(23, c.params), c.result) << c.what;
    }
}

// Check 52: item (P0, P1) whose class type (kind + 4) is P4, member of class P3; P2 2 negates.
// The apple is in classes 1 and 2 (objects, type 5), the gardener in class 4 (people, type 7).
TEST_F(ItemChecksTest, ItemIsInClass) {
    const Case cases[] = {
        {"the apple is food", "4 1 1 1 5 0", true},
        {"the apple is not not food", "4 1 2 1 5 0", false},
        {"the apple is not one of the people", "4 1 1 4 5 0", false},
        {"the apple is negated out of the people", "4 1 2 4 5 0", true},
        {"a wrong class type, in", "4 1 1 1 6 0", false},
        {"a wrong class type, negated", "4 1 2 1 6 0", false},
        {"P2 other than 2 does not negate", "4 1 3 1 5 0", true},
        {"the context subject", "1 5 1 4 7 0", true, {2, 3}},
        {"a missing item has no class", "99 1 1 1 5 0", false},
        {"a context reference to no slot", "9 5 2 1 3 0", false},
    };
    for (const Case& c : cases) {
        state.ProcContext = c.context;
        EXPECT_EQ(check(52, c.params), c.result) << c.what;
    }
}

// Check 61: the container room of item (P0, P1) equals P2. The chest holds its contents in
// room 20; the lamp is no container.
TEST_F(ItemChecksTest, ContainerRoom) {
    const Case cases[] = {
        {"the chest's container room is 20", "3 1 20", true},
        {"the chest's container room is not 0", "3 1 0", false},
        {"the lamp is no container", "1 1 0", true},
        {"the lamp's container room is not 20", "1 1 20", false},
        {"the gardener is no container", "2 3 0", true},
        {"the well is no container", "1 2 0", true},
        {"a missing object", "99 1 0", false},
        {"a room is not asked", "4 4 0", false},
        {"the context subject", "1 5 20", true, {3, 1}},
    };
    for (const Case& c : cases) {
        state.ProcContext = c.context;
        EXPECT_EQ(check(61, c.params), c.result) << c.what;
    }
}

} // namespace
} // namespace vesk
