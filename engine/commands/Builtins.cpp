#include "commands/Builtins.h"

#include "EngineContext.h"
#include "commands/EchoText.h"
#include "commands/Execute.h"
#include "gamedb/ItemKind.h"
#include "narrative/Messages.h"
#include "narrative/Narrative.h"
#include "narrative/StockReplies.h"
#include "procedures/Runner.h"
#include "turn/EndOfTurn.h"
#include "world/ItemData.h"
#include "world/ItemNames.h"
#include "world/Location.h"
#include "world/Moving.h"

#include <string>

namespace vesk {

namespace {

// The context of an item's own procedure: the item as subject in this action room.
TProcedureContext itemContext(const SharedState& state, int item, int kind, int actionRoom) {
    return {item, kind, 0, 0, actionRoom, state.CurrentRoom, 0};
}

// The same, but a room stands as the action room instead of the subject.
TProcedureContext itemOrRoomContext(const SharedState& state, int item, int kind, int actionRoom) {
    if (kind == KindRoom)
        return {0, 0, 0, 0, item, state.CurrentRoom, 0};
    return itemContext(state, item, kind, actionRoom);
}

// Runs a procedure the command found and ends the turn.
void runAndEndTurn(EngineContext& ctx, int procedure, const TProcedureContext& context) {
    RunProcedureInContext(ctx, procedure, context);
    RunEndOfTurn(ctx);
}

void pendReply(EngineContext& ctx, TResponseType reply, const std::string& text) {
    AppendMessage(ctx, 0, 0, GetStockResponse(ctx, reply, text));
}

// The procedure of a room's own handler row for a verb (Take, Drop); 0 without one.
int roomProcedure(TSKELDM& dm, int room, int verb) {
    return dm.tblVerb.LocateLookup("INum;IType;VerbNum", {room, KindRoom, verb}, "ProgNum")
        .value()
        .asInt();
}

bool isCarried(EngineContext& ctx, int item, int kind) {
    return IsItemInRoom(ctx, {item, kind}, CarriedRoom);
}

int objectWeight(TSKELDM& dm, int object) {
    return dm.tblObj.LocateLookup("ONum", {object}, "OWeight").value().asInt();
}

} // namespace

void DoExamine(EngineContext& ctx, ItemRef subject) {
    const auto [item, kind] = subject;
    const int procedure = ctx.Data.FindVerbProgram(VerbExamine, subject);
    if (procedure <= 0) {
        AppendStockReply(ctx, ReplyNoExamine, ItemName(ctx, {item, kind}));
        SetProperty(ctx, {item, kind}, BitVisited, true);
        return;
    }
    RunProcedureInContext(
        ctx, procedure, itemOrRoomContext(ctx.State, item, kind, ItemRoom(ctx.Data, {item, kind})));
    SetProperty(ctx, {item, kind}, BitVisited, true);
    RunEndOfTurn(ctx);
}

void DoTake(EngineContext& ctx, ItemRef subject) {
    const auto [item, kind] = subject;
    SharedState& state = ctx.State;
    TSKELDM& dm = ctx.Data;
    if (isCarried(ctx, item, kind)) {
        AppendStockReply(ctx, ReplyAlreadyCarried, ItemName(ctx, {item, kind}));
        RestoreDefaultCursor(ctx);
        return;
    }
    int procedure = dm.FindVerbProgram(VerbTake, subject);
    if (procedure <= 0)
        procedure = roomProcedure(dm, state.CurrentRoom, VerbTake);
    if (procedure > 0) {
        runAndEndTurn(ctx, procedure, itemContext(state, item, kind, ItemRoom(dm, {item, kind})));
        return;
    }
    if (kind == KindScenery || kind == KindPerson || kind == KindRoom) {
        const std::string name = ItemName(ctx, {item, kind});
        AppendStockReply(ctx, ReplyCannotTake, kind == KindPerson ? name : "The " + name);
        RestoreDefaultCursor(ctx);
        return;
    }
    const long long weight = static_cast<long long>(objectWeight(dm, item)) + CarriedWeight(dm);
    if (weight > state.Strength) {
        pendReply(ctx, ReplyTooHeavy, ItemName(ctx, {item, kind}));
    } else {
        pendReply(ctx, ReplyDefaultTake, ItemName(ctx, {item, kind}));
        MoveItem(ctx, {item, kind}, CarriedRoom);
    }
    RunEndOfTurn(ctx);
}

void DoDrop(EngineContext& ctx, ItemRef subject) {
    const auto [item, kind] = subject;
    SharedState& state = ctx.State;
    TSKELDM& dm = ctx.Data;
    if (!isCarried(ctx, item, kind)) {
        AppendStockReply(ctx, ReplyNotCarried, ItemName(ctx, {item, kind}));
        RestoreDefaultCursor(ctx);
        return;
    }
    if (const int procedure = dm.FindVerbProgram(VerbDrop, subject); procedure > 0) {
        RunProcedureInContext(ctx, procedure,
                              itemContext(state, item, kind, ItemRoom(dm, {item, kind})));
    } else if (const int roomDrop = roomProcedure(dm, state.CurrentRoom, VerbDrop); roomDrop > 0) {
        RunProcedureInContext(ctx, roomDrop, itemContext(state, item, kind, state.CurrentRoom));
    } else {
        pendReply(ctx, ReplyDefaultDrop, ItemName(ctx, {item, kind}));
        MoveItem(ctx, {item, kind}, state.CurrentRoom);
    }
    RunEndOfTurn(ctx);
}

void DoTalk(EngineContext& ctx, ItemRef subject) {
    const auto [item, kind] = subject;
    const int procedure = ctx.Data.FindVerbProgram(VerbTalk, subject);
    if (procedure <= 0) {
        AppendStockReply(ctx, ReplyNoTalk, ItemDisplayName(ctx, subject, true));
        SetProperty(ctx, {item, kind}, BitVisited, true);
        return;
    }
    RunProcedureInContext(
        ctx, procedure, itemOrRoomContext(ctx.State, item, kind, ItemRoom(ctx.Data, {item, kind})));
    AppendStockReply(ctx, ReplyAfterTalk, ItemDisplayName(ctx, subject, true));
    RunEndOfTurn(ctx);
}

void DoUse(EngineContext& ctx, ItemRef subject) {
    const auto [item, kind] = subject;
    const int procedure =
        ctx.Data.tblVerb
            .LocateLookup("INum;IType;VerbNum;TargNum", {item, kind, VerbUse, Value()}, "ProgNum")
            .value()
            .asInt();
    if (procedure > 0) {
        runAndEndTurn(ctx, procedure, itemContext(ctx.State, item, kind, 0));
        return;
    }
    GameWindows& windows = ctx.Windows;
    windows.SetStatusText(MessagePanel, "Use " + windows.ItemListHint(ItemListBox::Environment) +
                                            windows.ItemListHint(ItemListBox::Inventory) +
                                            " with...");
}

void DoHandlerOnlyVerb(EngineContext& ctx, ItemRef subject) {
    const auto [item, kind] = subject;
    const int procedure =
        ctx.Data.tblVerb
            .LocateLookup("INum;IType;VerbNum", {item, kind, VerbHandlerOnly}, "ProgNum")
            .value()
            .asInt();
    if (procedure > 0)
        runAndEndTurn(ctx, procedure, itemOrRoomContext(ctx.State, item, kind, 0));
    else
        RestoreDefaultCursor(ctx);
}

void RestoreDefaultCursor(EngineContext& ctx) {
    ctx.Windows.SetScreenCursor(ScreenCursor::Default);
}

} // namespace vesk
