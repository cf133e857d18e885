#pragma once

#include "StateTypes.h"

namespace vesk {

struct EngineContext;

// The checks about an item and where it is. P0 to P5 are the step's parameters; an item (Pa,
// Pb) is resolved through the context as an item, a room pair as a room. A context reference
// that names no slot makes each of them False.

// Check 1, item is in room: item (P0, P1) with a number other than 0 and a kind from 1 to 4;
// P2 1 "is in", otherwise "isn't in"; the room by form P3 with operand P4: 1 room P4; 2 the
// room of object P4 and 4 of person P4 (0 without a row); 3 every room holding a copy of
// scenery P4; 5 by P4: the room of the context subject (1) or object (2) found by its kind (a
// room: the room itself; kind 0: False), ActionRoom (3) or PersonRoom (4) (below 1: False); 6
// the room whose number GV P4 holds. Any other form is False. The item counts as in the room
// inside containers too, and carried when the room is the current room.
bool CheckItemIsInRoom(EngineContext& ctx, const TEvalObj& step);

// Checks 2 and 3, has Appearance / State: item (P0, P1) numbered 1 or more; the value is P4, or
// the value of GV P4 when P1 names a context item. P2 1: the item's value equals it; otherwise
// it differs.
bool CheckHasAppearance(EngineContext& ctx, const TEvalObj& step);
bool CheckHasState(EngineContext& ctx, const TEvalObj& step);

// Check 4, has Property: as checks 2 and 3, the value being a property bit number; P2 1: the
// item has that bit set, otherwise it has not (an item without a property row has none).
bool CheckHasProperty(EngineContext& ctx, const TEvalObj& step);

// Check 9, context item is of type: SubjectKind when P0 is 1, else ObjectKind; P2 1: it equals
// P4, otherwise it differs.
bool CheckContextKindIs(EngineContext& ctx, const TEvalObj& step);

// Check 10, context slot is / isn't: slot P0 (1 subject, 2 object: the item and kind against
// (P4, P5); 3 action room, 4 person room: the room and kind 4 against (P4, P5), or (GV P4, P5)
// when P3 is not 1; 5 direction: against P4). P2 1 "is": all equal; otherwise "isn't". Another
// slot is False.
bool CheckContextSlotIs(EngineContext& ctx, const TEvalObj& step);

// Check 13, has Active Message: an object or person (P0, P1) with an active-message row, else
// False; its message compared by operator P2 with the value of form P4, operand P5.
bool CheckHasActiveMessage(EngineContext& ctx, const TEvalObj& step);

// Check 23, room has a lightsource: room (P0, P1) numbered 1 or more, else False; P2 1: the
// room has a light source (for the current room the player and what he carries count too),
// otherwise it has none.
bool CheckRoomHasLightSource(EngineContext& ctx, const TEvalObj& step);

// Check 52, item is in Class: item (P0, P1) whose class type (kind + 4) is P4, else False;
// True when the item is a member of class P3, negated when P2 is 2.
bool CheckItemIsInClass(EngineContext& ctx, const TEvalObj& step);

// Check 61, item's container is: the room holding the contents of the object, scenery item or
// person (P0, P1) equals P2 (0 for no container). False for an item that does not exist and
// for other kinds.
bool CheckItemContainerIs(EngineContext& ctx, const TEvalObj& step);

} // namespace vesk
