#include "commands/CommandLine.h"

#include "EngineContext.h"
#include "commands/BoundedCommand.h"
#include "commands/Execute.h"
#include "commands/Parser.h"
#include "commands/TypedLine.h"
#include "commands/VerbWords.h"
#include "narrative/CommandEcho.h"
#include "narrative/Narrative.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vesk {

void RunCommandLine(EngineContext& ctx, const std::string& line) {
    SharedState& state = ctx.State;
    state.TypedCommand = CleanTypedLine(line);
    const std::uint64_t game = state.GameSerial;
    const std::vector<std::string> parts = SplitText(state.TypedCommand, ',');
    for (const std::string& part : parts) {
        const bool done = RunBoundedCommand(ctx, [&] {
            state.CurrentCommand = part;
            RunTypedCommand(ctx);
        });
        // The rest of the line followed a command that was undone, or belonged to the game
        // that is gone.
        if (!done || state.GameSerial != game)
            break;
    }
    ctx.Windows.LoadNarrative(state.NarrativeList);
}

void RunTypedCommand(EngineContext& ctx) {
    SharedState& state = ctx.State;
    const ParsedCommand command = ParseCommand(ctx, state.CurrentCommand);
    if (command.Result == TParseResult::NoWords)
        return;
    // A command starts outside every procedure, whatever an End Procedure left behind.
    state.ProcDepth = -1;
    EchoCommand(ctx, command.Echo);
    switch (command.Result) {
    case TParseResult::UnknownVerb:
        AppendUnknownVerbReply(ctx);
        break;
    case TParseResult::NoObject:
        RunVerbWithoutObject(ctx, command.Verb);
        break;
    case TParseResult::OnItems:
        RunVerbOnItems(ctx, command.Verb, command.Item1, command.Item2);
        break;
    case TParseResult::NoWords:
        break;
    }
}

void RunClickedCommand(EngineContext& ctx, int verb, ItemRef first, ItemRef second) {
    SharedState& state = ctx.State;
    RunBoundedCommand(ctx, [&] {
        state.ProcDepth = -1;
        if (const std::optional<VerbWordRow> row = ReadVerbWord(ctx.Data, verb);
            row && row->ParentVerb > 0)
            verb = row->ParentVerb;
        // A click that runs without an echo (dropping the player's own entry) shows none.
        if (!state.EchoText.empty())
            EchoCommand(ctx, state.EchoText);
        if (first.kind == KindNone)
            RunVerbWithoutObject(ctx, verb);
        else
            RunVerbOnItems(ctx, verb, first, second);
    });
    ctx.Windows.LoadNarrative(state.NarrativeList);
}

} // namespace vesk
