// vesk-run reads its input as UTF-8: what reaches the game, and what it writes, is valid UTF-8
// whatever bytes come in; the game takes typed lines without control and direction characters.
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

// Runs vesk-run on the cottage with these input lines; the lines of its output from the first
// input line on.
std::vector<std::string> linesFromInput(const std::string& input) {
    test::ScratchFolder scratch;
    fixture::FixtureGame game;
    const test::RunResult result = test::RunVeskRun(scratch,
                                                    "--appdir '" + (scratch / "app").string() +
                                                        "' '" + game.databaseFile().string() + "'",
                                                    input);
    EXPECT_EQ(result.Exit, 0);
    EXPECT_EQ(result.Errors, "");
    std::vector<std::string> lines;
    std::istringstream output(result.Output);
    bool typing = false;
    for (std::string line; std::getline(output, line);) {
        typing = typing || line.rfind("> ", 0) == 0;
        if (typing)
            lines.push_back(line);
    }
    return lines;
}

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

    // Each input line, its echo and the reply.
    const std::vector<std::string> lines = linesFromInput(input);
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

// The game takes a typed line without its control characters and without the characters that
// embed, override or isolate a direction of writing, so that nothing typed turns the game's own
// text around or shows as boxes; a tab is a blank between words. The input line itself is
// written as it came.
TEST(VeskRunInputTest, ControlAndDirectionCharactersNeverReachTheGame) {
    const struct {
        const char* what;
        std::string typed;
        std::string verb; // the word the game takes and echoes
    } cases[] = {
        {"a right-to-left override",
         "zz\xE2\x80\xAE"
         "ab",
         "zzab"},
        {"embeddings, a pop and isolates",
         "\xE2\x80\xAAz\xE2\x80\xAC\xE2\x81\xA6z\xE2\x81\xA9\xE2\x81\xA7z\xE2\x81\xA8z", "zzzz"},
        {"C0 controls and DEL", "z\x01z\x1B[1mz\x7F", "zz[1mz"},
        {"C1 controls", "z\xC2\x85z\xC2\x9Bz", "zzz"},
        {"a tab between words", "z\tlamp", "z"},
    };
    std::string input;
    for (const auto& c : cases)
        input += c.typed + "\n";

    const std::vector<std::string> lines = linesFromInput(input);
    ASSERT_EQ(lines.size(), 3 * std::size(cases));
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const auto& c = cases[index];
        EXPECT_EQ(lines[3 * index], "> " + c.typed) << c.what;
        EXPECT_EQ(lines[3 * index + 1],
                  "<BR><I><B><font color=\"#000000\">" + c.verb + "</font></B></I><BR>")
            << c.what;
        EXPECT_EQ(lines[3 * index + 2], "You do not know how to " + c.verb + ".<BR>") << c.what;
    }
}

} // namespace
} // namespace vesk
