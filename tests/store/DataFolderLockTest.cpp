#include "folder/DataFolderLock.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace vesk {
namespace {

TEST(DataFolderLock, OnlyOneHolderAtATime) {
    auto dir = std::filesystem::temp_directory_path() / ("vesk-lock-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    DataFolderLock first, second;
    ASSERT_TRUE(first.acquire(dir));
    EXPECT_FALSE(second.acquire(dir));
    first.release();
    EXPECT_TRUE(second.acquire(dir));
    second.release();
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace vesk
