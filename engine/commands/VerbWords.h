#pragma once

#include <optional>
#include <string>

namespace vesk {

class TSKELDM;

// What the parser and the echo read from a row of the verb words (table ve).
struct VerbWordRow {
    std::string Word;        // Verb: the word as the game spells it
    int ParentVerb = 0;      // above 0: the verb this word is run as
    std::string Conjunction; // Conjunct: the word put before a second item; "Null" for none
    int DefaultVerb = 0;     // the procedure the verb runs without an item; 0 none
};

// The conjunction text that stands for "no conjunction" in table ve.
inline constexpr const char* NoConjunction = "Null";

// The ve row of the verb; empty when the game has no such verb. Empty values read as an empty
// word, parent 0, an empty conjunction and no default procedure. Database errors propagate.
std::optional<VerbWordRow> ReadVerbWord(TSKELDM& dm, int verbID);

} // namespace vesk
