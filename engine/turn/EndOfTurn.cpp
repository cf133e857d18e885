#include "turn/EndOfTurn.h"

#include "CommandWork.h"
#include "EngineContext.h"
#include "gamedb/GameStatements.h"
#include "gamedb/ItemKind.h"
#include "narrative/Messages.h"
#include "narrative/StockReplies.h"
#include "procedures/Context.h"
#include "procedures/Runner.h"
#include "procedures/SystemValues.h"
#include "turn/Clock.h"
#include "view/Refresh.h"
#include "world/ItemData.h"
#include "world/Location.h"

#include <cstdio>
#include <string>
#include <vector>

namespace vesk {

namespace {

// One active-task row of table v.
struct Task {
    ItemRef item;
    int procedure = 0;
};

// The active-task rows, read once: a task that another task adds or removes counts from the
// next turn.
std::vector<Task> readTasks(TSKELDM& dm) {
    Query& tasks = dm.qryTasks;
    tasks.close();
    tasks.open();
    std::vector<Task> rows;
    for (tasks.first(); !tasks.eof(); tasks.next())
        rows.push_back({ItemRef(tasks.field("INum").asInt(), tasks.field("IType").asInt()),
                        tasks.field("ProgNum").asInt()});
    tasks.close();
    return rows;
}

void runTasks(EngineContext& ctx) {
    SharedState& state = ctx.State;
    const int playerTask = ReadItemData(ctx.Data, PlayerItem, VerbActiveTask).value_or(0);
    if (playerTask > 0)
        RunProcedureInContext(ctx, playerTask, ItemContext(state, PlayerItem, state.CurrentRoom));

    const std::vector<Task> tasks = readTasks(ctx.Data);
    for (const Task& task : tasks)
        if (task.item.kind == KindPerson && task.item != PlayerItem && task.procedure > 0)
            RunProcedureInContext(ctx, task.procedure,
                                  ItemContext(state, task.item, ItemRoom(ctx.Data, task.item)));
    // ItemRoom reads nothing for a room, which stands as the action room.
    for (const Task& task : tasks)
        if (task.item.kind != KindPerson && task.procedure > 0)
            RunProcedureInContext(
                ctx, task.procedure,
                ItemOrRoomContext(state, task.item, ItemRoom(ctx.Data, task.item)));
}

// Runs the pre- or post-process procedure, when the game has one.
void runProcessProcedure(EngineContext& ctx, TSystemGV row) {
    const int procedure = ReadSystemValue(ctx.Data, row).value_or(0);
    if (procedure > 0)
        RunProcedureInContext(ctx, procedure, {0, 0, 0, 0, 0, ctx.State.CurrentRoom, 0});
}

std::string twoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

// Whether the game shows its clock on the turn panel rather than the turn.
bool showsClock(TSKELDM& dm) {
    return ReadSystemValue(dm, SystemTurnDisplay).value_or(0) == 1;
}

// Shows "Turn " + the turn, or the game's clock when the game shows it.
void showTurnOrClock(EngineContext& ctx, bool clock) {
    TSKELDM& dm = ctx.Data;
    if (!clock) {
        ctx.Windows.SetStatusText(TurnPanel, "Turn " + std::to_string(ctx.State.GameTurn));
        return;
    }
    ctx.Windows.SetStatusText(TurnPanel, "Day " + std::to_string(GetClockPart(dm, ClockDays) + 1) +
                                             "   " + twoDigits(GetClockPart(dm, ClockHours)) + ":" +
                                             twoDigits(GetClockPart(dm, ClockMinutes)) + ":" +
                                             twoDigits(GetClockPart(dm, ClockSeconds)));
}

// Moves the clock on by a turn, when the game shows its clock, and shows the turn.
void advanceClockAndShowTurn(EngineContext& ctx) {
    TSKELDM& dm = ctx.Data;
    const bool clock = showsClock(dm);
    if (clock)
        AdjustGameClock(dm, 0, 0, 0, ClockDirection::Forward,
                        ReadSystemValue(dm, SystemSecondsPerTurn).value_or(1));
    showTurnOrClock(ctx, clock);
}

// Leaves the game when its end was asked for: a restart starts a new game, anything beyond
// goes back to the start screen with the data folder emptied. Answers whether it left.
bool leaveEndedGame(EngineContext& ctx) {
    SharedState& state = ctx.State;
    if (state.GameState <= GameRunning)
        return false;
    ++state.GameSerial;
    if (state.GameState == GameRestartAsked) {
        ctx.Windows.StartNewGame();
    } else {
        ctx.Database.EmptyDataFolder();
        ctx.Windows.ShowStartScreen();
    }
    return true;
}

} // namespace

void ShowTurn(EngineContext& ctx) {
    showTurnOrClock(ctx, showsClock(ctx.Data));
}

void RunEndOfTurn(EngineContext& ctx) {
    SharedState& state = ctx.State;
    // A command stopped in a window it opened (its conversation) does not end its turn.
    RequireCommandGoesOn(state);
    if (leaveEndedGame(ctx))
        return;
    runTasks(ctx);
    runProcessProcedure(ctx, SystemPostProcess);
    state.ProcCallCount = 0;
    state.CurrentInfo.Modified = true;

    const std::uint64_t game = state.GameSerial;
    AdvanceTurn(ctx);
    if (state.GameSerial != game || state.GameState != GameRunning)
        return;
    ctx.Windows.SetPrompt(GetStockResponse(ctx, ReplyNextMove));
    RefreshViews(ctx);
}

void AdvanceTurn(EngineContext& ctx) {
    SharedState& state = ctx.State;
    RecordRoomsBeforeTurn(ctx.Data);
    state.GameTurn = state.GameTurn >= LastGameTurn ? 1 : state.GameTurn + 1;
    WriteSystemValue(ctx.Data, SystemTurn, state.GameTurn);
    advanceClockAndShowTurn(ctx);
    runProcessProcedure(ctx, SystemPreProcess);
    if (leaveEndedGame(ctx))
        return;
    state.MessagePending = false;
    FlushPendingMessage(state);
}

} // namespace vesk
