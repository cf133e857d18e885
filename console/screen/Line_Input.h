#pragma once

#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace glent {

// The keyboard side of the console: reads whole lines and hands out words and lines from them.
// Words are separated by blanks and tabs; a carriage return before a line end is dropped. Every
// read answers "nothing" at the end of input, so no caller can wait for ever.
class Line_Input {
public:
    // from_terminal: the stream is the terminal, which echoes each line as it is typed.
    Line_Input(std::istream& stream, bool from_terminal);

    bool from_terminal() const { return from_terminal_; }

    // The next word; line ends and blanks before it are skipped and the rest of its line stays
    // unread for the next read.
    std::optional<std::string> read_word();
    // The words of the next line that holds any (empty lines are skipped); its line end is
    // consumed. False at the end of input.
    bool read_words(std::vector<std::string>& words);
    // The rest of the current line when part of it is still unread, else the next whole line.
    std::optional<std::string> read_line();

private:
    bool fetch_line();
    void skip_blanks();

    std::istream* stream_;
    bool from_terminal_;
    std::string line_;
    std::size_t next_ = 0;
    bool line_open_ = false; // part of line_, at least its line end, is still unread
};

// The input the game reads: standard input unless another stream was installed.
Line_Input& input();
void install_input(std::istream& stream, bool from_terminal);

} // namespace glent
