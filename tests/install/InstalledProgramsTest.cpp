// `cmake --install` of this build tree into a fresh prefix: the programs and the sample game
// where a Linux user looks for them, and the installed programs working from there.
#include "ScratchFolder.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace vesk {
namespace {

namespace fs = std::filesystem;

// The text as one word for the shell.
std::string quoted(const std::string& text) {
    std::string result = "'";
    for (char c : text)
        result += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return result + "'";
}

// Runs a shell command line; its exit code, -1 when it did not exit.
int run(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST(InstalledProgramsTest, TheInstalledHeadlessPlayerPlaysTheInstalledSampleGame) {
    test::ScratchFolder scratch;
    const fs::path prefix = scratch / "prefix";
    const fs::path log = scratch / "install.log";
    ASSERT_EQ(run("env -u DESTDIR " + quoted(VESK_CMAKE) + " --install " + quoted(VESK_BUILD_TREE) +
                  " --prefix " + quoted(prefix.string()) + " > " + quoted(log.string()) + " 2>&1"),
              0)
        << test::readFile(log);

    const fs::path programs = prefix / VESK_INSTALL_BINDIR;
    std::istringstream names(VESK_INSTALLED_PROGRAMS);
    for (std::string name; std::getline(names, name, ',');)
        EXPECT_EQ(access((programs / name).c_str(), X_OK), 0) << name;
    const fs::path game = prefix / VESK_INSTALL_GAME;
    EXPECT_TRUE(fs::is_regular_file(game));
    // The folder by which an installed player knows itself installed.
    EXPECT_TRUE(fs::is_directory(programs / VESK_INSTALLED_DATA));

    test::writeFile(scratch / "in.txt", "look\n");
    const fs::path output = scratch / "out.txt";
    const fs::path errors = scratch / "err.txt";
    EXPECT_EQ(run(quoted((programs / "vesk-run").string()) + " --text " + quoted(game.string()) +
                  " < " + quoted((scratch / "in.txt").string()) + " > " + quoted(output.string()) +
                  " 2> " + quoted(errors.string())),
              0)
        << test::readFile(errors);
    const std::string played = test::readFile(output);
    EXPECT_NE(played.find("\n> look\n"), std::string::npos) << played;
    // The quay described on entering and again for the look.
    EXPECT_EQ(occurrences(played, "You are standing on the harbour quay at Gull Point"), 2u)
        << played;
}

} // namespace
} // namespace vesk
