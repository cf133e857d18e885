/*
 * Runs the built game as a child process on a pseudo-terminal and collects everything it writes,
 * so tests can wait for text and type keys. The constructor forks the child with an 80 by 25
 * window. read_until and read_until_quiet both pull output through read_some into one growing
 * buffer, and type writes to the same terminal descriptor. The destructor kills and reaps the
 * child. last_colour_sequence scans collected output for colour escape sequences.
 */
#include "Terminal_Session.h"

#include "Program_Run.h"

#include <csignal>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace glent::testing {

// Builds the environment from the seed plus TERM=xterm. The char pointers refer into
// environment_texts and program, which must stay unchanged until execve.
Terminal_Session::Terminal_Session(const std::string& seed) {
    std::string program = GLENT_BINARY;
    std::vector<std::string> environment_texts = glent_environment(seed);
    environment_texts.push_back("TERM=xterm");
    std::vector<char*> environment;
    for (std::string& text : environment_texts)
        environment.push_back(text.data());
    environment.push_back(nullptr);
    std::vector<char*> arguments{program.data(), nullptr};

    winsize size{};
    size.ws_col = 80;
    size.ws_row = 25;
    // forkpty returns the controlling side of the terminal in terminal_ for the parent. It returns
    // 0 in the child and -1 on failure; failure leaves child_ at -1, which started() reports as
    // false.
    const pid_t child = ::forkpty(&terminal_, nullptr, nullptr, &size);
    if (child == 0) {
        ::execve(program.c_str(), arguments.data(), environment.data());
        ::_exit(127);
    }
    child_ = child;
}

Terminal_Session::~Terminal_Session() {
    // SIGKILL followed by waitpid ends the game and reaps it, so no zombie process is left between
    // tests.
    if (child_ > 0) {
        ::kill(child_, SIGKILL);
        int status = 0;
        ::waitpid(child_, &status, 0);
    }
    if (terminal_ >= 0)
        ::close(terminal_);
}

bool Terminal_Session::read_some(std::chrono::milliseconds wait) {
    pollfd terminal{terminal_, POLLIN, 0};
    // A timeout or a poll error both count as nothing read.
    if (::poll(&terminal, 1, static_cast<int>(wait.count())) != 1)
        return false;
    char buffer[4096];
    const ssize_t count = ::read(terminal_, buffer, sizeof buffer);
    if (count <= 0)
        return false; // the program has ended and closed the terminal
    output_.append(buffer, static_cast<std::size_t>(count));
    return true;
}

// Searches only from the offset `after`, so text already read before a mark is not matched again.
// Each read is given the time left before one shared deadline, not the whole allowance.
bool Terminal_Session::read_until(std::string_view text, std::size_t after,
                                  std::chrono::milliseconds allowed) {
    const auto deadline = std::chrono::steady_clock::now() + allowed;
    while (output_.find(text, after) == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !read_some(left))
            return false;
    }
    return true;
}

// Keeps reading until one wait of `quiet` passes with no output, or until the program ends.
void Terminal_Session::read_until_quiet(std::chrono::milliseconds quiet) {
    while (read_some(quiet)) {
    }
}

void Terminal_Session::type(std::string_view bytes) {
    // write may accept only part of the bytes, so the loop sends the rest. An error simply
    // abandons the remaining bytes.
    while (!bytes.empty()) {
        const ssize_t written = ::write(terminal_, bytes.data(), bytes.size());
        if (written <= 0)
            return;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

// Walks every ESC [ in order and keeps the last one whose digits and semicolons end in 'm'. For
// example, "\033[1;2mX" gives "1;2", "\033[K" is skipped because it ends in 'K', and "\033[m"
// gives an empty result.
std::string last_colour_sequence(std::string_view text) {
    std::string found;
    for (std::size_t start = text.find("\033["); start != std::string_view::npos;
         start = text.find("\033[", start + 1)) {
        const std::size_t end = text.find_first_not_of("0123456789;", start + 2);
        if (end != std::string_view::npos && text[end] == 'm')
            found = std::string(text.substr(start + 2, end - start - 2));
    }
    return found;
}

} // namespace glent::testing
