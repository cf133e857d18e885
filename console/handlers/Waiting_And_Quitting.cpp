#include "game/Game_Clock.h"
#include "game/Random.h"
#include "game/Room_Description.h"
#include "game/Yes_No_Question.h"
#include "handlers/Verb_Handlers.h"
#include "screen/Console.h"

namespace glent {

int cmd_wait(Character&, Word_List&) {
    out() << "Time passes.\n";
    Game_Clock::instance().advance(random_below(6) + 1);
    return 0;
}

// Asks until the answer starts with y or n; the rest of the answer's line is the start of the
// next command. The end of input answers yes.
int cmd_quit(Character&, Word_List&) {
    const std::optional<bool> quit =
        ask_yes_no("\n\nAre you sure you want to quit? (Yes/No): ",
                   "\nSorry, you must type at least either 'y' or 'n'.\n");
    if (quit.value_or(true))
        return 1;
    out() << "\n\n";
    describe_room(0);
    return 0;
}

} // namespace glent
