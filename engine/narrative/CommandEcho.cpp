#include "narrative/CommandEcho.h"

#include "EngineContext.h"
#include "narrative/Html.h"
#include "narrative/Narrative.h"

#include <algorithm>

namespace vesk {

void EchoCommand(EngineContext& ctx, const std::string& command) {
    std::vector<std::string>& history = ctx.State.CommandHistory;
    std::erase(history, command);
    history.insert(history.begin(), command);
    ctx.Windows.SetCommandHistory(history);

    AppendNarrative(ctx.State, "<BR><I><B><font color=\"" + ctx.State.InputColourHTML + "\">" +
                                   HtmlEscape(command) + "</font></B></I>");
    ctx.Windows.AddTranscriptLine(command);
}

} // namespace vesk
