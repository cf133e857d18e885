#include "FixtureGame.h"

#include "dataset/Database.h"
#include "gamedb/GameSchema.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace vesk::fixture {

namespace fs = std::filesystem;

namespace {

std::string readScript(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("Cannot read fixture script " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

fs::path makeTemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "vesk-fixture-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "Cannot create a temporary folder");
    return pattern;
}

} // namespace

fs::path FixturePath(std::string_view scriptName) {
    return fs::path(VESK_FIXTURE_DIR) / scriptName;
}

void BuildFixtureDatabase(const fs::path& file, const std::vector<std::string>& scriptNames) {
    if (fs::exists(file))
        throw std::runtime_error("Fixture database exists already: " + file.string());
    Database db;
    db.open(file, Database::OpenMode::CreateIfMissing);
    Transaction transaction(db);
    CreateGameTables(db);
    for (const std::string& name : scriptNames) {
        try {
            db.execScript(readScript(FixturePath(name)));
        } catch (const std::exception& error) {
            throw std::runtime_error("Fixture script " + name + ": " + error.what());
        }
    }
    transaction.commit();
    db.close();
}

FixtureGame::FixtureGame(const std::vector<std::string>& scriptNames)
    : folder_(makeTemporaryFolder()) {
    try {
        fs::create_directories(dataFolder());
        BuildFixtureDatabase(databaseFile(), scriptNames);
    } catch (...) {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
        throw;
    }
}

FixtureGame::~FixtureGame() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

} // namespace vesk::fixture
