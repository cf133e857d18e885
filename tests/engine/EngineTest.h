#pragma once

#include "EngineContext.h"
#include "FixtureGame.h"
#include "RecordingGameWindows.h"
#include "SharedState.h"
#include "gamedb/Data.h"

#include <gtest/gtest.h>

namespace vesk {

// A test of engine routines on the fixture game, opened through the data module, with the
// recording fake in place of the windows and a seeded random generator.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        dm.DatabaseFile = game.databaseFile();
        dm.OpenDataSets();
        state.Random.seed(20240607);
    }

    fixture::FixtureGame game;
    TSKELDM dm;
    SharedState state;
    fixture::RecordingGameWindows windows;
    EngineContext ctx{state, dm, windows};
};

} // namespace vesk
