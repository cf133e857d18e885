#pragma once

namespace vesk {

// The kinds of item used in every table, link and procedure parameter. A handler or data row
// that applies to a class uses the kind plus ClassKindOffset, with the class number in place
// of the item number.
enum TItemKind : int {
    KindObject = 1,  // table o
    KindScenery = 2, // table s
    KindPerson = 3,  // table pp
    KindRoom = 4,    // table r
};

constexpr int ClassKindOffset = 4;

// The fixed rooms and the player.
inline constexpr int CarriedRoom = 1;  // what the player carries
inline constexpr int LimboRoom = 2;    // where removed items go
inline constexpr int PlayerNumber = 1; // person 1 is the player

} // namespace vesk
