// vesk-run reads its input as UTF-8: what reaches the game, and what it writes, is valid UTF-8
// whatever bytes come in.
#include "FixtureGame.h"
#include "ScratchFolder.h"
#include "VeskRunTool.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace vesk {
namespace {

const std::string replacement = "\xEF\xBF\xBD"; // U+FFFD

// Each line is an unknown verb word, so the game echoes it and names it in its reply. The
// table of the cottage's verbs has none beginning with "z".
TEST(VeskRunInputTest, InvalidBytesAndNulReachTheGameAsReplacementCharacters) {
    const std::string r = replacement;
    const struct {
        const char* what;
        std::string typed;
        std::string read;
    } cases[] = {
        {"a byte that begins no character", "z\xFF", "z" + r},
        {"a continuation byte alone", "z\x80z", "z" + r + "z"},
        {"a character cut short at the end", "z\xE2\x82", "z" + r},
        {"a character cut short by the next one", "z\xE2\x82z", "z" + r + "z"},
        {"an overlong form", "z\xC0\xAF", "z" + r + r},
        {"a surrogate", "z\xED\xA0\x80", "z" + r + r + r},
        {"above U+10FFFF", "z\xF4\x90\x80\x80", "z" + r + r + r + r},
        {"NUL", std::string("z\0z", 3), "z" + r + "z"},
        {"valid characters of two, three and four bytes", "z\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8C\x8A",
         "z\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8C\x8A"},
    };
    std::string input;
    for (const auto& c : cases)
        input += c.typed + "\n";

    test::ScratchFolder scratch;
    fixture::FixtureGame game;
    const test::RunResult result = test::RunVeskRun(scratch,
                                                    "--appdir '" + (scratch / "app").string() +
                                                        "' '" + game.databaseFile().string() + "'",
                                                    input);
    EXPECT_EQ(result.Exit, 0);
    EXPECT_EQ(result.Errors, "");

    // The lines from the first input line on: each input line, its echo and the reply.
    std::vector<std::string> lines;
    std::istringstream output(result.Output);
    bool typing = false;
    for (std::string line; std::getline(output, line);) {
        typing = typing || line.rfind("> ", 0) == 0;
        if (typing)
            lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), 3 * std::size(cases));
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const auto& c = cases[index];
        EXPECT_EQ(lines[3 * index], "> " + c.read) << c.what;
        EXPECT_EQ(lines[3 * index + 1],
                  "<BR><I><B><font color=\"#000000\">" + c.read + "</font></B></I><BR>")
            << c.what;
        EXPECT_EQ(lines[3 * index + 2], "You do not know how to " + c.read + ".<BR>") << c.what;
    }
}

} // namespace
} // namespace vesk
