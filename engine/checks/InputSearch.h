#pragma once

#include "StateTypes.h"

#include <string_view>

namespace vesk {

struct EngineContext;

// How the words of a message must stand in the command (P1 of check 60).
enum class WordMatch {
    Exact,   // a whole word: no letter A-Z just before or after it
    Partial, // anywhere, also inside a longer word
};

// Whether every word of the message text occurs in the command in the message's order. Words
// are runs of the characters 0-9 and A-Z (the texts are upper case); every other character,
// and each line break "<BR>" the message builder wrote, separates them. Each word is looked for
// from just after the start of the previous word's match, and its first occurrence there that
// satisfies the match rule is taken. A text without any word gives false.
bool MessageWordsInCommand(std::string_view message, std::string_view command, WordMatch match);

// Check 60, Search input for message: builds message P0 (switch value 0) into MessageText,
// upper-cases MessageText and CurrentCommand in place, and answers MessageWordsInCommand, an
// exact match when P1 is 1, else a partial one. Database errors propagate.
bool CheckInputHasMessage(EngineContext& ctx, const TEvalObj& step);

} // namespace vesk
