// vesk-run: plays a VESK game headless, from lines read on standard input, and writes what the
// game shows as text: the narrative lines and a line per window call. See README.md.
#include "RunExit.h"
#include "Session.h"

#include <exception>
#include <iostream>
#include <optional>
#include <string_view>

namespace {

using namespace vesk::run;

// Printed to standard error when the arguments do not parse.
constexpr const char* usage =
    "usage: vesk-run [--appdir DIR] [--text] GAME\n"
    "  GAME      a game file (.VSK) or a game database, installed and started as New does\n"
    "  --appdir  the program folder to install into (default: a temporary folder)\n"
    "  --text    the narrative without tags\n"
    "Input lines: a command; blank: nothing; ?SQL: one read-only statement on the game\n"
    "database; !ok, !yes, !no, !button NAME, !link C:L, !close: the answer to a waiting window.\n";

// A nullopt result means no game was given, an argument was unknown, a second game appeared, or
// "--appdir" was repeated or had no value; "--text" may repeat. An argument starting with '-' is
// never taken as the game, so "-game.VSK" is rejected.
std::optional<Options> parseOptions(int argc, char** argv) {
    Options options;
    bool haveGame = false;
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (argument == "--text") {
            options.PlainText = true;
        } else if (argument == "--appdir" && index + 1 < argc && !options.AppDir) {
            options.AppDir = argv[++index];
        } else if (!argument.empty() && argument.front() != '-' && !haveGame) {
            options.Game = argument;
            haveGame = true;
        } else {
            return std::nullopt;
        }
    }
    if (!haveGame)
        return std::nullopt;
    return options;
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = parseOptions(argc, argv);
    if (!options) {
        std::cerr << usage;
        // A usage error exits with the same code as a failed run.
        return ExitFailed;
    }
    try {
        Session session(*options, std::cin, std::cout);
        return session.Run();
    } catch (const RunExit& exit) {
        // Standard output is flushed before the message goes to standard error, so when both
        // streams go to one place the transcript so far comes before the error.
        std::cout.flush();
        if (!exit.Message.empty())
            std::cerr << "vesk-run: " << exit.Message << '\n';
        return exit.Code;
    } catch (const std::exception& error) {
        std::cout.flush();
        std::cerr << "vesk-run: " << error.what() << '\n';
        return ExitFailed;
    }
}
