/*
 * Moves a person through an exit of their room. MovePerson finds the room left and the exit row,
 * and when asked to, it lets the exit's move procedure decide through MoveVerdict. An allowed move
 * updates the exit, the person's room and their last direction, then reports and redraws for the
 * player. MovingDirection and MovingPerson are set only while that procedure runs.
 */
#include "commands/Movement.h"

#include "EngineContext.h"
#include "gamedb/ItemKind.h"
#include "narrative/Messages.h"
#include "narrative/Narrative.h"
#include "narrative/StockReplies.h"
#include "procedures/Context.h"
#include "procedures/Runner.h"
#include "view/Refresh.h"
#include "world/Moving.h"

#include <optional>
#include <string>

namespace vesk {

namespace {

// XStatus of an exit that the player has travelled.
constexpr int ExitTravelled = 2;

// The room a person stands in before the move; empty when the person has no row.
std::optional<int> roomLeft(EngineContext& ctx, int person) {
    if (person == PlayerNumber)
        return ctx.State.CurrentRoom;
    const LookupResult room = ctx.Data.tblPeople.LocateLookup("PNum", {person}, "PRm");
    if (room.isNull())
        return std::nullopt;
    return room.value().asInt();
}

// Runs the exit's move procedure and answers the verdict it leaves.
TMoveResult askMoveProcedure(EngineContext& ctx, int procedure, int person, int direction,
                             int destination, int room) {
    SharedState& state = ctx.State;
    // Because of this default, a procedure that sets no verdict blocks the move without a word.
    state.MoveVerdict = MovePreventSilent;
    state.MovingDirection = direction;
    state.MovingPerson = person;
    SetContext(state, {person, KindPerson, 0, 0, destination, room, direction});
    // Depths 0 to 4 mean a procedure is running, so this one runs nested. At -1, the depth of a
    // typed command, it runs top-level.
    const bool insideProcedure = state.ProcDepth >= 0 && state.ProcDepth <= 4;
    RunProcedure(ctx, !insideProcedure, procedure);
    // These are cleared right after the run, so they hold values only while the procedure runs.
    state.MovingDirection = 0;
    state.MovingPerson = 0;
    FlushPendingMessage(state);
    return state.MoveVerdict;
}

void markExitTravelled(TSKELDM& dm, int room, int direction) {
    // The move procedure may have changed the table: the row is found again.
    TABSTable2& exits = dm.tblExits;
    if (!exits.locate("RNum;XNum", {room, direction}))
        return;
    exits.edit();
    exits.setField("XStatus", ExitTravelled);
    exits.post();
}

void recordLastDirection(TSKELDM& dm, int person, int direction) {
    TABSTable2& people = dm.tblPeople;
    if (!people.findKey({person}))
        return;
    people.edit();
    people.setField("PLastDir", direction);
    people.post();
}

void allowMove(EngineContext& ctx, int person, int direction, int destination, int room,
               TMoveResult verdict) {
    const bool player = person == PlayerNumber;
    // Only the player's exits are marked travelled, and this happens before MoveItem, while room
    // still names the room left.
    if (player)
        markExitTravelled(ctx.Data, room, direction);
    MoveItem(ctx, {person, KindPerson}, destination);
    recordLastDirection(ctx.Data, person, direction);
    if (!player)
        return;
    SharedState& state = ctx.State;
    if (verdict == MoveAllowReported)
        AppendNarrative(state,
                        "\r\n\r\n" + GetStockResponse(ctx, ReplyMovementPrefix) + " " +
                            SharedState::DirectionWords[static_cast<std::size_t>(direction)] + ".");
    state.RefreshFlags[RefreshDescription] = true;
    RefreshViews(ctx);
}

} // namespace

void MovePerson(EngineContext& ctx, int person, int direction, bool obeyProcedures) {
    if (!IsDirection(direction))
        return; // no exit leads that way
    const std::optional<int> room = roomLeft(ctx, person);
    if (!room) {
        if (ctx.State.TestingMode)
            ctx.Windows.MessageDlg(MissingPersonWarning + std::to_string(person),
                                   DialogType::Warning, DialogButtons::Ok);
        return;
    }
    const LookupResult exit =
        ctx.Data.tblExits.LocateLookup("RNum;XNum", {*room, direction}, "XDest;XPgmMove");
    if (exit.isNull())
        return;
    const int destination = exit[0].asInt();
    // Without obeyProcedures the exit's procedure is ignored, and the move counts as allowed and
    // reported.
    const int procedure = obeyProcedures ? exit[1].asInt() : 0;

    // An exit leading to room 0 or below blocks the move. Only the player is told, through the
    // pending message rather than the narrative.
    if (destination <= 0) {
        if (person == PlayerNumber)
            AppendMessage(ctx, 0, 0, GetStockResponse(ctx, ReplyNoMove));
        return;
    }
    const TMoveResult verdict =
        procedure > 0 ? askMoveProcedure(ctx, procedure, person, direction, destination, *room)
                      : MoveAllowReported;
    switch (verdict) {
    case MoveAllowReported:
    case MoveAllowSilent:
        allowMove(ctx, person, direction, destination, *room, verdict);
        break;
    case MovePreventReported:
        // Unlike the blocked exit above, this reply is appended for any person, the player or not.
        AppendStockReply(ctx, ReplyNoMove);
        break;
    case MovePreventSilent:
        break;
    }
}

} // namespace vesk
