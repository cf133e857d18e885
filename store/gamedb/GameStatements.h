#pragma once

#include "gamedb/Data.h"
#include "gamedb/ItemKind.h"

#include <optional>
#include <vector>

namespace vesk {

// The set questions and updates that the engine asks of the game database during play. Each
// runs one statement through the data module's work query qryTemp, reads its whole result and
// closes it again, so that callers may recurse or run procedures while they use the result.
// Numbers go in as parameters; a missing row or an empty value reads as 0.

// An item standing in a room, with the room that holds its contents (0 or less: none).
struct StandingItem {
    ItemRef item;
    int container = 0;
    bool operator==(const StandingItem&) const = default;
};

// The kinds of item that a room's weight or count takes in.
struct CountedKinds {
    bool objects = false;
    bool scenery = false;
    bool people = false;
};
inline constexpr CountedKinds AllKinds{.objects = true, .scenery = true, .people = true};
inline constexpr CountedKinds ObjectsOnly{.objects = true};
inline constexpr CountedKinds SceneryOnly{.scenery = true};
inline constexpr CountedKinds PeopleOnly{.people = true};

// The summed weight of the chosen kinds of item standing in a room (contents of containers not
// included). Every item counts, also two of equal weight; 0 for an empty room.
int SumRoomWeights(TSKELDM& dm, int room, CountedKinds kinds);

// The number of items of the chosen kinds standing in a room (contents of containers not
// included). Every item counts, also an object and a person of the same number.
int CountRoomItems(TSKELDM& dm, int room, CountedKinds kinds);

// The objects, scenery items and people standing in a room, by kind and number; identical
// rows once.
std::vector<StandingItem> ItemsStandingInRoom(TSKELDM& dm, int room);

// The container rooms (0 for none) of everything standing in a room, each value once, in
// ascending order.
std::vector<int> ContainerRoomsInRoom(TSKELDM& dm, int room);

// The room that holds the contents of an object, scenery item (its first row) or person; 0
// when it is no container, when there is no such item, and for other kinds.
int ItemContainerRoom(TSKELDM& dm, ItemRef item);

// Every room in which a scenery item stands, in ascending order.
std::vector<int> SceneryRooms(TSKELDM& dm, int scenery);

// The rooms (RNum above 0) placed in one cell of a map level, in ascending order.
std::vector<int> RoomsAtMapCell(TSKELDM& dm, int level, int column, int row);

// The items whose name in kw is built from a message: those whose base message is it, or whose
// base message leads to it through one of its switch columns; in the order of kw's index.
std::vector<ItemRef> ItemsNamedByMessage(TSKELDM& dm, int message);

// The members of a class (rows of i), of one kind only when a kind is given; ordered by item
// number, kind and the order the rows were stored in, so that a loop over them that asks again
// sees the same order. Read through iClassIndex: the cost follows the class, not the table.
std::vector<ItemRef> ClassMembers(TSKELDM& dm, int classNumber, std::optional<TItemKind> kind = {});

// Every person's room becomes the room before the turn (PPreRm := PRm); rows where the two
// are equal already are left unwritten.
void RecordRoomsBeforeTurn(TSKELDM& dm);

// Sets the weight of an object, scenery item (every row) or person; other kinds nothing.
void SetItemWeight(TSKELDM& dm, ItemRef item, int weight);

// Sets the room that holds the contents of an object, scenery item (every row) or person
// (0: no container); other kinds nothing.
void SetItemContainer(TSKELDM& dm, ItemRef item, int room);

// Gives the verbs 42, 63, 64, 65, 66 and 67 the conjunction "With".
void SetWithConjunctions(TSKELDM& dm);

} // namespace vesk
