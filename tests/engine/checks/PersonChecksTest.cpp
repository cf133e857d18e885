// The checks about people: attitude, earlier rooms and the last move.
#include "CheckTest.h"

namespace vesk {
namespace {

using PersonChecksTest = CheckTest;

// Check 11: person (P0, P1), P2 1 "has" / otherwise "hasn't" knowledge bit P4. The gardener
// knows about the key (bit 0); the ghost has no knowledge row.
TEST_F(PersonChecksTest, Knowledge) {
    state.ProcContext = {2, 3};
    const CheckCase cases[] = {
        {"the gardener knows bit 0", 11, "2 3 1 0 0 0", true},
        {"the gardener doesn't know bit 1", 11, "2 3 1 0 1 0", false},
        {"the gardener hasn't bit 1", 11, "2 3 2 0 1 0", true},
        {"the gardener hasn't bit 0", 11, "2 3 2 0 0 0", false},
        {"the context subject", 11, "1 5 1 0 0 0", true},
        {"a person without a knowledge row, has", 11, "3 3 1 0 0 0", false},
        {"a person without a knowledge row, hasn't", 11, "3 3 2 0 0 0", true},
        {"an object is no person", 11, "1 1 2 0 0 0", false},
    };
    expectOutcomes(cases);
}

// Check 12: person (P0, P1), P2 1 "has" / otherwise "hasn't" attitude P4 - 2. The gardener is
// friendly (1), the ghost hostile (-1), the cat neutral (0); the mouse has no attitude row.
TEST_F(PersonChecksTest, Attitude) {
    state.ProcContext = {2, 3};
    const CheckCase cases[] = {
        {"the ghost is hostile (P4 1)", 12, "3 3 1 0 1 0", true},
        {"the cat is neutral (P4 2)", 12, "4 3 1 0 2 0", true},
        {"the gardener is friendly (P4 3)", 12, "2 3 1 0 3 0", true},
        {"the gardener is not neutral", 12, "2 3 1 0 2 0", false},
        {"the gardener isn't neutral", 12, "2 3 2 0 2 0", true},
        {"the gardener isn't friendly", 12, "2 3 2 0 3 0", false},
        {"the context subject", 12, "1 5 1 0 3 0", true},
        {"a person without an attitude row", 12, "5 3 2 0 2 0", false},
        {"an object is no person", 12, "1 1 2 0 2 0", false},
        {"the largest P4 does not wrap", 12, "2 3 2 0 -2147483648 0", true},
    };
    expectOutcomes(cases);
}

// Checks 17 and 18: person (P0, P1), P2 1 "was" / otherwise "wasn't", the room by form P3 and
// operand P4 (1 room, 2 action room for 1 else person room, 3 GV). The cat was in the hall (4)
// when the turn began and came from the porch (7); the mouse has neither recorded.
TEST_F(PersonChecksTest, EarlierRooms) {
    setGv(10, 4);
    state.ProcContext = {0, 0, 0, 0, 4, 3};
    const CheckCase cases[] = {
        {"the cat's room before the turn was the hall", 17, "4 3 1 1 4 0", true},
        {"... it wasn't the hall", 17, "4 3 2 1 4 0", false},
        {"... it was not the porch", 17, "4 3 1 1 7 0", false},
        {"... it was the action room", 17, "4 3 1 2 1 0", true},
        {"... it was not the person room", 17, "4 3 1 2 2 0", false},
        {"... it was Room GV 10", 17, "4 3 1 3 10 0", true},
        {"... an unknown form is room 0", 17, "4 3 2 9 4 0", true},
        {"the mouse's empty room before the turn", 17, "5 3 2 1 4 0", false},
        {"a missing person", 17, "99 3 2 1 4 0", false},
        {"an object is no person", 17, "1 1 2 1 4 0", false},
        {"the cat's previous room was the porch", 18, "4 3 1 1 7 0", true},
        {"... it was not the hall", 18, "4 3 1 1 4 0", false},
        {"... it wasn't the hall", 18, "4 3 2 1 4 0", true},
        {"the mouse's empty previous room", 18, "5 3 2 1 7 0", false},
    };
    expectOutcomes(cases);
}

// Check 19: person (P0, P1); P2 1 last moved in direction P4 (11 the context's), 2 didn't, 3
// has never moved. The cat last went east (3); the player never moved (0); the mouse has no
// last direction.
TEST_F(PersonChecksTest, LastMove) {
    state.ProcContext.Direction = 3;
    const CheckCase cases[] = {
        {"the player has never moved", 19, "1 3 3 0 0 0", true},
        {"the cat has moved", 19, "4 3 3 0 0 0", false},
        {"the cat last moved east", 19, "4 3 1 0 3 0", true},
        {"the cat didn't last move east", 19, "4 3 2 0 3 0", false},
        {"the cat didn't last move south", 19, "4 3 2 0 5 0", true},
        {"the context's direction", 19, "4 3 1 0 11 0", true},
        {"direction 12, didn't", 19, "4 3 2 0 12 0", false},
        {"direction 0, didn't", 19, "4 3 2 0 0 0", false},
        {"an unknown question", 19, "4 3 4 0 3 0", false},
        {"an empty last direction", 19, "5 3 3 0 0 0", false},
        {"an object is no person", 19, "1 1 3 0 0 0", false},
    };
    expectOutcomes(cases);
}

} // namespace
} // namespace vesk
