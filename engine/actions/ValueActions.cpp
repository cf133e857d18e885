/*
 * Carries out the value actions declared in the matching header. Each public function reads its
 * parameters from step.GParam and works out a new value. Where the shared state keeps a copy of
 * that value (score, strength, turn, context, mode flags), it writes both the state and the
 * value's row of gv. Results are worked out in 64 bits through ApplyArithmetic, and the score,
 * strength, turn and days results are range-checked before they are narrowed to int. The helpers
 * in the anonymous namespace share the counter, clock and value-form logic between actions.
 */
#include "actions/ValueActions.h"

#include "EngineContext.h"
#include "game/GameModes.h"
#include "game/Score.h"
#include "game/SetUp.h"
#include "gamedb/ItemKind.h"
#include "procedures/Context.h"
#include "procedures/GlobalValues.h"
#include "procedures/SystemValues.h"
#include "procedures/ValueForms.h"
#include "turn/Clock.h"
#include "world/ItemData.h"
#include "world/Map.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace vesk {

namespace {

// The quantities of action 27 (its P1).
enum TClockQuantity : int {
    QuantityTurn = 0,
    QuantityDays = 1,
    QuantityTime = 2,
};

// The slots of action 42 (its P1).
enum TContextSlot : int {
    SlotSubject = 1,
    SlotObject = 2,
    SlotActionRoom = 3,
    SlotPersonRoom = 4,
    SlotDirection = 5,
};

// Parameters that switch something on (P0 of actions 15) or choose the constant form (P2 of
// actions 35 and 44, P3 of action 42).
constexpr int Enable = 1;
constexpr int ConstantForm = 1;
constexpr int GlobalForm = 2;

// The highest procedure number an active task may name.
constexpr int LastProcedure = 32767;

// The last turn and day the arithmetic of action 27 accepts; the turn starts at 1.
constexpr std::int64_t HighestCount = 32767;
// A turn result of 0 is refused while day 0 is accepted, so the lower bound depends on the
// quantity.
constexpr std::int64_t FirstTurn = 1;
constexpr std::int64_t FirstDay = 0;

constexpr int SecondsInMinute = 60;
constexpr int MinutesInHour = 60;
constexpr int HoursInDay = 24;

// Both bounds are inclusive: inRange(59, 0, 59) is true and inRange(60, 0, 59) is false.
bool inRange(std::int64_t value, std::int64_t lowest, std::int64_t highest) {
    return value >= lowest && value <= highest;
}

// The value V(P2, P4) of the actions that offer only a constant, a random number and a GV.
int plainValue(EngineContext& ctx, const TEvalObj& step) {
    // The empty item and ValueGlobal limit which forms can be read. A form that reads nothing
    // becomes 0, so an unknown selector still does the arithmetic, with 0.
    return ReadValueForm(ctx, step.GParam[2], step.GParam[4], {}, ValueGlobal).value_or(0);
}

// Score or strength arithmetic: the shared counter and its row of gv take a result within
// range; the score panel shows the score again either way.
void counterArithmetic(EngineContext& ctx, const TEvalObj& step, int SharedState::*counter,
                       TSystemGV row) {
    // The pointer to member lets Score and Strength share this code. For example, Score 10 with P0
    // 1 (add) and a value of 5 gives 15, which goes to the state and then to the row.
    const std::optional<std::int64_t> result =
        ApplyArithmetic(ctx.State.*counter, step.GParam[0], plainValue(ctx, step));
    if (result && IsGlobalValueInRange(*result)) {
        ctx.State.*counter = static_cast<int>(*result);
        // The row is written from the state after the cast, so gv and the shared counter hold the
        // same number.
        WriteSystemValue(ctx.Data, row, ctx.State.*counter);
    }
    // Runs even when the result was refused, so the panel is shown again on every call.
    ShowScore(ctx);
}

// Sets the time parts of the clock that lie in their ranges: P4 hours, P5 as minutes * 100 +
// seconds.
void setClockTime(TSKELDM& dm, int hours, int minutesAndSeconds) {
    // P5 1530 splits into 15 minutes and 30 seconds; P5 -130 gives -1 and -30, and both are then
    // refused by their ranges.
    const int minutes = minutesAndSeconds / 100;
    const int seconds = minutesAndSeconds % 100;
    // Each part is checked on its own. Hours 25 with P5 1530 leaves the hours as they are but
    // still sets 15 minutes and 30 seconds.
    if (inRange(hours, 0, HoursInDay - 1))
        WriteSystemValue(dm, SystemClockHours, hours);
    if (inRange(minutes, 0, MinutesInHour - 1))
        WriteSystemValue(dm, SystemClockMinutes, minutes);
    if (inRange(seconds, 0, SecondsInMinute - 1))
        WriteSystemValue(dm, SystemClockSeconds, seconds);
}

void timeArithmetic(EngineContext& ctx, const TEvalObj& step) {
    const auto& p = step.GParam;
    if (p[0] == ArithmeticSet) {
        setClockTime(ctx.Data, p[4], p[5]);
        return;
    }
    // Any P0 other than add moves the clock back, including subtract, multiply and divide.
    const ClockDirection direction =
        p[0] == ArithmeticAdd ? ClockDirection::Forward : ClockDirection::Back;
    // With a GV, the whole move is given in seconds. Otherwise P4 2 and P5 105 move the clock by 2
    // hours, 1 minute and 5 seconds.
    if (p[2] == GlobalForm)
        AdjustGameClock(ctx.Data, 0, 0, 0, direction, GetGlobalValue(ctx.Data, p[4]));
    else
        AdjustGameClock(ctx.Data, 0, p[4], p[5] / 100, direction, p[5] % 100);
}

void turnOrDaysArithmetic(EngineContext& ctx, const TEvalObj& step, bool turn) {
    // The turn is read from the state, while the days are read back from the clock rows.
    const int current = turn ? ctx.State.GameTurn : GetClockPart(ctx.Data, ClockDays);
    const std::optional<std::int64_t> result =
        ApplyArithmetic(current, step.GParam[0], plainValue(ctx, step));
    // A turn of 1 minus 1 gives 0, which is refused; days 0 minus 1 gives -1, which is also
    // refused. An empty result (divide by 0, unknown operation) changes nothing.
    if (!result || !inRange(*result, turn ? FirstTurn : FirstDay, HighestCount))
        return;
    const int value = static_cast<int>(*result);
    // The turn lives in both the state and gv, whereas the days live only in their gv row.
    if (turn) {
        ctx.State.GameTurn = value;
        WriteSystemValue(ctx.Data, SystemTurn, value);
    } else {
        WriteSystemValue(ctx.Data, SystemClockDays, value);
    }
}

// The value action 38 stores; empty for a P1 that names nothing.
std::optional<int> storedValue(EngineContext& ctx, int what, int part) {
    constexpr int StoreScore = 2;
    constexpr int StoreStrength = 3;
    // P0 3 and 2 take precedence over P1; any other P0 falls through to the clock part that P1
    // chooses.
    if (what == StoreStrength)
        return ctx.State.Strength;
    if (what == StoreScore)
        return ctx.State.Score;
    switch (part) {
    case 0:
        return ctx.State.GameTurn;
    case 1:
        return GetClockPart(ctx.Data, ClockDays);
    case 2:
        return GetClockPart(ctx.Data, ClockHours);
    case 3:
        return GetClockPart(ctx.Data, ClockMinutes);
    case 4:
        return GetClockPart(ctx.Data, ClockSeconds);
    default:
        return std::nullopt;
    }
}

// MapViews is indexed by level number, and only levels marked dirty are redrawn.
void redrawDirtyLevels(EngineContext& ctx) {
    for (int level = FirstMapLevel; level <= LastMapLevel; ++level)
        if (ctx.State.MapViews[static_cast<std::size_t>(level)].Dirty)
            ctx.Windows.RedrawMapLevel(level);
}

} // namespace

TActionResult GlobalArithmetic(EngineContext& ctx, const TEvalObj& step) {
    const auto& p = step.GParam;
    // Index 5 takes the item from (P4, P5), so a value form that names an item's appearance or
    // state can read it.
    const ItemRef item = ResolveItemRef(ctx.State, p, 5, ItemParameter);
    const std::optional<int> value = ReadValueForm(ctx, p[2], p[4], item);
    // A value form that reads nothing leaves the GV untouched rather than using 0.
    if (!value)
        return FlowDone;
    const std::optional<std::int64_t> result =
        ApplyArithmetic(GetGlobalValue(ctx.Data, p[0]), p[1], *value);
    // ApplyArithmetic returns nothing for a divisor of 0 or an unknown operation.
    if (result)
        SetGlobalValue(ctx.Data, p[0], *result);
    return FlowDone;
}

TActionResult ChangeScore(EngineContext& ctx, const TEvalObj& step) {
    counterArithmetic(ctx, step, &SharedState::Score, SystemScore);
    return FlowDone;
}

TActionResult ChangeStrength(EngineContext& ctx, const TEvalObj& step) {
    counterArithmetic(ctx, step, &SharedState::Strength, SystemStrength);
    return FlowDone;
}

TActionResult ClockArithmetic(EngineContext& ctx, const TEvalObj& step) {
    switch (step.GParam[1]) {
    case QuantityTime:
        timeArithmetic(ctx, step);
        break;
    case QuantityTurn:
    case QuantityDays:
        turnOrDaysArithmetic(ctx, step, step.GParam[1] == QuantityTurn);
        break;
    default:
        break;
    }
    return FlowDone;
}

TActionResult StoreInGlobal(EngineContext& ctx, const TEvalObj& step) {
    const auto& p = step.GParam;
    if (const std::optional<int> value = storedValue(ctx, p[0], p[1]))
        SetGlobalValue(ctx.Data, p[2], *value);
    return FlowDone;
}

TActionResult SetContextSlot(EngineContext& ctx, const TEvalObj& step) {
    const auto& p = step.GParam;
    TProcedureContext& context = ctx.State.ProcContext;
    switch (p[1]) {
    case SlotSubject:
    case SlotObject: {
        // The number and kind are copied together so that each slot names one consistent item.
        const ItemRef item = ResolveItemRef(ctx.State, p, 5, ItemParameter);
        if (p[1] == SlotSubject) {
            context.Subject = item.number;
            context.SubjectKind = item.kind;
        } else {
            context.Object = item.number;
            context.ObjectKind = item.kind;
        }
        break;
    }
    case SlotActionRoom:
    case SlotPersonRoom: {
        // P3 1 resolves the room reference in (P4, P5); any other P3 reads GV P4.
        const int room = p[3] == ConstantForm
                             ? ResolveItemRef(ctx.State, p, 5, RoomParameter).number
                             : GetGlobalValue(ctx.Data, p[4]);
        (p[1] == SlotActionRoom ? context.ActionRoom : context.PersonRoom) = room;
        break;
    }
    case SlotDirection:
        // P4 is stored as given, with no range check.
        context.Direction = p[4];
        break;
    default:
        break;
    }
    return FlowDone;
}

TActionResult SetTurnProcedure(EngineContext& ctx, const TEvalObj& step) {
    const auto& p = step.GParam;
    // P0 1 selects pre-process; every other P0 selects post-process.
    const TSystemGV row = p[0] == 1 ? SystemPreProcess : SystemPostProcess;
    if (p[2] == ConstantForm)
        WriteSystemValue(ctx.Data, row, p[3]);
    else if (p[2] == GlobalForm)
        WriteSystemValue(ctx.Data, row, GetGlobalValue(ctx.Data, p[3]));
    return FlowDone;
}

TActionResult SetActiveTask(EngineContext& ctx, const TEvalObj& step) {
    const auto& p = step.GParam;
    // Index 1 takes the item from (P0, P1), and a context reference resolves to the context's
    // item.
    const ItemRef item = ResolveItemRef(ctx.State, p, 1, ItemParameter);
    const int procedure = p[2] == GlobalForm ? GetGlobalValue(ctx.Data, p[3]) : p[3];
    // These checks run before the handler table is touched, so a refused call reads and writes no
    // row.
    if (item.number < 1 || item.kind < KindObject || item.kind > KindRoom ||
        !inRange(procedure, 0, LastProcedure))
        return FlowDone;
    TABSTable2& handlers = ctx.Data.tblVerb;
    // ReadItemData leaves the table on the task row it finds.
    const bool hasRow = ReadItemData(ctx.Data, item, VerbActiveTask).has_value();
    // Procedure 0 deletes an existing task row; when there is no row, there is nothing to delete.
    if (procedure == 0) {
        if (hasRow)
            handlers.deleteRow();
    } else if (hasRow) {
        // The edit applies to the row ReadItemData left current, so no other lookup may come
        // between them.
        handlers.edit();
        handlers.setField("ProgNum", procedure);
        handlers.post();
    } else {
        // One-item rows of v leave TargType empty; an active task's TargNum is -1.
        handlers.appendRecord(
            {item.number, item.kind, static_cast<int>(VerbActiveTask), procedure, -1});
    }
    return FlowDone;
}

TActionResult SetMode(EngineContext& ctx, const TEvalObj& step) {
    const auto& p = step.GParam;
    const int mode = p[1];
    // FindGameMode maps P1 to the mode's gv row and its flag member; an unknown mode returns
    // nothing.
    const std::optional<GameModeSetting> setting = FindGameMode(mode);
    if (!setting)
        return FlowDone;
    // Any P0 other than 1 disables the mode.
    const bool on = p[0] == Enable;
    WriteSystemValue(ctx.Data, setting->Row, on ? 1 : 0);
    ctx.State.*setting->Flag = on;
    // Switching map update off redraws nothing; only switching it on catches up on the dirty
    // levels.
    if (mode == ModeTesting)
        ApplyTestingMode(ctx, on);
    else if (mode == ModeMapUpdate && on)
        redrawDirtyLevels(ctx);
    return FlowDone;
}

} // namespace vesk
