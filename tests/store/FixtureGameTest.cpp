// The fixture games that tests of every area build their databases from.
#include "FixtureGame.h"

#include "OpenGameTest.h"

#include <filesystem>
#include <stdexcept>

namespace vesk {
namespace {

namespace fs = std::filesystem;

TEST(FixtureGame, BuildsTheDatabaseInAFolderOfItsOwnAndRemovesIt) {
    fs::path folder;
    {
        fixture::FixtureGame game;
        folder = game.folder();
        EXPECT_TRUE(fs::is_regular_file(game.databaseFile()));
        EXPECT_EQ(game.databaseFile(), folder / "PData" / "vesk.xml");
        fixture::FixtureGame other;
        EXPECT_NE(other.folder(), folder);
    }
    EXPECT_FALSE(fs::exists(folder));
}

TEST(FixtureGame, AMissingScriptIsReported) {
    EXPECT_THROW(fixture::FixtureGame({"cottage.sql", "no-such-script.sql"}), std::runtime_error);
}

using CottageTest = OpenGameTest;

// Later tests rely on these parts of the cottage: each kind of stock reply, two map levels.
TEST_F(CottageTest, HasEveryKindOfStockReplyAndTwoMapLevels) {
    for (int kind = 0; kind < 18; ++kind) {
        dm.tblResponses.setFilter(Filter::equals("responsetype", kind + 1));
        EXPECT_FALSE(dm.tblResponses.isEmpty()) << kind;
    }
    dm.tblResponses.clearFilter();
    EXPECT_TRUE(dm.tblRooms.findKey({-1}));
    EXPECT_TRUE(dm.tblRooms.findKey({-2}));
}

} // namespace
} // namespace vesk
