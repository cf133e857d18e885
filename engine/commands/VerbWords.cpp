/*
 * Looks up a verb's row in the verb words table by its ID and copies the four fields that the
 * parser and the echo read.
 */
#include "commands/VerbWords.h"

#include "gamedb/Data.h"

namespace vesk {

std::optional<VerbWordRow> ReadVerbWord(TSKELDM& dm, int verbID) {
    TABSTable2& verbs = dm.tblVerbWords;
    if (!verbs.findKey({verbID}))
        return std::nullopt;
    return VerbWordRow{verbs.field("Verb").asString(), verbs.field("parentVerb").asInt(),
                       verbs.field("Conjunct").asString(), verbs.field("DefaultVerb").asInt()};
}

} // namespace vesk
