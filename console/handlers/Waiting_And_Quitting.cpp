#include "game/Game_Clock.h"
#include "game/Random.h"
#include "game/Room_Description.h"
#include "game/Status_Line.h"
#include "handlers/Verb_Handlers.h"
#include "screen/Colours.h"
#include "screen/Console.h"
#include "screen/Line_Input.h"
#include "text/Text.h"

namespace glent {

int cmd_wait(Character&, Word_List&) {
    out() << "Time passes.\n";
    Game_Clock::instance().advance(random_below(6) + 1);
    return 0;
}

// Asks until the answer starts with y or n; the rest of the answer's line is the start of the
// next command. The end of input answers yes.
int cmd_quit(Character&, Word_List&) {
    for (;;) {
        out() << fg_black << "\n\nAre you sure you want to quit? (Yes/No): ";
        draw_status_line();
        const std::optional<std::string> answer = input().read_word();
        if (!answer)
            return 1;
        const std::string first = to_lower(answer->substr(0, 1));
        if (first == "y")
            return 1;
        if (first == "n") {
            out() << "\n\n";
            describe_room(0);
            return 0;
        }
        out() << "\nSorry, you must type at least either 'y' or 'n'.\n";
    }
}

} // namespace glent
