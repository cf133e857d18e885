/*
 * Creates a new game database file, fills it from the game schema and the given SQL scripts in one
 * transaction, and deletes the file again if any step throws. readScript loads each script whole,
 * buildTables does all the work in one database session, and BuildGameDatabase refuses an existing
 * file and cleans up after a failure.
 */
#include "makegame/GameBuild.h"

#include "dataset/Database.h"
#include "gamedb/GameSchema.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>

namespace vesk {

namespace fs = std::filesystem;

namespace {

// Binary mode passes the script's bytes to the database unchanged.
std::string readScript(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("Cannot read the script " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void buildTables(const fs::path& file, const std::vector<fs::path>& scripts) {
    Database db;
    db.open(file, Database::OpenMode::CreateIfMissing);
    Transaction transaction(db);
    CreateGameTables(db);
    for (const fs::path& script : scripts) {
        try {
            db.execScript(readScript(script));
        } catch (const std::exception& error) {
            throw std::runtime_error("Script " + script.filename().string() + ": " + error.what());
        }
    }
    transaction.commit();
    db.close();
}

} // namespace

void BuildGameDatabase(const fs::path& file, const std::vector<fs::path>& scripts) {
    // The check comes before any work, so the cleanup below only ever removes a file that this
    // call created.
    if (fs::exists(file))
        throw std::runtime_error("The game database exists already: " + file.string());
    try {
        buildTables(file, scripts);
    } catch (...) {
        // A failed removal is ignored, so the caller sees the original exception rather than a
        // cleanup error.
        std::error_code ignored;
        fs::remove(file, ignored);
        throw;
    }
}

} // namespace vesk
