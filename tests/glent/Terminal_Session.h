#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace glent::testing {

// The built Glent on a pseudo-terminal of 80 columns by 25 rows, as a player at a terminal runs
// it: its standard input and output are the terminal, which echoes typed lines. Everything the
// program sends is kept, escape sequences included. The program is killed when the session ends.
class Terminal_Session {
public:
    // Starts the program with GLENT_SEED set to the seed. Check started() before use.
    explicit Terminal_Session(const std::string& seed = "1");
    ~Terminal_Session();
    Terminal_Session(const Terminal_Session&) = delete;
    Terminal_Session& operator=(const Terminal_Session&) = delete;

    bool started() const { return child_ > 0; }
    // Reads what the program sends until the text has come after the given offset of the
    // output; false when it has not come within the time or the program has ended.
    bool read_until(std::string_view text, std::size_t after = 0,
                    std::chrono::milliseconds allowed = std::chrono::seconds(30));
    // Reads until the program has sent nothing for the given time: it is waiting for input.
    void read_until_quiet(std::chrono::milliseconds quiet = std::chrono::milliseconds(500));
    // Sends bytes as though typed at the keyboard.
    void type(std::string_view bytes);

    // Everything the program has sent so far.
    const std::string& output() const { return output_; }

private:
    // Reads what is there within the time; false when nothing came.
    bool read_some(std::chrono::milliseconds wait);

    pid_t child_ = -1;
    int terminal_ = -1;
    std::string output_;
};

// The parameters of the last colour sequence (ESC [ ... m) in the text, as sent; empty when
// there is none.
std::string last_colour_sequence(std::string_view text);

} // namespace glent::testing
