/*
 * Carries out the built-in verbs on one item. Each verb first looks for a procedure in the game
 * database, through FindVerbProgram or a direct tblVerb lookup. A procedure numbered above 0 runs
 * through RunProcedureInContext in a context built for the item, and then RunEndOfTurn ends the
 * turn. Without one, the verb falls back to a stock reply, appended to the narrative at once or
 * added to the pending message. Some fallbacks also move the item or set its visited bit. Branches
 * that return before RunEndOfTurn let no turn pass.
 */
#include "commands/Builtins.h"

#include "EngineContext.h"
#include "commands/EchoText.h"
#include "commands/Execute.h"
#include "gamedb/ItemKind.h"
#include "narrative/Messages.h"
#include "narrative/Narrative.h"
#include "narrative/StockReplies.h"
#include "procedures/Context.h"
#include "procedures/Runner.h"
#include "turn/EndOfTurn.h"
#include "world/ItemData.h"
#include "world/ItemNames.h"
#include "world/Location.h"
#include "world/Moving.h"

#include <string>

namespace vesk {

namespace {

// Runs a procedure the command found and ends the turn.
void runAndEndTurn(EngineContext& ctx, int procedure, const TProcedureContext& context) {
    // The procedure runs before the turn ends, so the end-of-turn work sees what it changed.
    RunProcedureInContext(ctx, procedure, context);
    RunEndOfTurn(ctx);
}

void pendReply(EngineContext& ctx, TResponseType reply, const std::string& text) {
    // Unlike AppendStockReply, the reply goes into the turn's pending message rather than straight
    // into the narrative.
    AppendMessage(ctx, 0, 0, GetStockResponse(ctx, reply, text));
}

// The procedure of a room's own handler row for a verb (Take, Drop); 0 without one.
int roomProcedure(TSKELDM& dm, int room, int verb) {
    // The room is keyed as an item of kind room, so only a handler row written for that room
    // itself matches.
    return dm.tblVerb.LocateLookup("INum;IType;VerbNum", {room, KindRoom, verb}, "ProgNum")
        .value()
        .asInt();
}

bool isCarried(EngineContext& ctx, ItemRef item) {
    return IsItemInRoom(ctx, item, CarriedRoom);
}

int objectWeight(TSKELDM& dm, int object) {
    // Only objects get here, because DoTake returns for scenery, persons and rooms before asking
    // the weight.
    return dm.tblObj.LocateLookup("ONum", {object}, "OWeight").value().asInt();
}

} // namespace

void DoExamine(EngineContext& ctx, ItemRef item) {
    const int procedure = ctx.Data.FindVerbProgram(VerbExamine, item);
    if (procedure <= 0) {
        AppendStockReply(ctx, ReplyNoExamine, ItemName(ctx, item));
        // No turn passes without a procedure, yet the item is still marked as examined.
        SetProperty(ctx, item, BitVisited, true);
        return;
    }
    RunProcedureInContext(ctx, procedure,
                          ItemOrRoomContext(ctx.State, item, ItemRoom(ctx.Data, item)));
    SetProperty(ctx, item, BitVisited, true);
    RunEndOfTurn(ctx);
}

void DoTake(EngineContext& ctx, ItemRef item) {
    SharedState& state = ctx.State;
    TSKELDM& dm = ctx.Data;
    // This is tested before any lookup, so a Take procedure never runs for an item already
    // carried.
    if (isCarried(ctx, item)) {
        AppendStockReply(ctx, ReplyAlreadyCarried, ItemName(ctx, item));
        RestoreDefaultCursor(ctx);
        return;
    }
    int procedure = dm.FindVerbProgram(VerbTake, item);
    // The current room's Take handler is a fallback only, used when the item has none of its own.
    if (procedure <= 0)
        procedure = roomProcedure(dm, state.CurrentRoom, VerbTake);
    if (procedure > 0) {
        runAndEndTurn(ctx, procedure, ItemContext(state, item, ItemRoom(dm, item)));
        return;
    }
    if (item.kind == KindScenery || item.kind == KindPerson || item.kind == KindRoom) {
        const std::string name = ItemName(ctx, item);
        AppendStockReply(ctx, ReplyCannotTake, item.kind == KindPerson ? name : "The " + name);
        RestoreDefaultCursor(ctx);
        return;
    }
    // The sum is widened so that two large weights cannot overflow. For example, weight 5 with 8
    // already carried gives 13, which is taken only when Strength is at least 13.
    const long long weight =
        static_cast<long long>(objectWeight(dm, item.number)) + CarriedWeight(dm);
    if (weight > state.Strength) {
        pendReply(ctx, ReplyTooHeavy, ItemName(ctx, item));
    } else {
        pendReply(ctx, ReplyDefaultTake, ItemName(ctx, item));
        MoveItem(ctx, item, CarriedRoom);
    }
    // A refused take of a heavy object still ends the turn, just like a successful one.
    RunEndOfTurn(ctx);
}

void DoDrop(EngineContext& ctx, ItemRef item) {
    SharedState& state = ctx.State;
    TSKELDM& dm = ctx.Data;
    if (!isCarried(ctx, item)) {
        AppendStockReply(ctx, ReplyNotCarried, ItemName(ctx, item));
        RestoreDefaultCursor(ctx);
        return;
    }
    if (const int procedure = dm.FindVerbProgram(VerbDrop, item); procedure > 0) {
        RunProcedureInContext(ctx, procedure, ItemContext(state, item, ItemRoom(dm, item)));
    } else if (const int roomDrop = roomProcedure(dm, state.CurrentRoom, VerbDrop); roomDrop > 0) {
        RunProcedureInContext(ctx, roomDrop, ItemContext(state, item, state.CurrentRoom));
    } else {
        pendReply(ctx, ReplyDefaultDrop, ItemName(ctx, item));
        // The item goes to the player's current room, not the room it was found in.
        MoveItem(ctx, item, state.CurrentRoom);
    }
    RunEndOfTurn(ctx);
}

void DoTalk(EngineContext& ctx, ItemRef item) {
    const int procedure = ctx.Data.FindVerbProgram(VerbTalk, item);
    if (procedure <= 0) {
        AppendStockReply(ctx, ReplyNoTalk, ItemDisplayName(ctx, item, true));
        SetProperty(ctx, item, BitVisited, true);
        return;
    }
    RunProcedureInContext(ctx, procedure,
                          ItemOrRoomContext(ctx.State, item, ItemRoom(ctx.Data, item)));
    // Reply 16 comes after whatever the Talk procedure itself wrote.
    AppendStockReply(ctx, ReplyAfterTalk, ItemDisplayName(ctx, item, true));
    RunEndOfTurn(ctx);
}

void DoUse(EngineContext& ctx, ItemRef item) {
    // The empty TargNum restricts the match to this item's one-item Use row. A two-item row or a
    // row of its class does not match.
    const int procedure = ctx.Data.tblVerb
                              .LocateLookup("INum;IType;VerbNum;TargNum",
                                            {item.number, item.kind, VerbUse, Value()}, "ProgNum")
                              .value()
                              .asInt();
    if (procedure > 0) {
        runAndEndTurn(ctx, procedure, ItemContext(ctx.State, item, 0));
        return;
    }
    GameWindows& windows = ctx.Windows;
    // Nothing ran, so no turn passes; the status panel asks for the item to use it with.
    windows.SetStatusText(MessagePanel, "Use " + windows.ItemListHint(ItemListBox::Environment) +
                                            windows.ItemListHint(ItemListBox::Inventory) +
                                            " with...");
}

void DoHandlerOnlyVerb(EngineContext& ctx, ItemRef item) {
    // Without TargNum in the key, the first verb-6 row of the item matches, whatever its target.
    const int procedure = ctx.Data.tblVerb
                              .LocateLookup("INum;IType;VerbNum",
                                            {item.number, item.kind, VerbHandlerOnly}, "ProgNum")
                              .value()
                              .asInt();
    if (procedure > 0)
        runAndEndTurn(ctx, procedure, ItemOrRoomContext(ctx.State, item, 0));
    else
        RestoreDefaultCursor(ctx);
}

void RestoreDefaultCursor(EngineContext& ctx) {
    ctx.Windows.SetScreenCursor(ScreenCursor::Default);
}

} // namespace vesk
