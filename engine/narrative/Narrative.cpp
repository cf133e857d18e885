#include "narrative/Narrative.h"

#include "narrative/Html.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace vesk {

int NarrativeLineLimit(int preferredLines) {
    return std::clamp(preferredLines, FewestNarrativeLines, MostNarrativeLines);
}

void AppendNarrative(SharedState& state, std::string_view html) {
    std::vector<std::string>& lines = state.NarrativeList;
    if (lines.empty())
        lines = {"<BODY>", NarrativeAnchorLine, NarrativeEndLine};
    lines.front() = BodyTag(state.BackgroundImage);
    if (!html.empty()) {
        const auto inserted = lines.insert(lines.end() - 2, std::string(html) + "<BR>");
        if (state.KeepNarrativeLog)
            state.NarrativeLog.push_back(*inserted);
    }
    const auto limit = static_cast<std::size_t>(NarrativeLineLimit(state.MaxNarrativeLines));
    if (lines.size() > limit)
        lines.erase(lines.begin() + 1,
                    lines.begin() + 1 + static_cast<std::ptrdiff_t>(lines.size() - limit));
}

void ClearNarrative(SharedState& state) {
    state.NarrativeList.clear();
    AppendNarrative(state, {});
}

} // namespace vesk
