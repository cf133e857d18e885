/*
 * Prints the hall clock's chimes. sound_chimes compares the clock's minute with the quarter the
 * Game has due. When that quarter comes, it prints an opening that depends on the player's room,
 * followed by the time, and moves the counter on; a quarter passed by too far is skipped in
 * silence.
 */
#include "characters/Character_Manager.h"
#include "game/Game.h"
#include "game/Game_Clock.h"
#include "screen/Colours.h"
#include "screen/Console.h"
#include "screen/Wrapped_Output.h"
#include "text/Text.h"
#include "world/Room_Ids.h"

#include <string>

namespace glent {

namespace {

// How the clock in the hall sounds from the player's room.
std::string chime_opening(int room) {
    const std::string striking = " sound of a clock striking ";
    if (room == rooms::entrance_hall || room == rooms::back_of_hallway)
        return "The old grandfather clock patiently strikes ";
    if (room == rooms::drive || room == rooms::grounds)
        return "From a distance, you hear the" + striking;
    if (room >= rooms::first_cellar && room <= rooms::crypt)
        return "From somewhere vaguely above comes the muffled" + striking;
    if (room == rooms::vast_cavern || room == rooms::narthex)
        return "From far away, as though from another place, you hear the faint" + striking;
    return "From somewhere nearby you hear the" + striking;
}

std::string chime_time(int quarter, int hour) {
    switch (quarter) {
    case 0:
        // Hour 0 is midnight; other hours are taken modulo 12, so 19 is spoken as 7.
        return "the hour. It is " +
               (hour == 0 ? std::string("midnight.") : int_to_string(hour % 12) + " o'clock.");
    case 1:
        return "a quarter past the hour.";
    case 2:
        return "half past the hour.";
    default:
        return "a quarter to the hour.";
    }
}

} // namespace

void sound_chimes(Game& game) {
    const Game_Clock& clock = Game_Clock::instance();
    const int quarter = game.quarter;
    const int minute = clock.minute;
    // Quarter q is due from minute 15*q: for quarter 2, minutes 0 to 29 still wait.
    if (minute < 15 * quarter)
        return;
    if (quarter == 0) {
        if (minute > 44)
            return; // the hour has not come yet
        if (minute >= 6 && minute <= 15) {
            game.quarter = 1; // the hour was missed
            return;
        }
    } else if (minute > 15 * quarter + 5) {
        game.quarter = (quarter + 1) % 4; // the quarter was missed
        return;
    }
    const int room = Character_Manager::instance().player().location;
    out() << "\n" << fg_magenta;
    print_wrapped(chime_opening(room) + chime_time(quarter, clock.hour));
    game.quarter = (quarter + 1) % 4;
}

} // namespace glent
