// vesk-makegame: makes a game file (.VSK) from the SQL scripts of a game: builds its database,
// checks it as the player checks a game it installs, and packs it as the member "vesk.XML".
#include "archive/ZLIBArchive.h"
#include "archive/zlibUser.h"
#include "dataset/Database.h"
#include "gamedb/GameFileCheck.h"
#include "makegame/GameBuild.h"
#include "makegame/TemporaryFolder.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

using namespace vesk;
namespace fs = std::filesystem;

constexpr int exitFailure = 1;
constexpr int exitUsage = 2;

void makeGame(const fs::path& gameFile, const std::vector<fs::path>& scripts) {
    TemporaryFolder work("vesk-makegame-");
    const fs::path database = work.path() / "vesk.xml";
    BuildGameDatabase(database, scripts);
    {
        Database db;
        db.open(database);
        CheckGameDatabase(db);
        db.close();
    }
    PackFiles(ArchiveSource(database, DatabaseMemberName), ArchiveSource({}), ArchiveSource({}),
              gameFile);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: vesk-makegame GAME.VSK SCRIPT.sql...\n";
        return exitUsage;
    }
    std::vector<fs::path> scripts(argv + 2, argv + argc);
    try {
        makeGame(argv[1], scripts);
    } catch (const std::exception& error) {
        std::cerr << "vesk-makegame: " << error.what() << '\n';
        return exitFailure;
    }
    return 0;
}
