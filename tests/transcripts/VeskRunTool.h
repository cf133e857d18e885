#pragma once

#include "ScratchFolder.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <sys/wait.h>

namespace vesk::test {

// What a run of vesk-run left.
struct RunResult {
    int Exit = -1;
    std::string Output;
    std::string Errors;
};

// Runs vesk-run with these arguments (written for the shell) and these bytes as its input
// (none: empty input), in the scratch folder.
inline RunResult RunVeskRun(const ScratchFolder& scratch, const std::string& arguments,
                            const std::optional<std::string>& input = std::nullopt) {
    std::string inputFile = "/dev/null";
    if (input) {
        writeFile(scratch / "in.txt", *input);
        inputFile = (scratch / "in.txt").string();
    }
    const std::string command = std::string("'") + VESK_RUN_TOOL + "' " + arguments + " < '" +
                                inputFile + "' > '" + (scratch / "out.txt").string() + "' 2> '" +
                                (scratch / "err.txt").string() + "'";
    const int status = std::system(command.c_str());
    RunResult result;
    if (WIFEXITED(status))
        result.Exit = WEXITSTATUS(status);
    result.Output = readFile(scratch / "out.txt");
    result.Errors = readFile(scratch / "err.txt");
    return result;
}

} // namespace vesk::test
