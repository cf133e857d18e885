#pragma once

#include "FixtureEngine.h"
#include "world/ItemNames.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vesk {

// A test of engine routines on the fixture game, opened as the player opens it (the engine's
// item namer installed, then the game database opened, so that kw holds the engine's names),
// with the recording fake in place of the windows and a seeded random generator.
class EngineTest : public ::testing::Test, protected fixture::FixtureEngine {
protected:
    // The fixture game built from these scripts (the cottage alone by default).
    explicit EngineTest(const std::vector<std::string>& scripts = {"cottage.sql"})
        : FixtureEngine(scripts) {}

    void SetUp() override {
        dm.DatabaseFile = game.databaseFile();
        state.AppDir = game.folder();
        InstallItemNamer(ctx);
        database.OpenGameDatabase();
        ASSERT_TRUE(state.DatabaseOK);
        // Opening wrote the item names' messages into MessageText; a test starts without.
        state.MessageText.clear();
        state.MessageLength = 0;
        state.MessageTruncate = 0;
        windows.calls.clear();
        state.Random.seed(20240607);
    }

    // One integer column of a table's row found by key (the key's leading fields).
    int column(TABSTable2& table, const std::vector<Value>& key, const char* name) {
        EXPECT_TRUE(table.findKey(key)) << table.tableName() << " has no such row";
        return table.field(name).asInt();
    }

    // The refresh flags that are set, in order.
    std::vector<int> raisedFlags() const {
        std::vector<int> raised;
        for (int flag = 0; flag < RefreshFlagCount; ++flag)
            if (state.RefreshFlags[static_cast<std::size_t>(flag)])
                raised.push_back(flag);
        return raised;
    }
};

} // namespace vesk
