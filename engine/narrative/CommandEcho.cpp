/*
 * Records the player's commands and keeps their echo lines coloured. Both functions depend on an
 * echo starting with echoOpening, with its colour running up to the next quote. RestyleEchoes
 * finds echoes through NarrativeEchoes, which AppendNarrative keeps line for line with
 * NarrativeList.
 */
#include "narrative/CommandEcho.h"

#include "EngineContext.h"
#include "narrative/Html.h"
#include "narrative/Narrative.h"

#include <algorithm>
#include <string_view>

namespace vesk {

namespace {

// How an echo's line begins; the colour and the rest of the line follow.
constexpr std::string_view echoOpening = "<BR><I><B><font color=\"";

} // namespace

void EchoCommand(EngineContext& ctx, const std::string& command) {
    std::vector<std::string>& history = ctx.State.CommandHistory;
    // Removing and then inserting keeps one entry per command, newest first, e.g. {look, north}
    // and "north" give {north, look}.
    std::erase(history, command);
    history.insert(history.begin(), command);
    ctx.Windows.SetCommandHistory(history);

    AppendNarrative(ctx.State,
                    std::string(echoOpening) + ctx.State.InputColourHTML + "\">" +
                        HtmlEscape(command) + "</font></B></I>",
                    NarrativeLineKind::Echo);
    ctx.Windows.AddTranscriptLine(command);
}

void RestyleEchoes(SharedState& state) {
    NarrativeLines& lines = state.NarrativeList;
    const std::deque<bool>& echoes = state.NarrativeEchoes;
    // Marks that do not line up with the lines cannot be trusted, so nothing is recoloured.
    if (echoes.size() != lines.size())
        return;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string& line = lines[i];
        if (!echoes[i] || !line.starts_with(echoOpening))
            continue;
        // Only the colour between the opening and its closing quote is replaced, and the quote
        // stays.
        const std::size_t colourEnd = line.find('"', echoOpening.size());
        if (colourEnd != std::string::npos)
            line.replace(echoOpening.size(), colourEnd - echoOpening.size(), state.InputColourHTML);
    }
}

} // namespace vesk
