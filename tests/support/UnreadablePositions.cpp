/*
 * Writes four broken position files of the cottage game into `folder`. Databases and other work
 * files stay in a scratch folder deleted on return. The local pack wraps a database as the
 * archive's DatabaseMemberName member into a file of `folder` and returns its path.
 */
#include "UnreadablePositions.h"

#include "FixtureGame.h"
#include "ScratchFolder.h"
#include "archive/zlibUser.h"

namespace vesk::fixture {

namespace fs = std::filesystem;

std::vector<UnreadablePosition> WriteUnreadablePositions(const fs::path& folder) {
    test::ScratchFolder scratch;
    const auto pack = [&](const fs::path& database, const std::string& name) {
        PackFiles({database, DatabaseMemberName}, fs::path(), fs::path(), folder / name);
        return folder / name;
    };
    BuildFixtureDatabase(scratch / "cottage.db", {"cottage.sql"});
    // A whole position is packed only to take its bytes, then removed so that `folder` holds only
    // broken files.
    const std::string position = test::readFile(pack(scratch / "cottage.db", "whole.VSG"));
    fs::remove(folder / "whole.VSG");
    const std::string database = test::readFile(scratch / "cottage.db");
    // Keeps the first half of the bytes: a 8192-byte database keeps 4096.
    test::writeFile(scratch / "cut.db", database.substr(0, database.size() / 2));
    // Adds endless-trigger.sql after cottage.sql, giving the database the trigger that the
    // game-file check refuses.
    BuildFixtureDatabase(scratch / "trigger.db", {"cottage.sql", "endless-trigger.sql"});
    test::writeFile(folder / "empty.VSG", "");
    test::writeFile(folder / "cut.VSG", position.substr(0, position.size() / 2));
    return {{"zero bytes", folder / "empty.VSG"},
            {"a position cut off halfway", folder / "cut.VSG"},
            {"a game database cut off halfway", pack(scratch / "cut.db", "cutdb.VSG")},
            {"a database the check refuses", pack(scratch / "trigger.db", "trigger.VSG")}};
}

} // namespace vesk::fixture
