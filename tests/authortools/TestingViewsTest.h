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

// A test of the testing views on the cottage with the extra rows of names.sql (or of other
// scripts), opened through the data module, in testing mode, with the recording fake in place
// of the windows.
class TestingViewsTest : public ::testing::Test {
protected:
    explicit TestingViewsTest(const std::vector<std::string>& scripts = {"cottage.sql",
                                                                         "names.sql"})
        : game(scripts) {}

    void SetUp() override {
        dm.DatabaseFile = game.databaseFile();
        dm.OpenDataSets();
        state.TestingMode = true;
    }

    fixture::FixtureGame game;
    TSKELDM dm;
    SharedState state;
    fixture::RecordingGameWindows windows;
    GameDatabase database{dm, state, windows};
    EngineContext ctx{state, dm, windows, database};
};

} // namespace vesk
