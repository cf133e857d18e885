/*
 * Repeats the question, redrawing the status line before each read, until read_word gives a word
 * starting with y or n or input ends.
 */
#include "game/Yes_No_Question.h"

#include "game/Status_Line.h"
#include "screen/Colours.h"
#include "screen/Console.h"
#include "screen/Line_Input.h"
#include "text/Text.h"

#include <string>

namespace glent {

std::optional<bool> ask_yes_no(std::string_view question, std::string_view reminder) {
    for (;;) {
        out() << fg_black << question;
        draw_status_line();
        const std::optional<std::string> answer = input().read_word();
        if (!answer)
            return std::nullopt;
        // An empty word gives an empty first letter, which matches neither answer and brings the
        // reminder.
        const std::string first = to_lower(answer->substr(0, 1));
        if (first == "y")
            return true;
        if (first == "n")
            return false;
        out() << reminder;
    }
}

} // namespace glent
