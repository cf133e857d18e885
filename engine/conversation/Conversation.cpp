#include "conversation/Conversation.h"

#include "EngineContext.h"
#include "gamedb/ItemKind.h"
#include "world/ItemData.h"
#include "world/ItemNames.h"

#include <string>

namespace vesk {

namespace {

// The caption of a conversation without a title.
constexpr const char* UntitledCaption = "Conversation";

// The CType of the comment rows that hold conversation titles.
constexpr int ConversationTitle = 6;

// The caption of a conversation: the text of the comment row that its header's VParm names,
// else UntitledCaption.
std::string conversationCaption(TSKELDM& dm, int conversation) {
    Table& headers = dm.tblConvHdr;
    if (!headers.findKey({conversation, 0}))
        return UntitledCaption;
    const int titleRow = headers.field("VParm").asInt();
    if (titleRow <= 0 || !dm.tblComment.findKey({titleRow, ConversationTitle}))
        return UntitledCaption;
    return dm.tblComment.field("CText").asString();
}

// Shows the partner's name and attitude on the speaker panel.
void showSpeaker(EngineContext& ctx, ItemRef person) {
    ctx.Windows.SetConversationName(ItemName(ctx, person));
    if (const std::optional<int> attitude = ReadItemData(ctx.Data, person, VerbAttitude))
        ctx.Windows.ShowAttitude(*attitude);
    else
        ctx.Windows.HideAttitude();
}

} // namespace

void StartConversation(EngineContext& ctx, int conversation, ItemRef partner, bool showAttitude) {
    TConversationState& state = ctx.State.Conversation;
    state.Number = conversation;
    ctx.Windows.SetConversationCaption(conversationCaption(ctx.Data, conversation));

    state.Partner = partner.number;
    state.PartnerKind = partner.kind;
    state.SpeakerShown = partner.kind == KindPerson && showAttitude;
    ctx.Windows.ShowConversationSpeaker(state.SpeakerShown);
    if (state.SpeakerShown)
        showSpeaker(ctx, partner);

    ctx.Windows.ClearConversation();
    state.Layer = 0;
    // A conversation that ended during automatic choices left the count above 0; the next one
    // starts afresh.
    ctx.State.ChoiceCount = 0;
    RunAutoChoice(ctx, 0);
}

} // namespace vesk
