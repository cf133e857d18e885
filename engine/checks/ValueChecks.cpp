#include "checks/ValueChecks.h"

#include "EngineContext.h"
#include "checks/CheckCodes.h"
#include "checks/CheckOperands.h"
#include "game/GameModes.h"
#include "procedures/Context.h"
#include "procedures/GlobalValues.h"
#include "procedures/SystemValues.h"
#include "procedures/ValueForms.h"
#include "turn/Clock.h"
#include "world/ItemData.h"
#include "world/Location.h"

#include <cstdint>
#include <optional>

namespace vesk {

namespace {

// What check 16 reads (P4); any value but these two reads the days.
enum TGameTimeForm : int {
    GameTimeTurn = 0,
    GameTimeOfDay = 2,
};

// The process procedure of check 24 that P0 1 names; any other P0 names the post-process one.
constexpr int PreProcessProcedure = 1;

constexpr std::int64_t SecondsPerMinute = 60;
constexpr std::int64_t SecondsPerHour = 60 * SecondsPerMinute;

// A time of day of the parameters as seconds since midnight; empty when a part is out of its
// range.
std::optional<std::int64_t> secondsOfDay(std::int64_t hours, std::int64_t minutes,
                                         std::int64_t seconds) {
    if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59 || seconds < 0 || seconds > 59)
        return std::nullopt;
    return hours * SecondsPerHour + minutes * SecondsPerMinute + seconds;
}

bool compareTimeOfDay(EngineContext& ctx, const TEvalObj& step) {
    const auto& p = step.GParam;
    const std::optional<std::int64_t> wanted = secondsOfDay(p[2], p[3] / 100, p[3] % 100);
    if (!wanted)
        return false;
    // The clock keeps its parts in range itself; a game's own odd values count as they stand.
    const std::int64_t clock = GetClockPart(ctx.Data, ClockHours) * SecondsPerHour +
                               GetClockPart(ctx.Data, ClockMinutes) * SecondsPerMinute +
                               GetClockPart(ctx.Data, ClockSeconds);
    return Compare(clock, p[0], *wanted);
}

// Whether the mode (P0 of check 25) is on; a number that names no mode is off.
bool modeFlag(const SharedState& state, int mode) {
    const std::optional<GameModeSetting> setting = FindGameMode(mode);
    return setting && state.*setting->Flag;
}

} // namespace

bool CheckGlobalValueCompare(EngineContext& ctx, const TEvalObj& step) {
    const auto& p = step.GParam;
    const int selector = p[2];
    const ItemRef item = ResolveItemRef(ctx.State, p, 5, ItemParameter);
    if ((selector == SwitchAppearance || selector == SwitchState) && item.number < 1)
        return false;
    const int left = GetGlobalValue(ctx.Data, p[0]);
    return Compare(left, p[1], ReadSwitchValue(ctx, selector, p[4], item));
}

bool CheckHasActiveTask(EngineContext& ctx, const TEvalObj& step) {
    const auto& p = step.GParam;
    const std::optional<ItemRef> item = ResolveCheckItem(ctx.State, step, 1, ItemParameter);
    if (!item)
        return false;
    const std::optional<int> task = ReadItemData(ctx.Data, *item, VerbActiveTask);
    return task && Compare(*task, p[2], ReadCheckValue(ctx, p[4], p[5]));
}

bool CheckScoreIs(EngineContext& ctx, const TEvalObj& step) {
    const auto& p = step.GParam;
    return Compare(ctx.State.Score, p[0], ReadCheckValue(ctx, p[1], p[2]));
}

bool CheckGameTimeIs(EngineContext& ctx, const TEvalObj& step) {
    const auto& p = step.GParam;
    switch (p[4]) {
    case GameTimeTurn:
        return Compare(ctx.State.GameTurn, p[0], ReadCheckValue(ctx, p[1], p[2]));
    case GameTimeOfDay:
        return compareTimeOfDay(ctx, step);
    default:
        return Compare(GetClockPart(ctx.Data, ClockDays), p[0], ReadCheckValue(ctx, p[1], p[2]));
    }
}

bool CheckProcessProcedureIs(EngineContext& ctx, const TEvalObj& step) {
    const auto& p = step.GParam;
    const std::optional<int> procedure = ReadSystemValue(
        ctx.Data, p[0] == PreProcessProcedure ? SystemPreProcess : SystemPostProcess);
    return procedure && Compare(*procedure, p[2], ReadCheckValue(ctx, p[4], p[5]));
}

bool CheckModeIs(EngineContext& ctx, const TEvalObj& step) {
    const auto& p = step.GParam;
    return modeFlag(ctx.State, p[0]) == (p[1] == p[2]);
}

bool CheckStrengthIs(EngineContext& ctx, const TEvalObj& step) {
    const auto& p = step.GParam;
    const int value =
        p[1] == CheckValueCarriedWeight ? CarriedWeight(ctx.Data) : ReadCheckValue(ctx, p[1], p[2]);
    return Compare(ctx.State.Strength, p[0], value);
}

} // namespace vesk
