/*
 * Checks that only one DataFolderLock at a time can hold a data folder, and that a failed acquire
 * reports a text naming the folder and the system's reason. Each failure case first restores the
 * scratch folder's permissions, prepares the folder, then tries a fresh lock, as an ordinary user
 * unless another holder exists.
 */
#include "folder/DataFolderLock.h"

#include "PositionTest.h"
#include "ScratchFolder.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <unistd.h>

namespace vesk {
namespace {

namespace fs = std::filesystem;

TEST(DataFolderLock, OnlyOneHolderAtATime) {
    // The process id makes the folder name unique to this test run.
    auto dir = std::filesystem::temp_directory_path() / ("vesk-lock-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    DataFolderLock first, second;
    ASSERT_TRUE(first.acquire(dir));
    // A second lock fails while the first is held, and succeeds once it is released.
    EXPECT_FALSE(second.acquire(dir));
    first.release();
    EXPECT_TRUE(second.acquire(dir));
    second.release();
    std::filesystem::remove_all(dir);
}

void removeWriteAccess(const fs::path& path) {
    // Clears the write bit for owner, group and others, leaving read and execute bits as they
    // were.
    fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
}

// Only a lock that another holder has reads as a folder in use; every other failure says what
// the system said, and about which folder.
TEST(DataFolderLock, AFailureSaysWhyTheFolderCannotBeUsed) {
    test::ScratchFolder scratch;
    const fs::path folder = scratch / "PData";
    DataFolderLock other;
    const struct {
        const char* what;
        std::function<void()> prepare;
        std::string text;
    } cases[] = {
        {"held by another player", [&] { ASSERT_TRUE(other.acquire(folder)); },
         "Another VESK player is already using " + folder.string() + "."},
        {"a file in the folder's place", [&] { test::writeFile(folder, "a file"); },
         "Unable to use the data folder " + folder.string() + ": Not a directory."},
        {"a folder without write access",
         [&] {
             fs::create_directory(folder);
             removeWriteAccess(folder);
         },
         "Unable to use the data folder " + folder.string() + ": Permission denied."},
        {"a folder that cannot be made", [&] { removeWriteAccess(scratch.path()); },
         "Unable to use the data folder " + folder.string() + ": Permission denied."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Write access is restored before each case so that remove_all can clear what the case
        // before it left.
        fs::permissions(scratch.path(), fs::perms::all, fs::perm_options::add);
        fs::remove_all(folder);
        c.prepare();
        DataFolderLock lock;
        bool taken = true;
        {
            // File permissions bind root only as an ordinary user; the other player's lock
            // file is root's own.
            std::optional<OrdinaryUser> user;
            // The ordinary user is in scope only for the acquire and is dropped at the closing
            // brace.
            if (!other.held())
                user.emplace();
            taken = lock.acquire(folder);
        }
        EXPECT_FALSE(taken);
        EXPECT_FALSE(lock.held());
        EXPECT_EQ(lock.failureText(), c.text);
        other.release();
    }
    // Restores write access so the scratch folder can be deleted afterwards.
    fs::permissions(scratch.path(), fs::perms::all, fs::perm_options::add);
}

} // namespace
} // namespace vesk
