/*
 * Carries out a parsed or clicked command. RunVerbWithoutObject handles verbs without items.
 * RunVerbOnItems looks for a handler for the exact items, then one through their classes, then
 * falls back to built-in commands or the first item's own procedure. A procedure found runs
 * top-level with the items in its context and is followed by the end of turn; stock replies answer
 * the other cases without passing a turn.
 */
#include "commands/Execute.h"

#include "CodeTable.h"
#include "EngineContext.h"
#include "commands/Builtins.h"
#include "commands/EchoText.h"
#include "commands/ItemWords.h"
#include "commands/Movement.h"
#include "commands/VerbWords.h"
#include "gamedb/ItemKind.h"
#include "narrative/Html.h"
#include "narrative/Narrative.h"
#include "narrative/StockReplies.h"
#include "procedures/Runner.h"
#include "turn/EndOfTurn.h"
#include "view/Refresh.h"

#include <optional>

namespace vesk {

namespace {

using BuiltinCommand = void (*)(EngineContext&, ItemRef item);

// The built-in command of each verb that has one, by verb; Look is the highest.
constexpr auto builtinCommands = MakeCodeTable<BuiltinCommand, VerbLook + 1>({
    {VerbExamine, &DoExamine},
    {VerbTake, &DoTake},
    {VerbDrop, &DoDrop},
    {VerbTalk, &DoTalk},
    {VerbHandlerOnly, &DoHandlerOnlyVerb},
    {VerbUse, &DoUse},
    {VerbLook, &DoExamine}, // Look at an item is Examine
});

// A verb without a built-in command of its own: its DefaultVerb procedure.
void runDefaultVerb(EngineContext& ctx, int verb) {
    SharedState& state = ctx.State;
    const std::optional<VerbWordRow> row = ReadVerbWord(ctx.Data, verb);
    if (!row) {
        AppendUnknownVerbReply(ctx);
    } else if (row->DefaultVerb == 0) {
        // VerbWord is escaped because it may hold the player's typing; "zap" gives "zap what?".
        AppendNarrative(state, HtmlEscape(state.VerbWord) + " what?");
    } else {
        // The context holds no items, and the current room fills both room slots.
        RunProcedureInContext(ctx, row->DefaultVerb,
                              {0, 0, 0, 0, state.CurrentRoom, state.CurrentRoom, 0});
        RunEndOfTurn(ctx);
    }
}

// The handler of the exact pair of items; 0 without one.
int pairProcedure(TSKELDM& dm, int verb, ItemRef first, ItemRef second) {
    return dm.tblVerb
        .LocateLookup("INum;IType;VerbNum;TargNum;TargType",
                      {first.number, first.kind, verb, second.number, second.kind}, "ProgNum")
        .value()
        .asInt();
}

// The handler of the pair through the items' classes; 0 without one.
int classPairProcedure(TSKELDM& dm, int verb, ItemRef first, ItemRef second) {
    Query& query = dm.qryFindItemClassVerbs;
    // The query is closed before the parameters are set and again after the read, so each call
    // starts from a closed query.
    query.close();
    query.setParam("item1", first.number);
    query.setParam("itype1", first.kind);
    query.setParam("item2", second.number);
    query.setParam("itype2", second.kind);
    query.setParam("verb", verb);
    query.open();
    const int procedure = query.field("prognum").asInt(); // Null, and 0, without a row
    query.close();
    return procedure;
}

} // namespace

void AppendUnknownVerbReply(EngineContext& ctx) {
    AppendStockReply(ctx, ReplyUnknownVerb, HtmlEscape(ctx.State.VerbWord));
}

void RunVerbWithoutObject(EngineContext& ctx, int verb) {
    SharedState& state = ctx.State;
    // ProcDepth -1 marks the top level; askMoveProcedure reads it to run an exit procedure
    // top-level rather than nested.
    state.ProcDepth = -1;
    if (verb == VerbLook) {
        // Look redraws the picture and the description through the refresh flags instead of
        // appending text, and no turn passes.
        state.RefreshFlags[RefreshPicture] = true;
        state.RefreshFlags[RefreshDescription] = true;
        RefreshViews(ctx);
    } else if (verb == VerbInventory) {
        AppendNarrative(state, state.InventoryText);
    } else if (IsDirectionVerb(verb)) {
        // Verb 24, for example, gives direction (24-18)/2 = 3. Exit procedures are obeyed because
        // the player typed the move.
        MovePerson(ctx, PlayerNumber, DirectionOfVerb(verb), true);
        RunEndOfTurn(ctx);
    } else if (verb == VerbWait) {
        AppendStockReply(ctx, ReplyWait);
        RunEndOfTurn(ctx);
    } else {
        runDefaultVerb(ctx, verb);
    }
}

void RunVerbOnItems(EngineContext& ctx, int verb, ItemRef first, ItemRef second) {
    if (!IsItemReachable(ctx, first)) {
        AppendStockReply(ctx, ReplyNotAvailable, ItemDisplayName(ctx, first, true));
        return;
    }
    TSKELDM& dm = ctx.Data;
    int procedure = 0; // below 0: the command is answered
    if (second.kind >= 0) {
        if (!IsItemReachable(ctx, second)) {
            AppendStockReply(ctx, ReplyNotAvailable, ItemDisplayName(ctx, second, true));
            // Setting -1 keeps both the built-ins and the procedures from running after this
            // reply.
            procedure = -1;
        } else {
            procedure = pairProcedure(dm, verb, first, second);
            // Class handlers are tried only without an exact pair row, so an exact handler
            // overrides a class one.
            if (procedure == 0)
                procedure = classPairProcedure(dm, verb, first, second);
        }
    }
    if (procedure == 0) {
        // Verbs below FirstGameVerb fall back to the built-ins, which act on the first item only.
        // Game verbs look for the first item's own procedure instead.
        if (verb < FirstGameVerb) {
            RunBuiltinVerb(ctx, verb, first);
            return;
        }
        procedure = dm.FindVerbProgram(verb, first);
    }
    if (procedure > 0) {
        SharedState& state = ctx.State;
        RunProcedureInContext(ctx, procedure,
                              {first.number, first.kind, second.number, second.kind,
                               state.CurrentRoom, state.CurrentRoom, 0});
        // Here the end of turn follows only a procedure run.
        RunEndOfTurn(ctx);
    } else if (procedure == 0) {
        AppendStockReply(ctx, ReplyNoSpecialResponse);
    }
}

void RunBuiltinVerb(EngineContext& ctx, int verb, ItemRef item) {
    // A verb without an entry, such as 5, gives a null pointer and nothing runs.
    if (const BuiltinCommand command = CodeTableEntry(builtinCommands, verb))
        command(ctx, item);
}

} // namespace vesk
