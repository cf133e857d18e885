/*
 * Reads and writes the conversation tables for the conversation routines: choice rows from the
 * active-choices query or the choice table, responses, and a choice's taken count. It also runs
 * the conversation's procedures. Each run first sets the procedure context from
 * SharedState::Conversation, so the partner fields must hold the running conversation before any
 * call. It closes a showing conversation window when a procedure ends the game or is stopped.
 */
#include "conversation/ConversationRows.h"

#include "CommandWork.h"
#include "EngineContext.h"
#include "gamedb/ItemKind.h"
#include "procedures/Context.h"
#include "procedures/Runner.h"
#include "world/ItemData.h"

#include <string>

namespace vesk {

namespace {

// Reads the current row of vc from a table or a query over it.
template <typename Rows> ChoiceRow choiceFrom(const Rows& rows) {
    // Fields are read by name from whichever row the table or query is positioned on, so the
    // caller positions it first.
    ChoiceRow row;
    row.Choice = rows.field("VChoice").asInt();
    row.Message = rows.field("VCMsg").asInt();
    row.Display = rows.field("VCDisplay").asInt();
    row.Frequency = rows.field("VCFreq").asInt();
    row.Type = rows.field("VCType").asInt();
    row.Validity = rows.field("VCVal").asInt();
    // The nine entries come from VCParam0 to VCParam8, by a name built from the index.
    for (std::size_t i = 0; i < row.Params.size(); ++i)
        row.Params[i] = rows.field("VCParam" + std::to_string(i)).asInt();
    return row;
}

// The context of the conversation's procedures: the player as subject; a room partner as the
// action room, any other partner as the object; the player's room as the person room.
TProcedureContext conversationContext(const SharedState& state) {
    const TConversationState& conversation = state.Conversation;
    TProcedureContext context;
    context.Subject = PlayerNumber;
    context.SubjectKind = KindPerson;
    // A room partner leaves Object at its default and goes into ActionRoom instead: partner room
    // 12 gives ActionRoom 12, while person 5 gives Object 5 of KindPerson.
    if (conversation.PartnerKind == KindRoom) {
        context.ActionRoom = conversation.Partner;
    } else {
        context.Object = conversation.Partner;
        context.ObjectKind = conversation.PartnerKind;
    }
    context.PersonRoom = state.CurrentRoom;
    return context;
}

} // namespace

std::vector<ChoiceRow> ReadActiveChoices(TSKELDM& dm, int conversation, int layer) {
    // The shared query is parameterised, opened, read whole into the vector and closed, so the
    // returned rows do not change when procedures later change the table.
    Query& query = dm.qryActiveChoices;
    query.setParam("VNum", conversation);
    query.setParam("VLayer", layer);
    query.open();
    std::vector<ChoiceRow> choices;
    for (query.first(); !query.eof(); query.next())
        choices.push_back(choiceFrom(query));
    query.close();
    return choices;
}

std::optional<ChoiceRow> ReadChoice(TSKELDM& dm, int conversation, int layer, int choice) {
    Table& choices = dm.tblChoice;
    if (!choices.findKey({conversation, layer, choice}))
        return std::nullopt;
    return choiceFrom(choices);
}

void WriteChoiceFrequency(TSKELDM& dm, int conversation, int layer, int choice, int frequency) {
    Table& choices = dm.tblChoice;
    if (!choices.findKey({conversation, layer, choice}))
        return;
    // Edit, set and post write the count at once, on the row that the lookup found.
    choices.edit();
    choices.setField("VCFreq", frequency);
    choices.post();
}

std::optional<ResponseRow> ReadResponse(TSKELDM& dm, int response) {
    TABSTable2& responses = dm.tblResp;
    if (!responses.findKey({response}))
        return std::nullopt;
    ResponseRow row;
    row.Message = responses.field("TMsg").asInt();
    row.Procedure = responses.field("TPgm").asInt();
    row.Follow = responses.field("TFollow").asInt();
    row.Auto = responses.field("TAuto").asBool();
    return row;
}

int PartnerAttitude(EngineContext& ctx) {
    const TConversationState& conversation = ctx.State.Conversation;
    if (conversation.PartnerKind != KindPerson)
        return 0;
    // A person without an attitude row reads 0, the same as a partner that is not a person.
    return ReadItemData(ctx.Data, {conversation.Partner, KindPerson}, VerbAttitude).value_or(0);
}

bool RunConversationProcedure(EngineContext& ctx, int procedure) {
    SetContext(ctx.State, conversationContext(ctx.State));
    try {
        RunProcedure(ctx, true, procedure);
    } catch (const CommandStopped&) {
        // The command that opened the conversation is undone: nothing of it stays to be shown.
        if (ctx.State.Conversation.Showing)
            ctx.Windows.CloseConversation();
        // CommandStopped passes on after the window closes, so the stop still reaches the caller.
        throw;
    }
    // Any GameState other than GameRunning counts as the game ended.
    if (ctx.State.GameState == GameRunning)
        return true;
    // The window is closed only while Showing is set.
    if (ctx.State.Conversation.Showing)
        ctx.Windows.CloseConversation();
    return false;
}

} // namespace vesk
