#pragma once

#include "makegame/TemporaryFolder.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vesk::fixture {

// The path of a fixture script in tests/fixtures.
std::filesystem::path FixturePath(std::string_view scriptName);

// Builds a game database file from fixture scripts (BuildGameDatabase): the game's tables from
// the schema, then the scripts in order, all in one transaction. The file must not exist yet.
void BuildFixtureDatabase(const std::filesystem::path& file,
                          const std::vector<std::string>& scriptNames);

// A fixture game in a temporary folder of its own, removed again with the object: the folder
// stands for the program's folder, and the game database is its PData/vesk.xml.
class FixtureGame {
public:
    explicit FixtureGame(const std::vector<std::string>& scriptNames = {"cottage.sql"});

    const std::filesystem::path& folder() const { return folder_.path(); }
    std::filesystem::path dataFolder() const { return folder() / "PData"; }
    std::filesystem::path databaseFile() const { return dataFolder() / "vesk.xml"; }

private:
    TemporaryFolder folder_;
};

} // namespace vesk::fixture
