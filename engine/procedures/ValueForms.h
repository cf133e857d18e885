#pragma once

#include "gamedb/GameStatements.h"

#include <cstdint>
#include <optional>

namespace vesk {

struct EngineContext;

// The operations of the arithmetic actions (GV, score, strength, turn and days).
enum TArithmeticOp : int {
    ArithmeticSet = 0,      // set equal to
    ArithmeticAdd = 1,      // add
    ArithmeticSubtract = 2, // subtract
    ArithmeticMultiply = 3, // multiply
    ArithmeticDivide = 4,   // exact division truncated toward zero
};

// current op operand, worked out in 64 bits so that no 32-bit result wraps; the caller checks
// the range of what it stores. Empty for an unknown operation and for a division by 0 (the
// value then stays as it is).
std::optional<std::int64_t> ApplyArithmetic(std::int64_t current, int op, std::int64_t operand);

// The selectors of the value form V(sel, n, item) of the arithmetic actions.
enum TValueSelector : int {
    ValueConstant = 1,   // n itself
    ValueRandom = 2,     // a random number from 1 to n (0 when n is below 1)
    ValueGlobal = 3,     // the value of global variable n
    ValueAppearance = 4, // the item's appearance
    ValueState = 5,      // the item's state
};

// The value V(selector, operand, item). Selectors above `highestSelector` (for actions that
// offer only some) and unknown ones read 0. Empty when an appearance or state is asked of an
// item whose kind is below 1: the action then does nothing. Draws from the shared generator.
std::optional<int> ReadValueForm(EngineContext& ctx, int selector, int operand, ItemRef item,
                                 int highestSelector = ValueState);

// The selectors of the switch value of Show Msg and Cut Scene and of the right-hand value of
// the GV comparison.
enum TSwitchSelector : int {
    SwitchConstant = 1,   // the operand itself
    SwitchGlobal = 2,     // the value of global variable `operand`
    SwitchAppearance = 3, // the item's appearance
    SwitchState = 4,      // the item's state
};

// The switch value chosen by a selector; unknown selectors read 0.
int ReadSwitchValue(EngineContext& ctx, int selector, int operand, ItemRef item);

// How actions 33, 58 and 60 name a room: a form and its operand.
enum TRoomForm : int {
    RoomConstant = 1,  // the operand itself
    RoomOfObject = 2,  // the room of object `operand`
    RoomOfScenery = 3, // the room of scenery item `operand` (its first row)
    RoomOfPerson = 4,  // the room of person `operand`
    RoomOfContext = 5, // by the operand, a TContextRef: the room of the subject or the object,
                       // the action room or the person room
    RoomInGlobal = 6,  // the room whose number global variable `operand` holds
};

// The room that no item stands in: what an item without a room names.
inline constexpr int NoRoom = -1;

// The room a form names (an item without a room, or without a row: NoRoom; a room item: the
// room itself); empty for an unknown form.
std::optional<int> ReadRoomForm(EngineContext& ctx, int form, int operand);

} // namespace vesk
