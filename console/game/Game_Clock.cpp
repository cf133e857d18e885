/*
 * Keeps the one clock in a function-local static pointer, made on first use and reset by
 * destroy_instance; advance and set_units work on the units it holds.
 */
#include "game/Game_Clock.h"

#include <memory>

namespace glent {

namespace {

std::unique_ptr<Game_Clock>& the_clock() {
    static std::unique_ptr<Game_Clock> clock;
    return clock;
}

} // namespace

Game_Clock& Game_Clock::instance() {
    auto& clock = the_clock();
    if (!clock)
        clock = std::make_unique<Game_Clock>();
    return *clock;
}

void Game_Clock::destroy_instance() {
    the_clock().reset();
}

void Game_Clock::advance(std::int32_t minutes) {
    // Whole hours and days are carried at once, so that even a huge jump takes no time.
    std::int64_t total_minutes = std::int64_t{minute} + minutes;
    std::int64_t total_hours = hour;
    // From 18:59, advancing by 2 gives total_minutes 61, so hour 19 minute 1; advancing by 62
    // gives 121, so hour 20 minute 1.
    if (total_minutes >= minutes_per_hour_) {
        total_hours += total_minutes / minutes_per_hour_;
        total_minutes %= minutes_per_hour_;
    }
    std::int64_t total_days = day;
    // At 23:59, advancing by 1 makes hour 24, which carries into day plus one at 0:00.
    if (total_hours >= hours_per_day_) {
        total_days += total_hours / hours_per_day_;
        total_hours %= hours_per_day_;
    }
    minute = static_cast<std::int32_t>(total_minutes);
    hour = static_cast<std::int32_t>(total_hours);
    day = static_cast<std::int32_t>(total_days);
}

bool Game_Clock::set_units(std::int32_t minutes_per_hour, std::int32_t hours_per_day) {
    if (minutes_per_hour < 1 || hours_per_day < 1)
        return false;
    minutes_per_hour_ = minutes_per_hour;
    hours_per_day_ = hours_per_day;
    return true;
}

} // namespace glent
