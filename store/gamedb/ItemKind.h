#pragma once

namespace vesk {

// The kinds of item used in every table, link and procedure parameter. A handler or data row
// that applies to a class uses the kind plus ClassKindOffset, with the class number in place
// of the item number.
enum TItemKind : int {
    KindNone = -1,   // an item slot that holds no item
    KindObject = 1,  // table o
    KindScenery = 2, // table s
    KindPerson = 3,  // table pp
    KindRoom = 4,    // table r
};

constexpr int ClassKindOffset = 4;

// One item: its number and kind. The kind may also be a class kind, or 0 for an empty slot of a
// procedure context; a kind read as a number (a parameter, a column, a context slot) is kept as
// it is.
struct ItemRef {
    int number = 0;
    TItemKind kind{};

    constexpr ItemRef() = default;
    constexpr ItemRef(int itemNumber, int itemKind)
        : number(itemNumber), kind(static_cast<TItemKind>(itemKind)) {}
    bool operator==(const ItemRef&) const = default;
};

// An item slot that holds no item.
inline constexpr ItemRef NoItemRef{-1, KindNone};

// The fixed rooms and the player.
inline constexpr int CarriedRoom = 1;  // what the player carries
inline constexpr int LimboRoom = 2;    // where removed items go
inline constexpr int PlayerNumber = 1; // person 1 is the player
inline constexpr ItemRef PlayerItem{PlayerNumber, KindPerson};

} // namespace vesk
