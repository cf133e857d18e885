#pragma once

#include "FixtureEngine.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vesk {

// A test of the testing views on the cottage with the extra rows of names.sql (or of other
// scripts), opened through the data module, in testing mode, with the recording fake in place
// of the windows.
class TestingViewsTest : public ::testing::Test, protected fixture::FixtureEngine {
protected:
    explicit TestingViewsTest(const std::vector<std::string>& scripts = {"cottage.sql",
                                                                         "names.sql"})
        : FixtureEngine(scripts) {}

    void SetUp() override {
        dm.DatabaseFile = game.databaseFile();
        dm.OpenDataSets();
        state.TestingMode = true;
    }
};

} // namespace vesk
