// The player's folder: the program's own where it may write and is not installed, else the
// user's data folder.
#include "folder/AppDir.h"

#include "ScratchFolder.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace vesk {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the test's time, or takes it away (nullopt); the old value
// comes back at the end.
class EnvironmentValue {
public:
    EnvironmentValue(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name))
            old_ = old;
        set(value);
    }
    ~EnvironmentValue() { set(old_); }
    EnvironmentValue(const EnvironmentValue&) = delete;
    EnvironmentValue& operator=(const EnvironmentValue&) = delete;

private:
    void set(const std::optional<std::string>& value) {
        if (value)
            setenv(name_, value->c_str(), 1);
        else
            unsetenv(name_);
    }
    const char* name_;
    std::optional<std::string> old_;
};

TEST(AppDirTest, AnInstalledOrUnwritableProgramKeepsItsFilesInTheUserDataFolder) {
    test::ScratchFolder scratch;
    const EnvironmentValue noOverride("VESK_APPDIR", std::nullopt);
    const EnvironmentValue dataHome("XDG_DATA_HOME", (scratch / "data").string());
    // A build tree's program folder, and an installed one: bin/ beside share/vesk.
    fs::create_directories(scratch / "build" / "player");
    fs::create_directories(scratch / "prefix" / "bin");
    fs::create_directories(scratch / "prefix" / "share" / "vesk");
    const fs::path userFolder = scratch / "data" / "vesk";
    const struct {
        const char* what;
        fs::path program;
        fs::path installedData;
        fs::path expected;
    } cases[] = {
        {"a writable build tree", scratch / "build" / "player", "../share/vesk",
         scratch / "build" / "player"},
        {"a writable folder, installed data not asked for", scratch / "prefix" / "bin", "",
         scratch / "prefix" / "bin"},
        {"a writable installed folder", scratch / "prefix" / "bin", "../share/vesk", userFolder},
        {"a folder that cannot be written (it is missing)", scratch / "gone", "../share/vesk",
         userFolder},
    };
    for (const auto& c : cases)
        EXPECT_EQ(resolveAppDir(c.program, c.installedData), c.expected) << c.what;
    EXPECT_TRUE(fs::is_directory(userFolder));
}

TEST(AppDirTest, VeskAppDirNamesTheFolderEvenForAnInstalledProgram) {
    test::ScratchFolder scratch;
    fs::create_directories(scratch / "prefix" / "bin");
    fs::create_directories(scratch / "prefix" / "share" / "vesk");
    const EnvironmentValue overridden("VESK_APPDIR", (scratch / "mine").string());
    EXPECT_EQ(resolveAppDir(scratch / "prefix" / "bin", "../share/vesk"), scratch / "mine");
    EXPECT_TRUE(fs::is_directory(scratch / "mine"));
}

} // namespace
} // namespace vesk
