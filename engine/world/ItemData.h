#pragma once

#include <optional>

namespace vesk {

class TSKELDM;

// The VerbNum values of table v whose row (INum = item, IType = kind) holds a value or a
// per-item procedure in ProgNum instead of a verb handler.
enum TPseudoVerb : int {
    VerbActiveTask = 11,     // a procedure run at every end of turn; 0 none
    VerbAppearance = 12,     // -32767..32767; also the switch of the item's messages
    VerbState = 13,          // -32767..32767
    VerbProperties = 14,     // property bits
    VerbKnowledge = 15,      // knowledge bits (people)
    VerbAttitude = 16,       // -1 hostile, 0 neutral, 1 friendly (people)
    VerbActiveMessage = 17,  // a message shown after the room description; 0 none
    VerbEnterProcedure = 40, // a room's enter procedure; 0 none
    VerbLeaveProcedure = 41, // a room's leave procedure; 0 none
};

// The ProgNum of the item's row for a pseudo-verb (an empty value reads 0); empty when the
// item has no such row. Leaves tblVerb on the row found, so that a caller can edit it at once.
std::optional<int> ReadItemData(TSKELDM& dm, int item, int kind, TPseudoVerb verb);

// The item's appearance (row 12): 0 when it has no row or the value lies outside
// -32767..32767.
int GetAppearance(TSKELDM& dm, int item, int kind);

// The item's state (row 13), read as the appearance is.
int GetState(TSKELDM& dm, int item, int kind);

} // namespace vesk
