// Taking a choice and playing its response.
#include "CodeTable.h"
#include "EngineContext.h"
#include "conversation/Conversation.h"
#include "conversation/ConversationRows.h"
#include "narrative/Messages.h"

#include <optional>
#include <string>

namespace vesk {

namespace {

// How a choice picks its response (VCType). Types 0 to 3 pick from the 3 x 3 table VCParam0 ..
// VCParam8 (rows: frequency 1 to 3, columns: attitude -1 to 1).
enum TResponsePickType : int {
    PickFixed = 0,       // VCParam1
    PickByFrequency = 1, // VCParam1, 4, 7 for frequency 1, 2, 3
    PickByAttitude = 2,  // VCParam0, 1, 2 for attitude -1, 0, 1
    PickByBoth = 3,      // the cell of frequency and attitude
    PickByProcedure = 4, // VCParam0 is a procedure that sets ConversationResponse
};

// How the table-picked types read the table: by the frequency or in row 1, by the partner's
// attitude or in the neutral column.
struct ResponsePick {
    bool ByFrequency = false;
    bool ByAttitude = false;
};
constexpr auto responsePicks = MakeCodeTable<ResponsePick, PickByProcedure>({
    {PickFixed, {false, false}},
    {PickByFrequency, {true, false}},
    {PickByAttitude, {false, true}},
    {PickByBoth, {true, true}},
});

// VCFreq stops counting here.
constexpr int HighestFrequency = 3;

// The response that a choice of types 0 to 3 picks; empty for another type, or for a
// frequency or attitude outside the table.
std::optional<int> pickedResponse(EngineContext& ctx, const ChoiceRow& choice, int frequency) {
    if (choice.Type < 0 || choice.Type >= PickByProcedure)
        return std::nullopt;
    const ResponsePick pick = CodeTableEntry(responsePicks, choice.Type);
    const int row = pick.ByFrequency ? frequency : 1;
    const int column = pick.ByAttitude ? PartnerAttitude(ctx) : 0;
    if (row < 1 || row > HighestFrequency || column < -1 || column > 1)
        return std::nullopt;
    return choice.Params[static_cast<std::size_t>(3 * (row - 1) + (column + 1))];
}

// Appends a message built afresh to the conversation pane; an empty text adds nothing.
void showMessage(EngineContext& ctx, int message, bool highlight) {
    BuildMessage(ctx, true, message, 0);
    if (!ctx.State.MessageText.empty())
        ctx.Windows.AddConversationLine(ctx.State.MessageText, highlight);
}

// The echo of a taken choice: message VCDisplay, or the choice's own text for -1; 0 none.
int echoMessage(const ChoiceRow& choice) {
    if (choice.Display > 0)
        return choice.Display;
    if (choice.Display == -1 && choice.Message > 0)
        return choice.Message;
    return 0;
}

// Goes on to `layer`: its first valid choice taken at once, or offered.
void continueWith(EngineContext& ctx, int layer, bool automatic) {
    if (automatic)
        RunAutoChoice(ctx, layer);
    else
        ShowChoiceLayer(ctx, layer);
}

} // namespace

void SelectChoice(EngineContext& ctx, int choice, int layer) {
    if (layer == ExitLayer) {
        if (ctx.State.Conversation.Showing)
            ctx.Windows.CloseConversation();
        return;
    }
    const int conversation = ctx.State.Conversation.Number;
    const std::optional<ChoiceRow> row = ReadChoice(ctx.Data, conversation, layer, choice);
    if (!row)
        return;
    if (const int echo = echoMessage(*row); echo > 0)
        showMessage(ctx, echo, true);

    // A stored frequency of 3 or more is used as it stands.
    int frequency = row->Frequency;
    if (frequency < HighestFrequency) {
        ++frequency;
        WriteChoiceFrequency(ctx.Data, conversation, layer, choice, frequency);
    }

    if (row->Type == PickByProcedure) {
        ctx.State.ConversationResponse = 0;
        if (!RunConversationProcedure(ctx, row->Params[0]))
            return;
        RunResponse(ctx, ctx.State.ConversationResponse);
    } else if (const std::optional<int> response = pickedResponse(ctx, *row, frequency)) {
        RunResponse(ctx, *response);
    }
}

void RunResponse(EngineContext& ctx, int response) {
    const std::optional<ResponseRow> row = ReadResponse(ctx.Data, response);
    if (!row)
        return;
    if (row->Message > 0)
        showMessage(ctx, row->Message, false);
    if (row->Procedure > 0 && !RunConversationProcedure(ctx, row->Procedure))
        return;
    if (row->Follow == ExitLayer)
        ShowChoiceLayer(ctx, ExitLayer);
    else if (row->Follow == 0)
        continueWith(ctx, ctx.State.Conversation.Layer, row->Auto);
    else
        continueWith(ctx, row->Follow, row->Auto);
}

} // namespace vesk
