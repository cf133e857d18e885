/*
 * Builds fixture games from the SQL scripts in the directory named by VESK_FIXTURE_DIR. A
 * FixtureGame makes its PData folder first and then builds the database file inside it.
 * BuildGameDatabase builds that file from the scripts, which are resolved by name and kept in the
 * given order.
 */
#include "FixtureGame.h"

#include "makegame/GameBuild.h"

namespace vesk::fixture {

namespace fs = std::filesystem;

fs::path FixturePath(std::string_view scriptName) {
    return fs::path(VESK_FIXTURE_DIR) / scriptName;
}

void BuildFixtureDatabase(const fs::path& file, const std::vector<std::string>& scriptNames) {
    std::vector<fs::path> scripts;
    for (const std::string& name : scriptNames)
        scripts.push_back(FixturePath(name));
    BuildGameDatabase(file, scripts);
}

FixtureGame::FixtureGame(const std::vector<std::string>& scriptNames) : folder_("vesk-fixture-") {
    fs::create_directories(dataFolder());
    BuildFixtureDatabase(databaseFile(), scriptNames);
}

} // namespace vesk::fixture
