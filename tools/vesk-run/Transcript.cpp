#include "Transcript.h"

#include "PlainText.h"
#include "SharedState.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

namespace vesk::run {

namespace {

// The lines of the page that are not its frame: the BODY tag before them, the anchor and
// "</BODY>" after them.
constexpr std::size_t FrameLinesBefore = 1;
constexpr std::size_t FrameLinesAfter = 2;

// The HTML line as the narrative stores it, without the "<BR>" that every text line ends with.
std::string_view withoutLineEnd(std::string_view line) {
    constexpr std::string_view lineEnd = "<BR>";
    if (line.size() >= lineEnd.size() && line.substr(line.size() - lineEnd.size()) == lineEnd)
        line.remove_suffix(lineEnd.size());
    return line;
}

} // namespace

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
    const std::uint64_t added = state_.NarrativeLinesAdded - linesWritten_;
    linesWritten_ = state_.NarrativeLinesAdded;
    const std::vector<std::string>& page = state_.NarrativeList;
    const std::size_t textLines = page.size() >= FrameLinesBefore + FrameLinesAfter
                                      ? page.size() - FrameLinesBefore - FrameLinesAfter
                                      : 0;
    // Lines trimmed away or cleared since they were added cannot be written any more.
    const std::size_t shown = static_cast<std::size_t>(std::min<std::uint64_t>(added, textLines));
    const std::size_t first = FrameLinesBefore + textLines - shown;
    for (std::size_t index = first; index < first + shown; ++index) {
        if (!plainText_) {
            write(page[index]);
            continue;
        }
        for (const std::string& line : PlainTextLines(withoutLineEnd(page[index])))
            write(line);
    }
}

void Transcript::write(const std::string& line) {
    out_ << EscapeLineBreaks(line) << '\n' << std::flush;
}

} // namespace vesk::run
