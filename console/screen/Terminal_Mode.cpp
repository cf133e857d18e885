#include "screen/Terminal_Mode.h"

#include "screen/Console.h"
#include "screen/Key_Bytes.h"

#include <cerrno>
#include <csignal>
#include <poll.h>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace glent {

namespace {

termios original_mode{};
volatile std::sig_atomic_t mode_saved = 0;
volatile std::sig_atomic_t colours_in_use = 0;

// Default colours; then, keeping the cursor where it is, the whole screen as scrolling region.
constexpr char restore_sequence[] = "\033[0m\0337\033[r\0338";

// Only async-signal-safe calls: this also runs inside the signal handler.
void restore_terminal() {
    if (colours_in_use) {
        const ssize_t written =
            ::write(STDOUT_FILENO, restore_sequence, sizeof restore_sequence - 1);
        static_cast<void>(written);
    }
    if (mode_saved)
        ::tcsetattr(STDIN_FILENO, TCSANOW, &original_mode);
}

extern "C" void restore_and_reraise(int signal_number) {
    restore_terminal();
    std::signal(signal_number, SIG_DFL);
    std::raise(signal_number);
}

void set_handler(int signal_number, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal_number, &action, nullptr);
}

// How long the rest of a key's bytes may take after its first: a terminal sends them at once,
// a slow connection a little later.
constexpr int rest_of_key_milliseconds = 100;
// No key a terminal sends is longer than this.
constexpr std::size_t longest_key = 16;

bool read_byte(std::string& bytes) {
    char byte = 0;
    ssize_t got = 0;
    do
        got = ::read(STDIN_FILENO, &byte, 1);
    while (got < 0 && errno == EINTR);
    if (got != 1)
        return false;
    bytes.push_back(byte);
    return true;
}

bool more_bytes_come() {
    pollfd terminal{STDIN_FILENO, POLLIN, 0};
    return ::poll(&terminal, 1, rest_of_key_milliseconds) == 1 && (terminal.revents & POLLIN);
}

// Reads one key with every byte it sends (an arrow key sends three, a non-ASCII letter two or
// more), so that none of them is left to start the next line typed. The terminal is in
// single-key mode.
void read_whole_key() {
    std::string bytes;
    if (!read_byte(bytes))
        return;
    while (!is_whole_key(bytes) && bytes.size() < longest_key && more_bytes_come() &&
           read_byte(bytes)) {
    }
}

} // namespace

Terminal_Guard::Terminal_Guard() {
    if (::isatty(STDIN_FILENO) && ::tcgetattr(STDIN_FILENO, &original_mode) == 0)
        mode_saved = 1;
    set_handler(SIGINT, restore_and_reraise);
    set_handler(SIGTERM, restore_and_reraise);
}

Terminal_Guard::~Terminal_Guard() {
    console().flush();
    restore_terminal();
    set_handler(SIGINT, SIG_DFL);
    set_handler(SIGTERM, SIG_DFL);
}

void note_terminal_colours_in_use() {
    colours_in_use = 1;
}

bool wait_for_key() {
    termios mode{};
    if (!::isatty(STDIN_FILENO) || ::tcgetattr(STDIN_FILENO, &mode) != 0)
        return false;
    termios single_key = mode;
    single_key.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    single_key.c_cc[VMIN] = 1;
    single_key.c_cc[VTIME] = 0;
    ::tcsetattr(STDIN_FILENO, TCSANOW, &single_key);
    read_whole_key();
    ::tcsetattr(STDIN_FILENO, TCSANOW, &mode);
    return true;
}

} // namespace glent
