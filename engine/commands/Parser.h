#pragma once

#include "gamedb/ItemKind.h"

#include <string>
#include <string_view>
#include <vector>

namespace vesk {

struct EngineContext;

// The value of a verb slot of a command that holds none.
inline constexpr int NoVerb = -1;

// What a single typed command asks for, by the form of its parse.
enum class TParseResult {
    NoWords,     // only blanks: nothing to echo and nothing to run
    UnknownVerb, // the first word completes to no typable verb
    NoObject,    // a known verb without item: every other word went into the prefix
    OnItems,     // a known verb on a first item, and maybe a second
};

// A single typed command, parsed.
struct ParsedCommand {
    TParseResult Result = TParseResult::NoWords;
    int Verb = NoVerb;     // the verb to run: the completed word's parent verb, else its verbID
    int EchoVerb = NoVerb; // the completed word's own verbID, whose word the echo shows
    ItemRef Item1 = NoItemRef;
    ItemRef Item2 = NoItemRef;
    std::string Prefix{};      // words before the first item, joined by single blanks
    std::string Conjunction{}; // words between the first and the second item
    std::string Trailing{};    // words after the second item
    std::string Echo{};        // the command as the narrative echoes it; empty for NoWords
    bool operator==(const ParsedCommand&) const = default;
};

// The parts of the text between occurrences of the separator, in order; empty parts are
// dropped and parts are not trimmed.
std::vector<std::string> SplitText(std::string_view text, char separator);

// Parses one command (a part of a typed line): the first word is completed to a typable verb
// (VerbWord := the typed word, then the verb's full word), then the other words are scanned
// for up to two items by the words of their names (MatchItemWords): words before the first
// item form the prefix, words between the items the conjunction, words after the second item
// the trailing text. Builds the echo into EchoText: the verb word alone for an unknown verb; the
// verb word, a blank and the prefix without item; otherwise the verb and first item
// (EchoVerbAndObject), the conjunction, the second item (EchoSecondObject) and the trailing
// text. Nothing runs and the state is left alone for a command without words. The typed text
// is kept raw: the echo is escaped where it enters the narrative. Database errors propagate.
ParsedCommand ParseCommand(EngineContext& ctx, std::string_view text);

} // namespace vesk
