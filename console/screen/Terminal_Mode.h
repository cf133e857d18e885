#pragma once

namespace glent {

// Puts the terminal back as the game found it when the program ends, normally or by SIGINT or
// SIGTERM: default colours, the whole screen as scrolling region, and the input mode.
class Terminal_Guard {
public:
    Terminal_Guard();
    ~Terminal_Guard();
    Terminal_Guard(const Terminal_Guard&) = delete;
    Terminal_Guard& operator=(const Terminal_Guard&) = delete;
};

// Colours and a scrolling region are being sent to standard output, which is a terminal.
void note_terminal_colours_in_use();

// Waits for one key on the terminal at standard input, without echo and without waiting for a
// line end. Returns false at once when standard input is not a terminal.
bool wait_for_key();

} // namespace glent
