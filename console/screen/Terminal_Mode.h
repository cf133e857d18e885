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
// line end, and takes every byte the key sends (an escape sequence or a UTF-8 character), so
// that nothing of it is left for the next line read. Returns false at once when standard input
// is not a terminal.
bool wait_for_key();

} // namespace glent
