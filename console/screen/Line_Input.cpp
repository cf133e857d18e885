/*
 * Reads whole lines from a stream and hands out words or the rest of a line from line_. next_
 * marks its first unread character, and line_open_ says whether anything, at least the line end,
 * is still unread. fetch_line is where every line is read: it first lets the console flush and set
 * the echo colour, and afterwards moves the console's cursor past the terminal's echo. input()
 * makes one reader over std::cin on first use unless install_input replaced it.
 */
#include "screen/Line_Input.h"

#include "screen/Console.h"

#include <algorithm>
#include <iostream>
#include <memory>
#include <unistd.h>

namespace glent {

namespace {

constexpr const char* word_separators = " \t\v\f\r";

std::unique_ptr<Line_Input>& current_input() {
    static std::unique_ptr<Line_Input> instance;
    return instance;
}

} // namespace

Line_Input::Line_Input(std::istream& stream, bool from_terminal)
    : stream_(&stream), from_terminal_(from_terminal) {}

bool Line_Input::fetch_line() {
    console().prepare_for_typing();
    std::string line;
    if (!std::getline(*stream_, line))
        return false;
    // Drops the carriage return of a CRLF line end, so it never becomes part of the last word.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    if (from_terminal_)
        console().note_typed_line(line);
    line_ = std::move(line);
    next_ = 0;
    line_open_ = true;
    return true;
}

void Line_Input::skip_blanks() {
    const std::size_t word = line_.find_first_not_of(word_separators, next_);
    next_ = word == std::string::npos ? line_.size() : word;
}

std::optional<std::string> Line_Input::read_word() {
    // Lines holding only separators are closed and passed over. Example: "  take lamp" gives
    // "take", then "lamp", leaving next_ at the end with the line still open, so a third call
    // fetches a new line.
    for (;;) {
        if (line_open_) {
            skip_blanks();
            if (next_ < line_.size())
                break;
            line_open_ = false;
        }
        if (!fetch_line())
            return std::nullopt;
    }
    const std::size_t end = std::min(line_.find_first_of(word_separators, next_), line_.size());
    std::string word = line_.substr(next_, end - next_);
    next_ = end;
    return word;
}

bool Line_Input::read_words(std::vector<std::string>& words) {
    words.clear();
    const std::optional<std::string> first = read_word();
    if (!first)
        return false;
    words.push_back(*first);
    for (;;) {
        skip_blanks();
        if (next_ >= line_.size())
            break;
        const std::size_t end = std::min(line_.find_first_of(word_separators, next_), line_.size());
        words.push_back(line_.substr(next_, end - next_));
        next_ = end;
    }
    // The line end is consumed here, so the next read starts on a fresh line.
    line_open_ = false;
    return true;
}

std::optional<std::string> Line_Input::read_line() {
    if (!line_open_ && !fetch_line())
        return std::nullopt;
    // The rest keeps its leading blanks: after "take" from "take lamp" it is " lamp", and after
    // the last word it is empty.
    std::string rest = line_.substr(next_);
    line_open_ = false;
    return rest;
}

Line_Input& input() {
    auto& instance = current_input();
    if (!instance)
        instance = std::make_unique<Line_Input>(std::cin, ::isatty(STDIN_FILENO) != 0);
    return *instance;
}

void install_input(std::istream& stream, bool from_terminal) {
    current_input() = std::make_unique<Line_Input>(stream, from_terminal);
}

} // namespace glent
