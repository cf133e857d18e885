// The start values of the shared state.
#include "SharedState.h"

#include <gtest/gtest.h>
#include <string>

namespace vesk {
namespace {

// ProcDepth starts at -1, the depth the game-over tests expect once every procedure has ended. The
// counters start at zero and the deferred message starts empty.
TEST(SharedStateTest, ValuesWithAStartValue) {
    SharedState state;
    EXPECT_EQ(state.ProcDepth, -1);
    EXPECT_EQ(state.ProgressPause, 250);
    EXPECT_EQ(state.GameState, GameRunning);
    EXPECT_EQ(state.MessageLength, 0);
    EXPECT_TRUE(state.DeferredMessage.empty());
    EXPECT_EQ(state.StartupProcedure, 0);
    EXPECT_EQ(state.ProcCallCount, 0);
    EXPECT_EQ(state.FirstIdle, 0);
}

// Both size tables are indexed by zoom code, with 0 at code 3 and heights equal to widths, so code
// 2, for example, gives cells 25 by 25.
TEST(SharedStateTest, CellSizesByZoomCodeWithCodeThreeUnused) {
    EXPECT_EQ(SharedState::CellWidths[1], 49);
    EXPECT_EQ(SharedState::CellWidths[2], 25);
    EXPECT_EQ(SharedState::CellWidths[3], 0);
    EXPECT_EQ(SharedState::CellWidths[4], 13);
    EXPECT_EQ(SharedState::CellHeights, SharedState::CellWidths);
}

// Names are indexed from 1, so index 0 goes unchecked. Direction 11 is named "Context" but has no
// typed word, since the words stop at 10 ("down").
TEST(SharedStateTest, NamesOfKindsAndDirections) {
    const char* kinds[] = {"Object", "Scenery", "Person", "Room", "Map Level"};
    for (int kind = 1; kind <= 5; ++kind)
        EXPECT_EQ(std::string(SharedState::KindNames[kind]), kinds[kind - 1]);

    const char* names[] = {"North", "North-East", "East", "South-East", "South",  "South-West",
                           "West",  "North-West", "Up",   "Down",       "Context"};
    for (int direction = 1; direction <= 11; ++direction)
        EXPECT_EQ(std::string(SharedState::DirectionNames[direction]), names[direction - 1]);

    const char* words[] = {"north",      "north-east", "east",       "south-east", "south",
                           "south-west", "west",       "north-west", "up",         "down"};
    for (int direction = 1; direction <= 10; ++direction)
        EXPECT_EQ(std::string(SharedState::DirectionWords[direction]), words[direction - 1]);
}

// SharedState converts to a StoreState reference, and writes made through that reference show on
// the same object.
TEST(SharedStateTest, TheStoreSeesTheSameInstance) {
    SharedState state;
    StoreState& store = state;
    store.DatabaseOK = true;
    store.CurrentInfo.Modified = true;
    EXPECT_TRUE(state.DatabaseOK);
    EXPECT_TRUE(state.CurrentInfo.Modified);
}

} // namespace
} // namespace vesk
