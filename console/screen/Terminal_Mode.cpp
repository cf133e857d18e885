#include "screen/Terminal_Mode.h"

#include "screen/Console.h"

#include <csignal>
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
    char key = 0;
    const ssize_t got = ::read(STDIN_FILENO, &key, 1);
    static_cast<void>(got);
    ::tcsetattr(STDIN_FILENO, TCSANOW, &mode);
    return true;
}

} // namespace glent
