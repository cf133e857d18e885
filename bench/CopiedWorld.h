#pragma once

#include <string>

namespace vesk {

class Database;

namespace bench {

// How the copies of a world are numbered: copy k (1, 2, ...) of a room, object, scenery item,
// person, message or procedure numbered n is numbered n + k * the stride of its kind, the
// highest number of that kind in the game, so that no copy meets another or the game itself.
struct WorldStrides {
    int Room = 0;
    int Object = 0;
    int Scenery = 0;
    int Person = 0;
    int Message = 0;
    int Procedure = 0;
};

// Makes the game in the database `copies` + 1 times as large, whatever game it is: every room
// above limbo with its exits, every object, scenery item and person but the player, every
// message, every procedure with its steps, the item data, handlers and active tasks of the
// copied items and rooms (table v), their class rows and the names of their states and
// appearances are copied `copies` times, numbered as WorldStrides gives. A copy's rooms lie on
// the game's own map levels, beside the game's rooms (the map grows as wide), and a copy's
// exits, handlers, active tasks and list messages lead to the copy's own rooms, procedures and
// messages. The steps of a copied procedure are the game's own: they name the game's items.
// An item the player carries at the start is copied into limbo. Every word of a copied item's
// name gets the copy's number after its first letter (CopyItemWords), so that typed words name
// the items of one copy only. Throws DatabaseError.
WorldStrides CopyWorld(Database& db, int copies);

// The typed line that does in copy k what the line does in the game: every word after the verb
// that is no noise word gets the copy's number after its first letter, as the copied names do.
std::string CopyItemWords(const std::string& line, int copy);

} // namespace bench
} // namespace vesk
