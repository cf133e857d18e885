#pragma once

#include <optional>
#include <string_view>

namespace glent {

// Asks the question (in black, with the status line drawn) until the first letter of the
// answer is y or n in either case: true for yes, false for no, none at the end of input. After
// any other answer the reminder is printed and the question asked again. The rest of the
// answer's line is left for the next command.
std::optional<bool> ask_yes_no(std::string_view question, std::string_view reminder);

} // namespace glent
