// The checks about paths: status, visibility, existence, type and destination.
#include "CheckTest.h"

namespace vesk {
namespace {

using PathChecksTest = CheckTest;

// Parameters: direction P0 (11 the context's), room (P2, P3), P4 1 the affirmative question,
// P5 the value numbered from 1; check 22 takes the room form in P1 and its operand in P4.
// The garden's path north to the hall is travelled (status 3), normal, on compass and map; east
// to the shed it is looked along (2); the hall's path west to the porch is secret and on the
// map only; the porch's path east is one-way and on the compass only; the shed's path north
// leads nowhere (XDest 0); the garden has no path north-east.
TEST_F(PathChecksTest, EveryPathCheck) {
    setGv(10, 4);
    state.ProcContext = {0, 0, 0, 0, 3, 4, 3};
    const CheckCase cases[] = {
        {"status: travelled", 6, "1 0 3 4 1 3", true},
        {"status: not looked along", 6, "1 0 3 4 1 2", false},
        {"status: doesn't have looked along", 6, "1 0 3 4 2 2", true},
        {"status: the context's direction and action room", 6, "11 0 1 5 1 2", true},
        {"status: no path row, has", 6, "2 0 3 4 1 1", false},
        {"status: no path row, doesn't have", 6, "2 0 3 4 2 1", false},
        {"status: a path to nowhere, doesn't have", 6, "1 0 5 4 2 2", false},
        {"status: direction 12", 6, "12 0 3 4 2 9", false},
        {"status: direction 0", 6, "0 0 3 4 2 9", false},
        {"status: room 0", 6, "1 0 0 4 2 9", false},
        {"status: a context room reference to no slot", 6, "1 0 7 5 2 9", false},
        {"visibility: map only", 7, "7 0 4 4 1 3", true},
        {"visibility: not compass and map", 7, "7 0 4 4 1 1", false},
        {"visibility: compass only on the porch", 7, "3 0 7 4 1 2", true},
        {"visibility: no path row", 7, "8 0 4 4 2 1", false},
        {"exists: garden north", 20, "1 0 3 4 1 0", true},
        {"exists: garden north doesn't exist", 20, "1 0 3 4 2 0", false},
        {"exists: a path to nowhere does not", 20, "1 0 5 4 1 0", false},
        {"exists: a path to nowhere doesn't", 20, "1 0 5 4 2 0", true},
        {"exists: no path row, exists", 20, "2 0 3 4 1 0", false},
        {"exists: no path row, doesn't", 20, "2 0 3 4 2 0", false},
        {"type: secret", 21, "7 0 4 4 1 3", true},
        {"type: one-way", 21, "3 0 7 4 1 2", true},
        {"type: isn't one-way", 21, "3 0 7 4 2 2", false},
        {"type: isn't normal", 21, "3 0 7 4 2 1", true},
        {"type: a path to nowhere", 21, "1 0 5 4 1 1", false},
        {"type: no path row", 21, "2 0 3 4 2 1", false},
        {"leads to: room 4", 22, "1 1 3 4 4 0", true},
        {"leads to: not room 5", 22, "1 1 3 4 5 0", false},
        {"leads to: the person room", 22, "1 2 3 4 2 0", true},
        {"leads to: not the action room", 22, "1 2 3 4 1 0", false},
        {"leads to: Room GV 10", 22, "1 3 3 4 10 0", true},
        {"leads to: an unknown form", 22, "1 7 3 4 4 0", false},
        {"leads to: a path to nowhere is not room 0", 22, "1 1 5 4 0 0", false},
        {"leads to: no path row", 22, "2 1 3 4 4 0", false},
    };
    expectOutcomes(cases);
}

} // namespace
} // namespace vesk
