/*
 * Runs the built program as a child process with its standard streams tied to files in a fresh
 * temporary folder, then collects what it wrote. The input text is written to a file first, and
 * the three files are opened in the parent. The child is forked, redirected, optionally moved to
 * another user and group, and replaced by the program with the environment from glent_environment.
 * The parent polls until the child exits or the time limit passes, kills it on timeout, reads back
 * output and errors, and deletes the folder.
 */
#include "Program_Run.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace glent::testing {

namespace {

// A file that cannot be read gives an empty string, so a run that never started yields empty
// output and errors.
std::string read_file(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

// The child's environment holds only these entries, so nothing else from the test's environment
// reaches the program.
std::vector<std::string> glent_environment(const std::optional<std::string>& seed) {
    std::vector<std::string> texts;
    if (seed)
        texts.push_back("GLENT_SEED=" + *seed);
    for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
        if (const char* value = std::getenv(name))
            texts.push_back(std::string(name) + "=" + value);
    return texts;
}

Program_Run run_glent(const std::string& input, std::optional<std::string> seed,
                      int seconds_allowed, std::optional<Run_As> as) {
    // The process id and the steady clock count together keep folders apart for repeated runs in
    // one test process and for test processes running side by side.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("glent_run_" + std::to_string(::getpid()) + "_" +
         std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(folder);
    const auto input_path = folder / "input.txt";
    const auto output_path = folder / "output.txt";
    const auto errors_path = folder / "errors.txt";
    std::ofstream(input_path, std::ios::binary) << input;

    std::string program = GLENT_BINARY;
    std::vector<std::string> environment_texts = glent_environment(seed);
    // These arrays point into environment_texts and program, which must outlive the execve call;
    // both end with the null entry execve requires.
    std::vector<char*> environment;
    for (std::string& text : environment_texts)
        environment.push_back(text.data());
    environment.push_back(nullptr);
    std::vector<char*> arguments{program.data(), nullptr};

    // The files are opened before the user changes, so that they stay the test's own.
    const int input_file = ::open(input_path.c_str(), O_RDONLY | O_CLOEXEC);
    // O_CLOEXEC closes these descriptors at exec, so only the dup2 copies on descriptors 0, 1 and
    // 2 reach the program.
    const int output_file =
        ::open(output_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const int errors_file =
        ::open(errors_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);

    Program_Run run;
    // If any open failed, no child is started; child stays -1, waiting is skipped and exit_status
    // remains -1.
    const pid_t child = input_file < 0 || output_file < 0 || errors_file < 0 ? -1 : ::fork();
    if (child == 0) {
        // Only calls that are safe between fork and exec.
        if (::dup2(input_file, STDIN_FILENO) < 0 || ::dup2(output_file, STDOUT_FILENO) < 0 ||
            ::dup2(errors_file, STDERR_FILENO) < 0)
            ::_exit(126);
        // Supplementary groups and the group are dropped before the user, because once setuid
        // gives up the superuser the other two calls would no longer be allowed.
        if (as &&
            (::setgroups(0, nullptr) != 0 || ::setgid(as->group) != 0 || ::setuid(as->user) != 0))
            ::_exit(126);
        ::execve(program.c_str(), arguments.data(), environment.data());
        ::_exit(127);
    }
    // The parent closes its copies whether or not a child started.
    for (const int file : {input_file, output_file, errors_file})
        if (file >= 0)
            ::close(file);
    if (child > 0) {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::seconds(seconds_allowed);
        int status = 0;
        for (;;) {
            // WNOHANG returns 0 while the child runs, which lets the loop check the deadline
            // between polls every 5 ms.
            const pid_t done = ::waitpid(child, &status, WNOHANG);
            if (done == child) {
                // A child ended by a signal, including the kill below, leaves exit_status at -1.
                if (WIFEXITED(status))
                    run.exit_status = WEXITSTATUS(status);
                break;
            }
            if (std::chrono::steady_clock::now() > deadline) {
                ::kill(child, SIGKILL);
                ::waitpid(child, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    run.output = read_file(output_path);
    run.errors = read_file(errors_path);
    std::filesystem::remove_all(folder);
    return run;
}

} // namespace glent::testing
