#include "commands/BoundedCommand.h"

#include "CommandWork.h"
#include "EngineContext.h"
#include "commands/CommandTransaction.h"
#include "commands/StateBeforeCommand.h"
#include "dataset/DatabaseError.h"
#include "game/MapSetUp.h"
#include "game/Score.h"
#include "game/SetUp.h"
#include "turn/EndOfTurn.h"
#include "view/Refresh.h"

#include <cstdint>
#include <exception>
#include <new>

namespace vesk {

namespace {

// What the windows showed of the state when the command was stopped, beside what the views
// show of the game database.
struct ShownByStoppedCommand {
    int Style = 0;
    bool TestingMode = false;
};

// The windows show the game as the rolled-back database and the restored state hold it.
void showRestoredGame(EngineContext& ctx, const ShownByStoppedCommand& shown) {
    SharedState& state = ctx.State;
    GameWindows& windows = ctx.Windows;
    if (shown.Style != state.StyleRecord)
        windows.ApplyNarrativeStyle(state.StyleRecord);
    if (shown.TestingMode != state.TestingMode)
        ApplyTestingMode(ctx, state.TestingMode);
    for (int level = 1; level <= MapLevelCount; ++level) {
        const bool discovered = IsMapLevelDiscovered(ReadMapLevelHeader(ctx.Data, level));
        if (windows.IsMapLevelTabVisible(level) != discovered)
            windows.SetMapLevelTabVisible(level, discovered);
    }
    RedrawVisibleLevels(ctx);
    ShowTurn(ctx);
    ShowScore(ctx);
    state.RoomLit = RoomLightUnknown;
    state.RefreshFlags.fill(true);
    RefreshViews(ctx);
}

} // namespace

bool RunBoundedCommand(EngineContext& ctx, const std::function<void()>& command) {
    SharedState& state = ctx.State;
    if (state.CommandWork.Running) {
        command();
        return true;
    }
    CommandTransaction transaction(ctx.Data.SkeletonDB);
    const StateBeforeCommand before(state);
    const std::uint64_t game = state.GameSerial;
    bool stopped = false;
    std::exception_ptr rolledBack;
    try {
        const CommandWorkScope work(state, &ctx.Data.SkeletonDB);
        command();
    } catch (const CommandStopped&) {
        if (state.GameSerial != game || !transaction.rollback())
            throw;
        stopped = true;
    } catch (const std::bad_alloc&) {
        // A command that ran out of memory is undone as one stopped at its bound: what it did
        // before is not to be kept half done.
        if (state.GameSerial != game || !transaction.rollback())
            throw;
        stopped = true;
    } catch (const DatabaseError&) {
        // An edit or a row that a table holds unposted belongs to the write that failed: the
        // next search of that table would post it, long after the command.
        ctx.Data.CancelEdits();
        // A database that rolled the command's writes back with the failed statement takes the
        // state back with them, so that the two agree; the error goes on to its handler.
        if (state.GameSerial != game || !transaction.rolledBackByDatabase())
            throw;
        rolledBack = std::current_exception();
    }
    if (!stopped && !rolledBack) {
        transaction.commit();
        return true;
    }
    // Shown outside the handler: the dialog runs the event loop, which may start other commands.
    const ShownByStoppedCommand shown{state.StyleRecord, state.TestingMode};
    ctx.Data.CancelEdits();
    before.restore(state);
    showRestoredGame(ctx, shown);
    if (rolledBack)
        std::rethrow_exception(rolledBack);
    ctx.Windows.MessageDlg(CommandUndoneText, DialogType::Error, DialogButtons::Ok);
    return false;
}

} // namespace vesk
