#pragma once

#include "FixtureGame.h"
#include "RecordingWindows.h"
#include "StoreState.h"
#include "folder/DataFolder.h"
#include "gamedb/Data.h"
#include "gamedb/GameDatabase.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vesk {

// A test of opening, closing and emptying on a fixture game whose folder stands for the
// program's folder.
class GameDatabaseTest : public ::testing::Test {
protected:
    explicit GameDatabaseTest(const std::vector<std::string>& scripts = {"cottage.sql"})
        : game(scripts) {
        state.AppDir = game.folder();
        dm.DatabaseFile = GameDatabasePath(state.AppDir);
    }

    fixture::FixtureGame game;
    TSKELDM dm;
    StoreState state;
    fixture::RecordingStoreWindows windows;
    GameDatabase gameDatabase{dm, state, windows};
};

// Runs SQL on a game database file while the player does not hold it.
inline void RunOnGameFile(const std::filesystem::path& file, const std::string& sql) {
    Database db;
    db.open(file);
    db.execScript(sql);
    db.close();
}

} // namespace vesk
