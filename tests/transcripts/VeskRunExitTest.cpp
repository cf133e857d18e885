// vesk-run's refusals before a game is played: usage errors, a game that cannot be read or
// installed, and a data folder that another player holds.
#include "FixtureGame.h"
#include "ScratchFolder.h"
#include "VeskRunTool.h"
#include "folder/DataFolder.h"
#include "folder/DataFolderLock.h"

#include <gtest/gtest.h>
#include <string>

namespace vesk {
namespace {

namespace fs = std::filesystem;

using Result = test::RunResult;

// Runs vesk-run with these arguments (written for the shell) and empty input.
Result runTool(const test::ScratchFolder& scratch, const std::string& arguments) {
    // Passes no input, so the tool reads /dev/null. Every call reuses the scratch folder's out.txt
    // and err.txt, so each run overwrites what the previous one left.
    return test::RunVeskRun(scratch, arguments);
}

// Each usage error must exit with 2 and write nothing to standard output. Checking rfind(..., 0)
// == 0 only requires the errors to begin with the usage line, so whatever follows that line is not
// checked.
TEST(VeskRunExitTest, UsageErrorsShowTheUsage) {
    test::ScratchFolder scratch;
    const struct {
        const char* what;
        const char* arguments;
    } cases[] = {
        {"no game", ""},
        {"an unknown option", "--bogus game.VSK"},
        {"two games", "one.VSK two.VSK"},
        {"--appdir without its folder", "game.VSK --appdir"},
    };
    for (const auto& c : cases) {
        const Result result = runTool(scratch, c.arguments);
        // The case's description is streamed after each expectation, so a failure names the
        // argument list that broke it.
        EXPECT_EQ(result.Exit, 2) << c.what;
        EXPECT_EQ(result.Output, "") << c.what;
        EXPECT_EQ(result.Errors.rfind("usage: vesk-run [--appdir DIR] [--text] GAME\n", 0), 0u)
            << c.what;
    }
}

TEST(VeskRunExitTest, AGameThatCannotBeReadOrInstalledIsRefused) {
    test::ScratchFolder scratch;
    // Both files hold plain text, so neither opens as the archive or database its extension
    // suggests.
    test::writeFile(scratch / "broken.VSK", "not an archive");
    test::writeFile(scratch / "broken.db", "not a database");
    // Hostile games and one that cannot be opened: refused before they are played.
    auto hostile = [&](const std::string& name, const std::vector<std::string>& scripts) {
        // Each hostile game is the cottage plus scripts that add the trap; the lambda returns the
        // built file's path so it can stand as the case's game.
        fixture::BuildFixtureDatabase(scratch / name, scripts);
        return (scratch / name).string();
    };
    // Only the missing file names its path in the refusal. Every other case expects the same
    // "Invalid File to Install" line, so these cases pin the exit code and exact text but not
    // which check refused the game.
    const struct {
        const char* what;
        std::string game;
        std::string errors;
    } cases[] = {
        {"a missing file", (scratch / "missing.VSK").string(),
         "vesk-run: Unable to read game file '" + (scratch / "missing.VSK").string() + "'\n"},
        {"a game file that is no archive", (scratch / "broken.VSK").string(),
         "vesk-run: Invalid File to Install\n"},
        {"a database file that is no game", (scratch / "broken.db").string(),
         "vesk-run: Invalid File to Install\n"},
        {"a trigger without end", hostile("endless.db", {"cottage.sql", "endless-trigger.sql"}),
         "vesk-run: Invalid File to Install\n"},
        {"a trigger that refuses the verb words opening adds",
         hostile("aborting.db", {"cottage.sql", "older-game.sql", "aborting-trigger.sql"}),
         "vesk-run: Invalid File to Install\n"},
        {"a view standing in for table kw",
         hostile("view.db", {"cottage.sql", "view-for-table.sql"}),
         "vesk-run: Invalid File to Install\n"},
        {"a game that cannot be opened",
         hostile("clashing.db", {"cottage.sql", "older-game.sql", "clashing-verb-word.sql"}),
         "vesk-run: Invalid File to Install\n"},
    };
    for (const auto& c : cases) {
        const Result result =
            runTool(scratch, "--appdir '" + (scratch / "app").string() + "' '" + c.game + "'");
        // A refused game ends with the same exit code, 2, as a wrong command line.
        EXPECT_EQ(result.Exit, 2) << c.what;
        EXPECT_EQ(result.Errors, c.errors) << c.what;
    }
}

TEST(VeskRunExitTest, ADataFolderInUseIsLeftAlone) {
    test::ScratchFolder scratch;
    fixture::FixtureGame game;
    const fs::path appDir = scratch / "app";
    DataFolderLock otherPlayer;
    // The lock, taken in this process on the folder DataFolderPath derives from appDir, plays the
    // other player. It stays held until otherPlayer is destroyed at the end of the test, so it
    // covers the whole run. ASSERT stops the test if the lock cannot be taken.
    ASSERT_TRUE(otherPlayer.acquire(DataFolderPath(appDir)));

    const Result result = runTool(scratch, "--appdir '" + appDir.string() + "' '" +
                                               game.databaseFile().string() + "'");
    EXPECT_EQ(result.Exit, 2);
    EXPECT_EQ(result.Output, "");
    // The message names the derived data folder, not appDir itself.
    EXPECT_EQ(result.Errors, "vesk-run: Another VESK player is already using " +
                                 DataFolderPath(appDir).string() + ".\n");
}

TEST(VeskRunExitTest, ADataFolderThatCannotBeUsedSaysWhy) {
    test::ScratchFolder scratch;
    fixture::FixtureGame game;
    const fs::path appDir = scratch / "app";
    // appDir must exist before a plain file can be written where the data folder belongs.
    fs::create_directories(appDir);
    test::writeFile(DataFolderPath(appDir), "a file in the data folder's place");

    const Result result = runTool(scratch, "--appdir '" + appDir.string() + "' '" +
                                               game.databaseFile().string() + "'");
    EXPECT_EQ(result.Exit, 2);
    EXPECT_EQ(result.Output, "");
    // The reason for the failure follows the folder's path after a colon, and the line ends with a
    // full stop.
    EXPECT_EQ(result.Errors, "vesk-run: Unable to use the data folder " +
                                 DataFolderPath(appDir).string() + ": Not a directory.\n");
}

} // namespace
} // namespace vesk
