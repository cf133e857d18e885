#pragma once

#include <string>

namespace vesk::run {

// The exit codes of vesk-run.
enum ExitCode : int {
    ExitDone = 0,     // the input ended, or the game was left
    ExitFailed = 2,   // usage, a game that does not install or open, a data error, a bad query
    ExitNoAnswer = 3, // a window waited for an answer it did not get, or none waited for one
};

// Ends the run: thrown from wherever the run cannot go on, caught by main, which writes the
// message (when there is one) to standard error and exits with the code.
struct RunExit {
    ExitCode Code;
    std::string Message;
};

} // namespace vesk::run
