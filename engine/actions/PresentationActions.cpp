#include "actions/PresentationActions.h"

#include "EngineContext.h"
#include "commands/EchoText.h"
#include "gamedb/GameStatements.h"
#include "narrative/Messages.h"
#include "narrative/Narrative.h"
#include "narrative/StockReplies.h"
#include "procedures/Context.h"
#include "procedures/GlobalValues.h"
#include "procedures/SystemValues.h"
#include "procedures/ValueForms.h"
#include "view/ItemLists.h"
#include "view/Refresh.h"
#include "world/ItemNames.h"

#include <optional>
#include <string>

namespace vesk {

namespace {

constexpr const char* DefaultCutSceneCaption = "[Cut Scene]";

// What action 24 adds to the message (its P2).
enum TMessagePiece : int {
    PieceMessage = 1,       // the text of message P4
    PieceGlobalMessage = 2, // the text of the message whose number is GV P4
    PieceGlobalValue = 3,   // the value of GV P4
    PieceItemName = 4,      // the name of item (P4, P5)
};

constexpr int AppendToMessage = 1;

// Action 60 lists links when its P3 is this.
constexpr int ListAsLinks = 2;

// Message `msgNum` built anew with this switch value, without a leading paragraph's breaks.
std::string builtText(EngineContext& ctx, int msgNum, int switchValue) {
    BuildMessage(ctx, true, msgNum, switchValue);
    return WithoutLeadingParagraph(ctx.State.MessageText);
}

// Message `msgNum` built anew with switch value 0, as it stands.
std::string messageText(EngineContext& ctx, int msgNum) {
    BuildMessage(ctx, true, msgNum, 0);
    return ctx.State.MessageText;
}

std::string messagePiece(EngineContext& ctx, const TEvalObj& step) {
    const auto& p = step.GParam;
    switch (p[2]) {
    case PieceMessage:
        return messageText(ctx, p[4]);
    case PieceGlobalMessage:
        return messageText(ctx, GetGlobalValue(ctx.Data, p[4]));
    case PieceGlobalValue:
        return std::to_string(GetGlobalValue(ctx.Data, p[4]));
    case PieceItemName: {
        const ItemRef item = ResolveItemRef(ctx.State, p, 5, ItemParameter);
        return ItemName(ctx, item);
    }
    default:
        return {};
    }
}

// Replaces the text of message `number`; a missing message is left missing.
void writeMessageText(Table& messages, int number, const std::string& text) {
    if (!messages.findKey({number}))
        return;
    messages.edit();
    messages.setField("MsgText", text);
    messages.post();
}

} // namespace

TActionResult CutScene(EngineContext& ctx, const TEvalObj& step) {
    const auto& p = step.GParam;
    std::string caption = DefaultCutSceneCaption;
    if (p[1] >= 1) {
        std::string title = builtText(ctx, p[1], 0);
        if (!title.empty())
            caption = std::move(title);
    }
    const ItemRef item = ResolveItemRef(ctx.State, p, 5, ItemParameter);
    const std::string text = builtText(ctx, p[0], ReadSwitchValue(ctx, p[2], p[4], item));
    ctx.Windows.RunCutScene(caption, text);
    return FlowDone;
}

TActionResult WriteMessage(EngineContext& ctx, const TEvalObj& step) {
    const auto& p = step.GParam;
    const int msgNum = p[0];
    Table& messages = ctx.Data.tblMsg;
    std::string text;
    if (p[1] == AppendToMessage && messages.findKey({msgNum}))
        text = messages.field("MsgText").asString();
    text += messagePiece(ctx, step);
    // The piece may have been built from other messages: find the row again to write it.
    writeMessageText(messages, msgNum, text);
    for (const ItemRef& item : ItemsNamedByMessage(ctx.Data, msgNum))
        ctx.Data.UpdateItemName(item);
    return FlowDone;
}

TActionResult StandardResponse(EngineContext& ctx, const TEvalObj& step) {
    const int kind = step.GParam[0] - 1;
    if (kind < ReplyNextMove || kind > ReplyWait)
        return FlowDone;
    const TProcedureContext& context = ctx.State.ProcContext;
    const std::string name = ItemDisplayName(ctx, context.SubjectItem(), true);
    const std::string reply = GetStockResponse(ctx, static_cast<TResponseType>(kind), name);
    if (!reply.empty())
        AppendNarrative(ctx.State, reply);
    return FlowDone;
}

TActionResult ShowImage(EngineContext& ctx, const TEvalObj& step) {
    AppendImage(ctx, step.GParam[0]);
    return FlowDone;
}

TActionResult ChangeStyle(EngineContext& ctx, const TEvalObj& step) {
    const int style = step.GParam[0];
    ctx.Windows.ApplyNarrativeStyle(style);
    SetGlobalValue(ctx.Data, SystemNarrativeStyle, style);
    ctx.State.RefreshFlags[RefreshPageFrame] = true;
    RefreshViews(ctx);
    return FlowDone;
}

TActionResult ClearPage(EngineContext& ctx, const TEvalObj&) {
    ClearNarrative(ctx.State);
    return FlowDone;
}

TActionResult PlaySound(EngineContext& ctx, const TEvalObj& step) {
    const std::string name = ctx.Data.GetSoundName(step.GParam[0]);
    if (name != NoSoundName)
        ctx.Windows.PlayWave(name);
    return FlowDone;
}

TActionResult WriteRoomList(EngineContext& ctx, const TEvalObj& step) {
    const auto& p = step.GParam;
    const std::optional<int> room = ReadRoomForm(ctx, p[0], p[1]);
    if (!room)
        return FlowDone;
    const std::string text = ListRoomItems(ctx, *room, p[3] == ListAsLinks);
    writeMessageText(ctx.Data.tblMsg, p[2], text);
    return FlowDone;
}

} // namespace vesk
