#pragma once

#include <optional>
#include <string>

namespace glent::testing {

struct Program_Run {
    int exit_status = -1; // -1 when the program did not exit by itself
    std::string output;
    std::string errors;
};

// Runs the built Glent with the text as its standard input and output to a file (so neither
// is a terminal), with GLENT_SEED set to the seed when one is given. A run that takes longer
// than the time limit is killed.
Program_Run run_glent(const std::string& input, std::optional<std::string> seed = "1",
                      int seconds_allowed = 60);

} // namespace glent::testing
