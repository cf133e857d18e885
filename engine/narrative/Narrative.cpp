/*
 * Keeps the narrative page as a list of lines framed by the BODY tag, the anchor and the end tag,
 * with NarrativeEchoes marking each line alongside. AppendNarrative builds the frame, inserts,
 * counts, logs and trims. ClearNarrative reuses it to leave an empty frame.
 */
#include "narrative/Narrative.h"

#include "CommandWork.h"
#include "narrative/Html.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace vesk {

int NarrativeLineLimit(int preferredLines) {
    return std::clamp(preferredLines, FewestNarrativeLines, MostNarrativeLines);
}

void AppendNarrative(SharedState& state, std::string_view html, NarrativeLineKind kind) {
    NarrativeLines& lines = state.NarrativeList;
    std::deque<bool>& echoes = state.NarrativeEchoes;
    // An empty page gets its three frame lines first, so the inserts below always find the anchor
    // and end lines.
    if (lines.empty())
        lines = {"<BODY>", NarrativeAnchorLine, NarrativeEndLine};
    // Lines set into the list by other code than this are taken as no echoes.
    if (echoes.size() != lines.size())
        echoes.assign(lines.size(), false);
    lines.front() = BodyTag(state.BackgroundImage);
    if (!html.empty()) {
        // The count is taken before the insert, so a stop leaves the text lines as they were.
        CountCommandSteps(state, html.size() / PendingMessageBytesPerStep);
        // Inserting before the last two lines keeps text above the anchor and the end tag.
        const auto inserted = lines.insert(lines.end() - 2, std::string(html) + "<BR>");
        echoes.insert(echoes.end() - 2, kind == NarrativeLineKind::Echo);
        ++state.NarrativeLinesAdded;
        if (state.KeepNarrativeLog)
            state.NarrativeLog.push_back(*inserted);
    }
    const auto limit = static_cast<std::size_t>(NarrativeLineLimit(state.MaxNarrativeLines));
    if (lines.size() > limit) {
        const auto dropped = static_cast<std::ptrdiff_t>(lines.size() - limit);
        // Trimming starts at index 1, which keeps the BODY tag. With a limit of 30 and 31 lines,
        // only the oldest text line goes.
        lines.erase(lines.begin() + 1, lines.begin() + 1 + dropped);
        echoes.erase(echoes.begin() + 1, echoes.begin() + 1 + dropped);
    }
}

void ClearNarrative(SharedState& state) {
    state.NarrativeList.clear();
    state.NarrativeEchoes.clear();
    // An empty line only rebuilds the frame.
    AppendNarrative(state, {});
}

} // namespace vesk
