/*
 * Draws the status bar on row 0, and only when output goes to a screen. The cursor and attribute
 * are saved before the bar is drawn and put back afterwards. The room name starts at column 2 and
 * is cut to width minus 3. time_of_day builds the time from Game_Clock's hour, minute and day, and
 * it is written only if it fits.
 */
#include "game/Status_Line.h"

#include "characters/Character_Manager.h"
#include "game/Game_Clock.h"
#include "screen/Colours.h"
#include "screen/Console.h"
#include "screen/Screen.h"
#include "text/Text.h"
#include "world/World.h"

#include <algorithm>

namespace glent {

namespace {

// The foreground sits in the low four bits and the background is shifted into the next four.
constexpr Attribute white_on_blue = palette::white | (palette::blue << 4);

std::string hour_text(const Game_Clock& clock) {
    // Example: hour 19 gives "7" and hour 0 gives "12".
    return clock.hour == 0 ? "12" : int_to_string(clock.hour % 12);
}

std::string time_of_day(const Game_Clock& clock) {
    // Minutes 0 to 9 get a leading zero, so 5 becomes "05".
    const std::string minute =
        (clock.minute >= 0 && clock.minute < 10 ? "0" : "") + int_to_string(clock.minute);
    return hour_text(clock) + "." + minute + " " + (clock.day == 0 ? "pm" : "am");
}

} // namespace

void draw_status_line() {
    Console& screen = console();
    if (!screen.device().is_screen())
        return;
    const Cell_Position cursor = screen.cursor();
    const Attribute attribute = screen.attribute();

    screen.set_cursor({0, 0});
    screen.set_attribute(white_on_blue);
    clear_to_end_of_line();

    const int width = screen.size().columns;
    if (const Room* room =
            World::instance().room(Character_Manager::instance().player().location)) {
        // Kept to row 0 even on a narrow screen.
        const std::string name = room->get_name();
        if (screen.set_cursor({2, 0}))
            screen.write(name.substr(0, static_cast<std::size_t>(std::max(width - 3, 0))));
    }
    const Game_Clock& clock = Game_Clock::instance();
    const std::string time = time_of_day(clock);
    // A one-digit hour starts a column later, so that the time always ends at column 77.
    const int start = hour_text(clock).size() == 1 ? 71 : 70;
    // On a screen narrower than the time's end column the time is left out altogether.
    if (start + static_cast<int>(time.size()) <= width && screen.set_cursor({start, 0}))
        screen.write(time);

    screen.set_attribute(attribute);
    screen.set_cursor(cursor);
}

} // namespace glent
