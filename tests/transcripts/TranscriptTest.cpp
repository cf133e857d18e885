// Transcript tests of vesk-run: each .transcript file in this folder is a game, a script and the
// output expected of it. The input is every output line that begins with "> " (the input line
// as vesk-run echoes it), so a transcript reads as the session it shows. Lines beginning with
// "%% " before the output say what it shows (the first) and how to run it:
//   %% game: SCRIPT.sql...      fixture scripts of tests/fixtures or this folder, in order
//   %% game: sample             the sample game's game file
//   %% as: vsk                  pack the fixture database as a game file (default: the database)
//   %% options: --text          further arguments before the game
//   %% exit: N                  the exit code expected (default 0)
//   %% stderr: TEXT             what standard error must hold
//   %% calls: NAME...           only these window calls are compared ("# NAME ..." lines); the
//                               others are left out of the output (default: every call)
// Trailing blanks are not compared. The sample game's transcripts in tests/games are played too.
#include "FixtureGame.h"
#include "ScratchFolder.h"
#include "archive/zlibUser.h"
#include "makegame/GameBuild.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace vesk {
namespace {

namespace fs = std::filesystem;

struct Transcript {
    std::string What;
    std::vector<std::string> Scripts;
    bool Sample = false;
    bool AsGameFile = false;
    std::string Options;
    int Exit = 0;
    std::string Stderr;
    std::optional<std::set<std::string>> Calls; // none: every call is compared
    std::vector<std::string> Expected;
};

std::string rightTrimmed(std::string line) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r' ||
                             line.back() == '\n'))
        line.pop_back();
    return line;
}

std::vector<std::string> splitWords(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

Transcript readTranscript(const fs::path& file) {
    std::ifstream in(file);
    Transcript transcript;
    std::string line;
    bool header = true;
    while (std::getline(in, line)) {
        line = rightTrimmed(line);
        if (header && line.rfind("%%", 0) == 0) {
            const std::string directive = line.size() > 3 ? line.substr(3) : "";
            const auto value = [&](const std::string& key) -> std::optional<std::string> {
                if (directive.rfind(key, 0) != 0)
                    return std::nullopt;
                return directive.substr(key.size());
            };
            if (transcript.What.empty())
                transcript.What = directive;
            else if (const auto game = value("game: "))
                if (*game == "sample")
                    transcript.Sample = true;
                else
                    transcript.Scripts = splitWords(*game);
            else if (const auto as = value("as: "))
                transcript.AsGameFile = *as == "vsk";
            else if (const auto options = value("options: "))
                transcript.Options = *options;
            else if (const auto code = value("exit: "))
                transcript.Exit = std::stoi(*code);
            else if (const auto text = value("stderr: "))
                transcript.Stderr = *text;
            else if (const auto calls = value("calls: ")) {
                const std::vector<std::string> names = splitWords(*calls);
                transcript.Calls.emplace(names.begin(), names.end());
            } else
                ADD_FAILURE() << file << ": unknown directive " << line;
            continue;
        }
        header = false;
        transcript.Expected.push_back(line);
    }
    return transcript;
}

std::string quoted(const fs::path& path) {
    std::string text = "'";
    for (char c : path.string())
        text += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return text + "'";
}

fs::path scriptPath(const std::string& name) {
    const fs::path own = fs::path(VESK_TRANSCRIPT_DIR) / name;
    return fs::exists(own) ? own : fixture::FixturePath(name);
}

// Whether an output line is compared: any line but a window call ("# NAME...") that the
// transcript leaves out.
bool compared(const Transcript& transcript, const std::string& line) {
    if (!transcript.Calls || line.rfind("# ", 0) != 0)
        return true;
    const std::size_t end = line.find_first_of(" :", 2);
    return transcript.Calls->count(line.substr(2, end == std::string::npos ? end : end - 2)) > 0;
}

std::vector<fs::path> transcriptFiles() {
    std::vector<fs::path> files;
    for (const char* folder : {VESK_TRANSCRIPT_DIR, VESK_GAME_TRANSCRIPT_DIR})
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().extension() == ".transcript")
                files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

class TranscriptTest : public ::testing::TestWithParam<fs::path> {};

TEST_P(TranscriptTest, PlaysAsWritten) {
    const Transcript transcript = readTranscript(GetParam());
    SCOPED_TRACE(transcript.What);
    test::ScratchFolder scratch;

    fs::path game = VESK_SAMPLE_GAME;
    if (!transcript.Sample) {
        ASSERT_FALSE(transcript.Scripts.empty()) << "no game";
        const fs::path database = scratch / "cottage.db";
        std::vector<fs::path> scripts;
        for (const std::string& name : transcript.Scripts)
            scripts.push_back(scriptPath(name));
        BuildGameDatabase(database, scripts);
        game = database;
        if (transcript.AsGameFile) {
            game = scratch / "cottage.VSK";
            PackFiles(ArchiveSource(database, DatabaseMemberName), ArchiveSource({}),
                      ArchiveSource({}), game);
        }
    }

    std::string input;
    for (const std::string& line : transcript.Expected)
        if (line.rfind(">", 0) == 0)
            input += (line.size() > 2 ? line.substr(2) : "") + "\n";
    test::writeFile(scratch / "input.txt", input);

    const std::string command =
        quoted(VESK_RUN_TOOL) + " --appdir " + quoted(scratch / "app") + " " + transcript.Options +
        " " + quoted(game) + " < " + quoted(scratch / "input.txt") + " > " +
        quoted(scratch / "output.txt") + " 2> " + quoted(scratch / "errors.txt");
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << command;
    EXPECT_EQ(WEXITSTATUS(status), transcript.Exit);

    std::vector<std::string> output;
    std::istringstream lines(test::readFile(scratch / "output.txt"));
    for (std::string line; std::getline(lines, line);)
        if (compared(transcript, line))
            output.push_back(rightTrimmed(line));
    const std::size_t common = std::min(output.size(), transcript.Expected.size());
    for (std::size_t index = 0; index < common; ++index)
        ASSERT_EQ(output[index], transcript.Expected[index]) << "output line " << index + 1;
    EXPECT_EQ(output.size(), transcript.Expected.size()) << "output lines";
    const std::string errors = test::readFile(scratch / "errors.txt");
    if (transcript.Stderr.empty())
        EXPECT_EQ(errors, "");
    else
        EXPECT_EQ(rightTrimmed(errors), transcript.Stderr);
}

INSTANTIATE_TEST_SUITE_P(Transcripts, TranscriptTest, ::testing::ValuesIn(transcriptFiles()),
                         [](const ::testing::TestParamInfo<fs::path>& param) {
                             std::string name = param.param.stem().string();
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

} // namespace
} // namespace vesk
