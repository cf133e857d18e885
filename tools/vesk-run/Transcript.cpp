/*
 * Turns the game's output into transcript lines. Input echoes and window calls first write the
 * narrative added since the last write, so everything appears in the order it happened. The
 * constructor switches on the state's narrative log, and Narrative empties that log on each read,
 * so every added line is written once. In plain-text mode each stored line loses its trailing
 * "<BR>" and is converted into plain lines; Shown gives window text in the same form.
 */
#include "Transcript.h"

#include "PlainText.h"
#include "SharedState.h"

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace vesk::run {

namespace {

// The HTML line as the narrative stores it, without the "<BR>" that every text line ends with.
std::string_view withoutLineEnd(std::string_view line) {
    constexpr std::string_view lineEnd = "<BR>";
    // The comparison is case-sensitive: "Hello<BR>" becomes "Hello", while "Hello<br>" is left
    // whole.
    if (line.size() >= lineEnd.size() && line.substr(line.size() - lineEnd.size()) == lineEnd)
        line.remove_suffix(lineEnd.size());
    return line;
}

} // namespace

Transcript::Transcript(std::ostream& out, SharedState& state, bool plainText)
    : out_(out), state_(state), plainText_(plainText) {
    // Narrative reads only this log, so it has to be on before the game adds any line.
    state_.KeepNarrativeLog = true;
}

void Transcript::Input(const std::string& line) {
    Narrative();
    write("> " + line);
}

void Transcript::Call(const std::string& line) {
    Narrative();
    write("# " + line);
}

void Transcript::Row(const std::string& line) {
    write(line);
}

void Transcript::Narrative() {
    // Taken out first: nothing written here adds lines, but the log is the state's.
    const std::vector<std::string> added = std::exchange(state_.NarrativeLog, {});
    for (const std::string& line : added) {
        if (!plainText_) {
            write(line);
            continue;
        }
        // One stored line may give several plain lines, or none at all.
        for (const std::string& text : PlainTextLines(withoutLineEnd(line)))
            write(text);
    }
}

std::string Transcript::Shown(const std::string& html) const {
    if (!plainText_)
        return html;
    const std::vector<std::string> lines = PlainTextLines(html);
    std::string text;
    for (std::size_t index = 0; index < lines.size(); ++index)
        text += (index == 0 ? "" : "\n") + lines[index];
    return text;
}

std::vector<std::string> Transcript::Shown(const std::vector<std::string>& lines) const {
    if (!plainText_)
        return lines;
    std::vector<std::string> shown;
    for (const std::string& line : lines)
        if (std::string text = Shown(line); !text.empty())
            shown.push_back(std::move(text));
    return shown;
}

void Transcript::write(const std::string& line) {
    // Escaping keeps each write to one output line, and the flush gets it out before any further
    // input is read.
    out_ << EscapeLineBreaks(line) << '\n' << std::flush;
}

} // namespace vesk::run
