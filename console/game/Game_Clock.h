#pragma once

#include <cstdint>

namespace glent {

// The time of the game: everything the player does costs minutes.
class Game_Clock {
public:
    // The one clock, made on first use: 60 minutes an hour, 24 hours a day, time -1:-1 day -1.
    static Game_Clock& instance();
    static void destroy_instance();

    // Adds minutes, carrying them into hours and hours into days.
    void advance(std::int32_t minutes);

    std::int32_t minutes_per_hour() const { return minutes_per_hour_; }
    std::int32_t hours_per_day() const { return hours_per_day_; }
    // Changes the units; refused (false, nothing changes) unless both are positive, since a
    // clock with such units could never be advanced.
    bool set_units(std::int32_t minutes_per_hour, std::int32_t hours_per_day);

    std::int32_t minute = -1;
    std::int32_t hour = -1;
    // The game starts on day 0; after midnight it is day 1.
    std::int32_t day = -1;

private:
    std::int32_t minutes_per_hour_ = 60;
    std::int32_t hours_per_day_ = 24;
};

} // namespace glent
