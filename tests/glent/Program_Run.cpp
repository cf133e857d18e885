#include "Program_Run.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace glent::testing {

namespace {

std::string read_file(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

Program_Run run_glent(const std::string& input, std::optional<std::string> seed,
                      int seconds_allowed) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("glent_run_" + std::to_string(::getpid()) + "_" +
         std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(folder);
    const auto input_path = folder / "input.txt";
    const auto output_path = folder / "output.txt";
    const auto errors_path = folder / "errors.txt";
    std::ofstream(input_path, std::ios::binary) << input;

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, input_path.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output_path.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, errors_path.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);

    std::string program = GLENT_BINARY;
    std::vector<std::string> environment_texts;
    if (seed)
        environment_texts.push_back("GLENT_SEED=" + *seed);
    for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
        if (const char* value = std::getenv(name))
            environment_texts.push_back(std::string(name) + "=" + value);
    std::vector<char*> environment;
    for (std::string& text : environment_texts)
        environment.push_back(text.data());
    environment.push_back(nullptr);
    std::vector<char*> arguments{program.data(), nullptr};

    Program_Run run;
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), &files, nullptr, arguments.data(),
                    environment.data()) == 0) {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::seconds(seconds_allowed);
        int status = 0;
        for (;;) {
            const pid_t done = ::waitpid(child, &status, WNOHANG);
            if (done == child) {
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
    posix_spawn_file_actions_destroy(&files);
    run.output = read_file(output_path);
    run.errors = read_file(errors_path);
    std::filesystem::remove_all(folder);
    return run;
}

} // namespace glent::testing
