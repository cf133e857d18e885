#pragma once

#include <cstdint>
#include <ostream>
#include <string>

namespace vesk {
struct SharedState;
}

namespace vesk::run {

// Writes what a headless game shows, line by line, in the order it happens: "> " and each input
// line, the narrative lines added since the last write (as stored, or as plain text), "# " and
// the one-line form of each window call, and the rows of queries. Every line goes out at once,
// so that what a modal window shows is written before its answer is read. A carriage return or
// line feed inside a line is written "\r" or "\n".
class Transcript {
public:
    Transcript(std::ostream& out, const SharedState& state, bool plainText)
        : out_(out), state_(state), plainText_(plainText) {}

    // An input line, after the narrative added before it.
    void Input(const std::string& line);
    // A window call, after the narrative added before it.
    void Call(const std::string& line);
    // A row of a query's answer.
    void Row(const std::string& line);
    // The narrative lines added since the last write.
    void Narrative();

private:
    void write(const std::string& line);

    std::ostream& out_;
    const SharedState& state_;
    bool plainText_;
    std::uint64_t linesWritten_ = 0; // NarrativeLinesAdded when the narrative was last written
};

} // namespace vesk::run
