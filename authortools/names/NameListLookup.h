#pragma once

#include "StateTypes.h"

namespace vesk {

struct SharedState;

// The kinds that name-list entries (and the item list's nodes) carry beside the item kinds
// 1 to 4; a class entry carries its class's ClType instead.
enum TNameEntryKind : int {
    LevelEntryKind = 5,
    ConversationEntryKind = 10,
    LayerEntryKind = 12,
    ChoiceEntryKind = 13,
};

// The shared name list with this number (1 to 10 and 15); nullptr for any other number. (The
// lower-case initial keeps it apart from the list type of the same name.)
NameList* nameList(SharedState& state, int list);
const NameList* nameList(const SharedState& state, int list);

// The index of the first entry of name list `list` whose Number is `number`; -1 when the list
// does not exist, is empty, or has no such entry.
int FindInNameList(const SharedState& state, int list, int number);

// The index of the first entry of ClassNames with this Number and Kind (the class's ClType);
// -1 when there is none.
int FindClassEntry(const SharedState& state, int number, int classType);

} // namespace vesk
