#pragma once

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace glent::testing {

struct Program_Run {
    int exit_status = -1; // -1 when the program did not exit by itself
    std::string output;
    std::string errors;
};

// A user and group to run the program as.
struct Run_As {
    uid_t user = 0;
    gid_t group = 0;
};

// Runs the built Glent with the text as its standard input and output to a file (so neither
// is a terminal), with GLENT_SEED set to the seed when one is given, as the given user when
// one is given (the test must then be the superuser). A run that takes longer than the time
// limit is killed.
Program_Run run_glent(const std::string& input, std::optional<std::string> seed = "1",
                      int seconds_allowed = 60, std::optional<Run_As> as = std::nullopt);

// The environment a run of Glent gets: the seed when one is given, and the sanitizers'
// options of the test.
std::vector<std::string> glent_environment(const std::optional<std::string>& seed);

} // namespace glent::testing
