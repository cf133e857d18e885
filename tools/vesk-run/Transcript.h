#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace vesk {
struct SharedState;
}

namespace vesk::run {

// Writes what a headless game shows, line by line, in the order it happens: "> " and each input
// line, the narrative lines added since the last write (as stored, or as plain text), "# " and
// the one-line form of each window call, and the rows of queries. Every line goes out at once,
// so that what a modal window shows is written before its answer is read. A carriage return or
// line feed inside a line is written "\r" or "\n". The narrative is taken from the state's
// log of added lines, which the transcript switches on, so that every line added is written in
// the order it was added, also one that a later Clear Narrative or trimming removed from the
// page.
class Transcript {
public:
    Transcript(std::ostream& out, SharedState& state, bool plainText);

    // An input line, after the narrative added before it.
    void Input(const std::string& line);
    // A window call, after the narrative added before it.
    void Call(const std::string& line);
    // A row of a query's answer.
    void Row(const std::string& line);
    // The narrative lines added since the last write.
    void Narrative();

    // HTML that a window call shows, as the transcript writes it: as it is, or, as plain text,
    // its lines joined by line feeds.
    std::string Shown(const std::string& html) const;
    // HTML lines of a pane, as the transcript writes them: as they are, or each as plain text,
    // leaving out those that show no text.
    std::vector<std::string> Shown(const std::vector<std::string>& lines) const;

private:
    void write(const std::string& line);

    std::ostream& out_;
    SharedState& state_;
    bool plainText_;
};

} // namespace vesk::run
