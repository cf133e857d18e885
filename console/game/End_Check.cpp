/*
 * Decides after each command whether the game has ended. It is won when the pierre artefact has a
 * non-zero state and lost when the clock shows an hour from 7 to 18; each ending prints its text
 * and a centred banner, then answers 1.
 */
#include "game/Game.h"
#include "game/Game_Clock.h"
#include "game/Game_Texts.h"
#include "screen/Colours.h"
#include "screen/Console.h"
#include "screen/Screen.h"
#include "screen/Wrapped_Output.h"
#include "world/World.h"

namespace glent {

int check_end() {
    const Artefact* pierre = world_artefacts().find_by_name("pierre");
    const int hour = Game_Clock::instance().hour;
    if (pierre && pierre->state) {
        out() << fg_blue << "\n";
        print_wrapped(winning_text);
        out() << "\n";
        print_wrapped("Congratulations! You have succeeded in your quest!");
    } else if (hour >= 7 && hour <= 18) {
        out() << fg_blue << "\n\n";
        print_wrapped(losing_text);
        out() << "\nYou have failed.";
    } else {
        return 0;
    }
    out() << "\n\n" << fg_red;
    print_centred("*** ADVENTURE OVER ***", cursor_position().row);
    out() << "\n\n";
    return 1;
}

} // namespace glent
