#pragma once

#include "EngineContext.h"
#include "FixtureGame.h"
#include "RecordingGameWindows.h"
#include "SharedState.h"
#include "gamedb/Data.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vesk {

// A test of engine routines on the fixture game, opened through the data module, with the
// recording fake in place of the windows and a seeded random generator.
class EngineTest : public ::testing::Test {
protected:
    // The fixture game built from these scripts (the cottage alone by default).
    explicit EngineTest(const std::vector<std::string>& scripts = {"cottage.sql"})
        : game(scripts) {}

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
