#pragma once

#include "StateTypes.h"
#include "gamedb/GameStatements.h"

#include <array>
#include <cstdint>

namespace vesk {

struct SharedState;

// The slots of the procedure context that a parameter names when its kind is ContextRefKind.
// Room parameters number the same slots two lower (1 action room, 2 person room).
enum TContextRef : int {
    ContextSubject = 1,    // Subject with SubjectKind
    ContextObject = 2,     // Object with ObjectKind
    ContextActionRoom = 3, // ActionRoom, kind 4
    ContextPersonRoom = 4, // PersonRoom, kind 4
    ContextDirection = 5,  // Direction, kind 0
};

// The kind in an item parameter pair that makes the number a TContextRef.
inline constexpr int ContextRefKind = 5;

// Where a context reference stands: in an item parameter or in a room parameter.
enum TRefOffset : int {
    ItemParameter = 0,
    RoomParameter = 2,
};

// The direction parameter that means the context's direction.
inline constexpr int ContextDirectionParameter = 11;

// Directions are numbered 1 (north), 2 (north-east) and on round the compass to 8
// (north-west), then 9 (up) and 10 (down).
inline constexpr int FirstDirection = 1;
inline constexpr int LastDirection = 10;
constexpr bool IsDirection(int direction) {
    return direction >= FirstDirection && direction <= LastDirection;
}

// The context of an item's own procedure: the item as subject in this action room, the current
// room as person room.
TProcedureContext ItemContext(const SharedState& state, ItemRef item, int actionRoom);

// The same, but a room stands as the action room instead of the subject.
TProcedureContext ItemOrRoomContext(const SharedState& state, ItemRef item, int actionRoom);

// Copies the seven slots into ProcContext. The engine calls it before every procedure it
// starts by itself.
void SetContext(SharedState& state, const TProcedureContext& context);

// The item that a step's parameter pair names: params[index] holds the kind and
// params[index - 1] the number. A kind other than ContextRefKind gives the pair unchanged; with
// ContextRefKind the number plus the offset selects a context slot (1 subject, 2 object, 3
// action room, 4 person room, 5 direction with kind 0), and any other number gives (-1, -1), as
// does an index outside 1..5.
ItemRef ResolveItemRef(const SharedState& state, const std::array<std::int32_t, 6>& params,
                       int index, TRefOffset offset);

// A direction parameter: 11 gives the context's Direction, any other number itself.
int ResolveDirection(const SharedState& state, int direction);

} // namespace vesk
