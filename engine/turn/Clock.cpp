#include "turn/Clock.h"

#include "procedures/SystemValues.h"

#include <array>
#include <cstdint>

namespace vesk {

namespace {

constexpr std::int64_t SecondsPerMinute = 60;
constexpr std::int64_t SecondsPerHour = 60 * SecondsPerMinute;
constexpr std::int64_t SecondsPerDay = 24 * SecondsPerHour;

// The system row of each clock part, indexed by TClockPart.
constexpr std::array<TSystemGV, 5> clockRows{TSystemGV{}, SystemClockHours, SystemClockMinutes,
                                             SystemClockSeconds, SystemClockDays};

// Division rounding down, so that a negative remainder borrows from the next part up.
std::int64_t floorDiv(std::int64_t value, std::int64_t divisor) {
    const std::int64_t quotient = value / divisor;
    return value % divisor < 0 ? quotient - 1 : quotient;
}

} // namespace

int GetClockPart(TSKELDM& dm, int part) {
    if (part < ClockHours || part > ClockDays)
        return 0;
    return ReadSystemValue(dm, clockRows[part]).value_or(0);
}

void AdjustGameClock(TSKELDM& dm, int days, int hours, int minutes, ClockDirection direction,
                     int seconds) {
    // The clock as seconds since day 0, 00:00:00: parts and amounts are 32-bit values, so the
    // sums stay far inside 64 bits.
    const std::int64_t sign = direction == ClockDirection::Forward ? 1 : -1;
    const std::int64_t total =
        GetClockPart(dm, ClockDays) * SecondsPerDay +
        GetClockPart(dm, ClockHours) * SecondsPerHour +
        GetClockPart(dm, ClockMinutes) * SecondsPerMinute + GetClockPart(dm, ClockSeconds) +
        sign * (std::int64_t{days} * SecondsPerDay + std::int64_t{hours} * SecondsPerHour +
                std::int64_t{minutes} * SecondsPerMinute + seconds);

    std::int64_t day = floorDiv(total, SecondsPerDay);
    const std::int64_t timeOfDay = total - day * SecondsPerDay;
    if (day < 0 || day > LastClockDay)
        day = 0;
    WriteSystemValue(dm, SystemClockDays, static_cast<int>(day));
    WriteSystemValue(dm, SystemClockHours, static_cast<int>(timeOfDay / SecondsPerHour));
    WriteSystemValue(dm, SystemClockMinutes,
                     static_cast<int>(timeOfDay % SecondsPerHour / SecondsPerMinute));
    WriteSystemValue(dm, SystemClockSeconds, static_cast<int>(timeOfDay % SecondsPerMinute));
}

} // namespace vesk
