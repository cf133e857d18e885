// The vesk-archive command-line tool: its four commands, their output and exit codes, and the
// message it prints for a bad archive.
#include "ArchiveTestSupport.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

// Passed to posix_spawn so the tool runs with the test's own environment.
extern char** environ;

namespace vesk {
namespace {

using namespace test;
namespace fs = std::filesystem;

// exitCode stays -1 when the tool could not be spawned or did not exit normally, such as when
// killed by a signal.
struct ToolResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

class VeskArchiveTool : public ::testing::Test {
protected:
    ScratchFolder scratch;
    // Compressible text lets the listing show "maximum" with a stored size below 30000; random
    // bytes stay "raw", as the listing expects, with 4000 stored for 4000.
    const std::string notes = compressibleText(30000);
    const std::string photo = randomBytes(4000);

    void SetUp() override {
        writeFile(scratch / "notes.txt", notes);
        writeFile(scratch / "photo.jpg", photo);
    }

    // Runs the tool with its path as argv[0], captures stdout and stderr in files in the scratch
    // folder, reads them back and removes them.
    ToolResult run(std::vector<std::string> args) {
        args.insert(args.begin(), VESK_ARCHIVE_TOOL);
        std::vector<char*> argv;
        // data() gives the char* that argv needs; the pointers stay valid because args outlives
        // the spawn, and the array must end with nullptr.
        for (auto& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        const std::string outFile = (scratch / "stdout.txt").string();
        const std::string errFile = (scratch / "stderr.txt").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Descriptors 1 and 2 are opened in the child, truncated so each run's output starts
        // empty.
        posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        ToolResult result;
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
            int status = 0;
            waitpid(pid, &status, 0);
            // WEXITSTATUS is meaningful only when WIFEXITED is true.
            result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        result.out = readFile(outFile);
        result.err = readFile(errFile);
        fs::remove(outFile);
        fs::remove(errFile);
        return result;
    }
};

TEST_F(VeskArchiveTool, PackListVerifyAndUnpack) {
    const std::string game = (scratch / "game.vsk").string();
    ToolResult packed =
        run({"pack", game, (scratch / "notes.txt").string(), (scratch / "photo.jpg").string()});
    ASSERT_EQ(packed.exitCode, 0) << packed.err;
    EXPECT_EQ(packed.err, "");

    // The compressed size is not fixed by the test, so the expected listing takes it from the
    // first record of the archive itself.
    const std::uint32_t stored = parseArchive(readFile(game)).records[0].storedSize;
    ToolResult listed = run({"list", game});
    EXPECT_EQ(listed.exitCode, 0);
    EXPECT_EQ(listed.out, "notes.txt\t30000\t" + std::to_string(stored) + "\tmaximum\n" +
                              "photo.jpg\t4000\t4000\traw\n");

    EXPECT_EQ(run({"verify", game}).exitCode, 0);

    fs::create_directory(scratch / "out");
    ToolResult unpacked = run({"unpack", game, (scratch / "out").string()});
    ASSERT_EQ(unpacked.exitCode, 0) << unpacked.err;
    EXPECT_EQ(readFile(scratch / "out" / "notes.txt"), notes);
    EXPECT_EQ(readFile(scratch / "out" / "photo.jpg"), photo);

    // A folder that does not exist yet is made, and only it: not a missing parent.
    unpacked = run({"unpack", game, (scratch / "new").string()});
    ASSERT_EQ(unpacked.exitCode, 0) << unpacked.err;
    EXPECT_EQ(folderEntries(scratch / "new"), (std::vector<std::string>{"notes.txt", "photo.jpg"}));
    // The parent "missing" does not exist, so the tool fails with exit code 1 and creates neither
    // folder.
    unpacked = run({"unpack", game, (scratch / "missing" / "new").string()});
    EXPECT_EQ(unpacked.exitCode, 1);
    EXPECT_EQ(unpacked.err, "Unable to create destination path\n");
    EXPECT_FALSE(fs::exists(scratch / "missing"));

    // Packing to the same path replaces the archive, and the listing then names the chosen level.
    ASSERT_EQ(run({"pack", "--level", "fastest", game, (scratch / "notes.txt").string()}).exitCode,
              0);
    EXPECT_EQ(run({"list", game}).out.substr(0, 10), "notes.txt\t");
    EXPECT_NE(run({"list", game}).out.find("\tfastest\n"), std::string::npos);
}

TEST_F(VeskArchiveTool, FailuresPrintTheMessageAndExitNonZero) {
    const std::string game = (scratch / "game.vsk").string();
    ASSERT_EQ(run({"pack", game, (scratch / "notes.txt").string()}).exitCode, 0);
    std::string bytes = readFile(game);
    // Flipping one bit of byte 5 damages the archive, so verify, list and unpack all report
    // corruption.
    bytes[5] ^= 1;
    writeFile(scratch / "damaged.vsk", bytes);

    // A member whose CRC does not match, in an archive whose trailer is intact.
    std::vector<RecordFields> records(1);
    // The CRC is off by one bit while the data is intact, so verify names member index 0.
    records[0] = {"a.txt", "", "", 5, 5, 0, crcOf("alpha") ^ 1u, 1, 0};
    writeFile(scratch / "badcrc.vsk", buildArchiveFromRecords("alpha", records, true));
    // A name starting with "../" would write outside the destination; the tool treats it as
    // corruption, and the check below shows no a.txt appeared beside the folder.
    records[0] = {"../a.txt", "", "", 5, 5, 0, crcOf("alpha"), 1, 0};
    writeFile(scratch / "escape.vsk", buildArchiveFromRecords("alpha", records, true));
    fs::create_directory(scratch / "out");
    const std::string out = (scratch / "out").string();

    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const std::vector<Case> cases{
        {{"verify", (scratch / "damaged.vsk").string()},
         "The archive file appears to be corrupted\n"},
        {{"list", (scratch / "damaged.vsk").string()},
         "The archive file appears to be corrupted\n"},
        {{"unpack", (scratch / "damaged.vsk").string(), out},
         "The archive file appears to be corrupted\n"},
        {{"verify", (scratch / "badcrc.vsk").string()}, "File (0) failed CRC check\n"},
        {{"unpack", (scratch / "escape.vsk").string(), out},
         "The archive file appears to be corrupted\n"},
        {{"list", (scratch / "missing.vsk").string()}, "Archive file not found\n"},
        {{"unpack", game, (scratch / "notes.txt").string()}, "Unable to create destination path\n"},
        {{"unpack", (scratch / "damaged.vsk").string(), (scratch / "fresh").string()},
         "The archive file appears to be corrupted\n"},
        {{"pack", game, (scratch / "missing.txt").string()},
         "Unable to open file (" + (scratch / "missing.txt").string() + ")\n"},
    };
    for (const Case& c : cases) {
        // Labels any failure with the command and its first argument.
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        ToolResult result = run(c.args);
        EXPECT_NE(result.exitCode, 0);
        EXPECT_EQ(result.err, c.message);
        EXPECT_EQ(result.out, "");
    }
    // None of the failed unpacks left anything in the destination folder.
    EXPECT_TRUE(folderEntries(scratch / "out").empty());
    EXPECT_FALSE(fs::exists(scratch / "a.txt"));
    // A folder made for an archive that does not unpack goes again.
    EXPECT_FALSE(fs::exists(scratch / "fresh"));
    EXPECT_EQ(readFile(scratch / "notes.txt"), notes);
    // replace flips byte 5 back, because x ^ 1 ^ 1 == x, so this checks that the good archive was
    // left untouched by the failures.
    EXPECT_EQ(readFile(game), bytes.replace(5, 1, 1, static_cast<char>(bytes[5] ^ 1)));
}

// Each case must exit with code 2 and a usage message: no command, a command without its archive
// or files, an unknown level such as "best", or an unknown command such as "extract".
TEST_F(VeskArchiveTool, WrongArgumentsShowTheUsage) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{},
                                                 {"pack"},
                                                 {"pack", "a.vsk"},
                                                 {"pack", "--level", "best", "a.vsk", "b"},
                                                 {"list"},
                                                 {"unpack", "a.vsk"},
                                                 {"extract", "a.vsk"}}) {
        ToolResult result = run(args);
        EXPECT_EQ(result.exitCode, 2);
        // rfind from position 0 tests only whether err begins with the usage prefix.
        EXPECT_EQ(result.err.rfind("usage: vesk-archive", 0), 0u) << result.err;
    }
}

} // namespace
} // namespace vesk
