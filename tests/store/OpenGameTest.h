#pragma once

#include "FixtureGame.h"
#include "gamedb/Data.h"

#include <gtest/gtest.h>

namespace vesk {

// A test on the fixture game, opened through the data module as the player opens it.
class OpenGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        dm.DatabaseFile = game.databaseFile();
        dm.OpenDataSets();
    }

    // Creates kw and fills it with the plain names, as opening a game does.
    void buildItemNames() {
        dm.CreateItemNamesTable();
        dm.RebuildItemNames();
    }

    fixture::FixtureGame game;
    TSKELDM dm;
};

} // namespace vesk
