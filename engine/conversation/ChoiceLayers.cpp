// Offering a layer's choices, and taking one automatically.
#include "EngineContext.h"
#include "conversation/Conversation.h"
#include "conversation/ConversationRows.h"
#include "narrative/Messages.h"

#include <string>
#include <vector>

namespace vesk {

namespace {

// What a choice's condition procedure left.
enum class Validity { Valid, Invalid, GameEnded };

// Runs the choice's condition procedure, if it has one, with ChoiceValid set beforehand.
Validity testChoice(EngineContext& ctx, const ChoiceRow& choice) {
    // ChoiceValid is reset before every test, so a choice without a condition (VCVal 0) counts as
    // valid, and so does one whose procedure leaves the flag alone.
    ctx.State.ChoiceValid = true;
    // A false return means the procedure ended the game.
    if (choice.Validity > 0 && !RunConversationProcedure(ctx, choice.Validity))
        return Validity::GameEnded;
    return ctx.State.ChoiceValid ? Validity::Valid : Validity::Invalid;
}

// The text of a choice's link: its message built afresh without a leading paragraph break,
// or "[Layer l, Choice c]" when that leaves nothing.
std::string choiceText(EngineContext& ctx, int layer, const ChoiceRow& choice) {
    // The message is built into State.MessageText, which each choice's text then overwrites.
    BuildMessage(ctx, true, choice.Message, 0);
    std::string text = WithoutLeadingParagraph(ctx.State.MessageText);
    if (text.empty())
        text =
            "[Layer " + std::to_string(layer) + ", Choice " + std::to_string(choice.Choice) + "]";
    return text;
}

// The link address is "choice:layer", the form ParseChoiceLink reads back: choice 4 of layer 2
// links to "4:2".
std::string choiceLine(EngineContext& ctx, int layer, const ChoiceRow& choice) {
    std::string line;
    if (ctx.State.FlagNewChoices && choice.Frequency == 0)
        line = NewChoiceImage;
    line += "<a href=\"" + std::to_string(choice.Choice) + ":" + std::to_string(layer) + "\">" +
            choiceText(ctx, layer, choice) + "</a><br>";
    return line;
}

} // namespace

void RunAutoChoice(EngineContext& ctx, int layer) {
    SharedState& state = ctx.State;
    // The guard counts automatic choices since a layer was last offered: the eleventh in a row (11
    // > 10) stops with only the exit link.
    if (++state.ChoiceCount > MostAutomaticChoices) {
        ctx.Windows.MessageDlg(AutomaticChoicesError, DialogType::Error, DialogButtons::Ok);
        ShowChoiceLayer(ctx, ExitLayer);
        return;
    }
    // 0 stands for none taken. The first valid choice wins, and the conditions of later choices do
    // not run.
    int taken = 0;
    for (const ChoiceRow& choice : ReadActiveChoices(ctx.Data, state.Conversation.Number, layer)) {
        const Validity validity = testChoice(ctx, choice);
        if (validity == Validity::GameEnded)
            return;
        if (validity == Validity::Valid) {
            taken = choice.Choice;
            break;
        }
    }
    // The layer becomes current before the choice is handled, so a response with TFollow 0 stays
    // on it.
    if (taken > 0) {
        state.Conversation.Layer = layer;
        SelectChoice(ctx, taken, layer);
    } else {
        // Layer 0 falls through to layer 1; any other layer re-offers the current one, which is
        // left unchanged here.
        ShowChoiceLayer(ctx, layer == 0 ? 1 : state.Conversation.Layer);
    }
}

void ShowChoiceLayer(EngineContext& ctx, int layer) {
    SharedState& state = ctx.State;
    ctx.Windows.SetScreenCursor(ScreenCursor::Hourglass);
    state.ChoiceCount = 0;
    ctx.Windows.HideChoices();
    state.Conversation.Layer = layer;
    std::vector<std::string> lines{"<body>"};
    if (layer == ExitLayer) {
        lines.emplace_back(ExitLinkLine);
    } else {
        for (const ChoiceRow& choice :
             ReadActiveChoices(ctx.Data, state.Conversation.Number, layer)) {
            const Validity validity = testChoice(ctx, choice);
            // The cursor goes back, but the pane stays hidden and no partial list is shown.
            if (validity == Validity::GameEnded) {
                ctx.Windows.SetScreenCursor(ScreenCursor::Default);
                return;
            }
            if (validity == Validity::Valid)
                lines.push_back(choiceLine(ctx, layer, choice));
        }
    }
    lines.emplace_back("</body>");
    ctx.Windows.ShowChoices(lines);
    ctx.Windows.SetScreenCursor(ScreenCursor::Default);
}

} // namespace vesk
