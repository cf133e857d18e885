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

// What vesk-run wrote for one input line that the cottage takes as an unknown verb word: the
// input line, its echo and the reply that names the word.
struct UnknownWordLines {
    std::string Input;
    std::string Echo;
    std::string Reply;
};

// The lines an unknown verb word `word` is echoed and answered with.
std::string echoOf(const std::string& word) {
    return "<BR><I><B><font color=\"#000000\">" + word + "</font></B></I><BR>";
}
std::string replyTo(const std::string& word) {
    return "You do not know how to " + word + ".<BR>";
}

// A typed line as vesk-run writes it back: its carriage returns as "\r".
std::string writtenAsInput(const std::string& typed) {
    std::string written;
    for (const char c : typed)
        written += c == '\r' ? std::string("\\r") : std::string(1, c);
    return written;
}

// Runs vesk-run on the cottage with these input lines, each an unknown verb word (the cottage
// has no verb beginning with "z"), and gives what it wrote for each.

std::vector<UnknownWordLines> linesForUnknownWords(const std::vector<std::string>& typed) {
    std::string input;
    for (const std::string& line : typed)
        input += line + "\n";
    test::ScratchFolder scratch;
    fixture::FixtureGame game;
    const test::RunResult result = test::RunVeskRun(scratch,
                                                    "--appdir '" + (scratch / "app").string() +
                                                        "' '" + game.databaseFile().string() + "'",
                                                    input);
    EXPECT_EQ(result.Exit, 0);
    EXPECT_EQ(result.Errors, "");
    // The lines from the first input line on, three for each.
    std::vector<std::string> lines;
    std::istringstream output(result.Output);
    bool typing = false;
    for (std::string line; std::getline(output, line);) {
        typing = typing || line.rfind("> ", 0) == 0;
        if (typing)
            lines.push_back(line);
    }
    EXPECT_EQ(lines.size(), 3 * typed.size());
    lines.resize(3 * typed.size());
    std::vector<UnknownWordLines> written;
    for (std::size_t index = 0; index < typed.size(); ++index)
        written.push_back({lines[3 * index], lines[3 * index + 1], lines[3 * index + 2]});
    return written;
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
    std::vector<std::string> typed;
    for (const auto& c : cases)
        typed.push_back(c.typed);
    const std::vector<UnknownWordLines> written = linesForUnknownWords(typed);
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const auto& c = cases[index];
        EXPECT_EQ(written[index].Input, "> " + c.read) << c.what;
        EXPECT_EQ(written[index].Echo, echoOf(c.read)) << c.what;
        EXPECT_EQ(written[index].Reply, replyTo(c.read)) << c.what;
    }
}

// The game takes a typed line without its control characters and without the characters that
// embed, override or isolate a direction of writing, so that nothing typed turns the game's own
// text around or shows as boxes; a tab or a line break is a blank between words. The input line
// itself is written as it came, a carriage return as "\r".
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
        {"C1 controls", "z\xC2\x84z\xC2\x9Bz", "zzz"},
        {"a tab between words", "z\tlamp", "z"},
        {"a carriage return between words", "z\rlamp", "z"},
        {"a form feed between words", "z\flamp", "z"},
        {"a next line between words", "z\xC2\x85lamp", "z"},
        {"a line separator between words", "z\xE2\x80\xA8lamp", "z"},
    };
    std::vector<std::string> typed;
    for (const auto& c : cases)
        typed.push_back(c.typed);
    const std::vector<UnknownWordLines> written = linesForUnknownWords(typed);
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const auto& c = cases[index];
        EXPECT_EQ(written[index].Input, "> " + writtenAsInput(c.typed)) << c.what;
        EXPECT_EQ(written[index].Echo, echoOf(c.verb)) << c.what;
        EXPECT_EQ(written[index].Reply, replyTo(c.verb)) << c.what;
    }
}

} // namespace
} // namespace vesk
